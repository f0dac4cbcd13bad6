// What the helpers share: DOS-style names to host paths, and starting a host tool with an
// argument vector (never a shell).
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dos_paths.h"

namespace helpers {

// The host path of a DOS name (an 8.3 name in the DOS current directory, a DOS path) or a host
// path; a new name in an existing directory is allowed. Empty when it leads nowhere.
inline std::string host_path_of(const char* dos_name) {
    platform::DosPath p;
    if (!platform::resolve_path(dos_name, p)) return {};
    return p.host;
}

// The words of a command from the environment ("code --wait"), split at blanks.
inline std::vector<std::string> words_of(const char* text) {
    std::vector<std::string> words;
    std::string word;
    for (const char* c = text; c && *c; ++c) {
        if (*c == ' ' || *c == '\t') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += *c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// Replaces this process by the tool; returns only when it cannot be started.
inline void exec_tool(std::vector<std::string> argv) {
    std::vector<char*> pointers;
    for (std::string& a : argv) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    execvp(pointers[0], pointers.data());
}

// The first tool that starts: each candidate's words, then `files`. Exits with 127 when none
// does.
[[noreturn]] inline void exec_first(const std::vector<std::vector<std::string>>& candidates,
                                    const std::vector<std::string>& files, const char* helper) {
    for (std::vector<std::string> argv : candidates) {
        if (argv.empty()) continue;
        argv.insert(argv.end(), files.begin(), files.end());
        exec_tool(argv);
    }
    std::fprintf(stderr, "%s: no program to start (%s)\n", helper, std::strerror(errno));
    std::exit(127);
}

// Every argument as a host path; exits with a message when one names no place.
inline std::vector<std::string> host_paths(int argc, char** argv, const char* helper) {
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string host = host_path_of(argv[i]);
        if (host.empty()) {
            std::fprintf(stderr, "%s: cannot find %s\n", helper, argv[i]);
            std::exit(1);
        }
        files.push_back(host);
    }
    return files;
}

}  // namespace helpers
