// Loading the configuration file's text and cutting it into lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace config {

// Lines without their line ends ("\n" or "\r\n"). A last line without a line end counts
// whole; a Ctrl-Z ends the text as DOS text mode reads it; a zero byte ends its line.
std::vector<std::string> split_lines(std::string_view text);

// The whole file through the DOS file services: 0 read, 1 cannot be opened or read,
// 2 not enough memory for its text.
int load_text(const std::string& path, std::string& text);

}  // namespace config
