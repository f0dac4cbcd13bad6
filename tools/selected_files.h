// The selected files of the active panel, by the names the commands hand to programs.
#pragma once

#include <string>
#include <vector>

namespace tools {

// 8.3 names (relative to the current directory) of the selected files, in panel order.
std::vector<std::string> selected_file_names();
// The text after the first dot of a name; empty when it has no dot.
std::string extension_of(const std::string& name);
bool has_extension(const std::string& name);

}  // namespace tools
