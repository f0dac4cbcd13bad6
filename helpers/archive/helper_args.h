// The DOS-style arguments the packer helpers are given: switches, archive and target names.
#pragma once

#include <string>
#include <vector>

namespace archive_kit {

struct Arguments {
    std::string switches;            // the letters of every "-xyz" argument, in lower case
    std::vector<std::string> words;  // everything else, in order
    bool has(char letter) const { return switches.find(letter) != std::string::npos; }
};

// Switches are read up to the first `leading_words` words (the command and the archive) or
// "--"; every argument after them is a word.
Arguments parse_arguments(int argc, char** argv, size_t leading_words);

// A DOS path (an 8.3 name in the current directory, "D:\DIR\", "C:\\") or host path as a host
// path; a new name in an existing directory is allowed. Empty when it leads nowhere.
std::string host_path(const std::string& dos);
// The same for a directory that must exist; trailing backslashes are dropped.
std::string host_directory(const std::string& dos);
// The stored name of a host path: relative to the current directory when below it (each host
// name as it is), else the last component.
std::string stored_name(const std::string& host, bool with_path);
// The host entries a name stands for: itself, or those of its directory that its last
// component (with * and ?) matches, case ignored.
std::vector<std::string> expand_name(const std::string& dos);

// Sets the C library to UTF-8 names, so that libarchive keeps them as they are.
void use_utf8();

}  // namespace archive_kit
