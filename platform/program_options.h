// The program's command line: --help, --version and --drive X=DIR[:ro].
#pragma once

namespace platform {

// Takes the options before anything else starts. --drive mappings join those of
// HALCYON_DRIVES (after them, so an option wins for its letter). Returns -1 when the program
// goes on, else the status to exit with after the help, the version or an error was printed.
int take_program_options(int argc, char** argv);

}  // namespace platform
