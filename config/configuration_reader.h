// Filling the configuration from HALCYON.CFG, with the reader's console messages.
#pragma once

#include <string>

#include "config/configuration_text.h"
#include "config/settings.h"

namespace config {

// exe_dir with "halcyon.cfg" appended (a separator is added when exe_dir lacks one).
std::string program_configuration_path(const std::string& exe_dir);
// The file the program reads: the user's own copy once it exists, else the one beside it.
std::string configuration_path(const std::string& exe_dir);
// The file OPTIONS edits: the one read, unless that is an installed file the user cannot
// write; then the user's own copy, made from it now.
std::string configuration_to_edit(const std::string& exe_dir);

// Reads the file into `config`: settings the file does not set keep their values, helpers it
// does not name become unset, the lists are built anew. Prints the reader's lines and, when a
// helper is missing, waits for a key. With READ_CANNOT_OPEN or READ_NO_MEMORY nothing is
// printed and `config` is untouched.
ReadResult read_configuration(const std::string& exe_dir, Configuration& config);
ReadResult read_configuration(const std::string& exe_dir);  // into current()

// Turns win_long_names off when the platform has no long names; runs after every filling.
void apply_long_name_probe(Configuration& config);
void apply_long_name_probe();

}  // namespace config
