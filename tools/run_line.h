// The RUN command line: what a key does to it and how it splits into a program and arguments.
#pragma once

#include <string>
#include <vector>

namespace tools {

constexpr size_t RUN_LINE_MAX = 35;
constexpr size_t RUN_WORDS_MAX = 10;  // the program and nine arguments

// One key byte (not Escape or Enter): Backspace removes the last character; the characters
// that can be typed are added in upper case while the line has room; others are ignored.
void run_line_key(std::string& line, int key);

// Words at every blank: two blanks in a row make an empty word, a blank at the end an empty
// last word.
std::vector<std::string> split_run_line(const std::string& line);

}  // namespace tools
