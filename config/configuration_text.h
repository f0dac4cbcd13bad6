// Loading the configuration file's text and cutting it into lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace config {

// Lines without their line ends ("\n" or "\r\n"). A last line without a line end counts
// whole; a Ctrl-Z ends the text as DOS text mode reads it; a zero byte ends its line.
std::vector<std::string> split_lines(std::string_view text);

enum ReadResult : int { READ_DONE = 0, READ_CANNOT_OPEN = 1, READ_NO_MEMORY = 2 };

// The whole file through the DOS file services: READ_CANNOT_OPEN when it cannot be opened or
// read, READ_NO_MEMORY when its text does not fit in memory.
ReadResult load_text(const std::string& path, std::string& text);

}  // namespace config
