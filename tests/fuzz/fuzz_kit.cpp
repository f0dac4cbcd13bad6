/*
 * Gives every fuzz target one scratch drive, made once per process and mapped as C:, along with a
 * way to write host files, a check that stops the run, and a splitter for input text.
 * scratch_drive must run before any drive path is used, because it also resets the drive mapping
 * and sets XDG_CONFIG_HOME for the whole process.
 */
#include "fuzz/fuzz_kit.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/dos.h"

namespace fuzz {

const std::string& scratch_drive() {
    static const std::string root = [] {
        char name[] = "/tmp/halcyon-fuzz-XXXXXX";
        // Without its private directory no input can run, so the process stops here.
        if (!mkdtemp(name)) std::abort();
        std::string dir = std::string(name) + "/c";
        std::filesystem::create_directories(dir);
        // A user's own HALCYON.CFG would stand in for the one written here.
        setenv("XDG_CONFIG_HOME", (std::string(name) + "/config-home").c_str(), 1);
        // C: points at the fresh directory, while H: and Z: are given empty paths.
        const std::string mapping = "C=" + dir + ";H=;Z=";
        platform::dos_reset(mapping.c_str());
        // The directory goes when the run ends, however many inputs it took.
        static const std::string to_remove = name;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(to_remove, ignored);
        });
        return dir;
    }();
    return root;
}

void write_host_file(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// n separators give n + 1 pieces, empty ones included: "a\n" gives "a" and "", and empty text
// gives one empty piece.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace fuzz
