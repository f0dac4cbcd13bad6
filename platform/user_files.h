// The user's own copy of the configuration, for a program installed where the user cannot
// write: $XDG_CONFIG_HOME/halcyon/HALCYON.CFG (~/.config/halcyon/HALCYON.CFG without it).
#pragma once

#include <string>

namespace platform {

// The copy's host path; empty when neither XDG_CONFIG_HOME nor HOME names a folder.
std::string user_configuration_file();
// The user may write the file (a DOS or host path) in place.
bool can_write_file(const std::string& path);
// Copies `from` (a DOS or host path) to the user's copy, making its folder; false when the copy
// could not be made whole (no partial copy is left).
bool make_user_configuration(const std::string& from);

}  // namespace platform
