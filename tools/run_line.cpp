/*
 * Edits and splits the RUN command line: run_line_key applies one key byte to the line, and
 * split_run_line cuts it at each blank, e.g. "DIR /W" gives {"DIR", "/W"}.
 */
#include "tools/run_line.h"

#include "platform/bios.h"

namespace tools {

namespace {
bool typeable(int c) {
    // Gaps in these ranges leave out '*' (0x2A) and the lower-case letters; run_line_key
    // upper-cases letters before asking.
    return c == ' ' || (c >= 0x21 && c <= 0x29) || (c >= 0x2B && c <= 0x60) ||
           (c >= 0x7B && c <= 0x7E);
}
}  // namespace

void run_line_key(std::string& line, int key) {
    if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
    if (key == platform::KEY_BACKSPACE) {
        if (!line.empty()) line.pop_back();
        return;
    }
    if (line.size() < RUN_LINE_MAX && typeable(key)) line += static_cast<char>(key);
}

std::vector<std::string> split_run_line(const std::string& line) {
    std::vector<std::string> words(1);
    for (char c : line) {
        if (c == ' ')
            words.emplace_back();
        else
            words.back() += c;
    }
    return words;
}

}  // namespace tools
