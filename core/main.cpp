// Entry point: takes the command line, picks the host, gives the system its DOS-style program
// path and runs it.
#include <string>

#include "core/startup.h"
#include "platform/host.h"
#include "platform/program_options.h"

int main(int argc, char** argv) {
    if (int status = platform::take_program_options(argc, argv); status >= 0) return status;
    if (!platform::install_host_from_environment()) return 1;
    std::string arg0 = platform::program_path();
    char* dos_argv[] = {arg0.data(), nullptr};
    return core::run_program(1, dos_argv);
}
