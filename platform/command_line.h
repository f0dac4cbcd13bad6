// The platform's command interpreter: words and the <, > and >> redirections, nothing else.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct CommandLine {
    std::vector<std::string> words;  // the program, then its arguments
    std::string input;               // <file, empty when none
    std::string output;              // >file or >>file, empty when none
    bool append = false;             // >>
};

// Splits at blanks; a redirection may be glued to a word (pkunzip>c:\fswap.tmp). Quotes and
// every other character are plain text. False when a redirection names no file.
bool parse_command_line(std::string_view line, CommandLine& out);

}  // namespace platform
