// The RUN line: which keys type what, and how the line splits into words.
#include <gtest/gtest.h>

#include "tools/run_line.h"

namespace tools {
namespace {

std::string typed(const std::string& keys) {
    std::string line;
    for (char c : keys) run_line_key(line, static_cast<unsigned char>(c));
    return line;
}

TEST(RunLine, KeysTypeUpperCaseAndRefuseTheRest) {
    struct Case {
        std::string keys, line;
    } cases[] = {
        {"edit readme.txt", "EDIT README.TXT"},
        {"-", "-"},              // one character for a minus
        {"a*b", "AB"},           // "*" cannot be typed
        {"x\ty\x7f\x01", "XY"},  // control keys and DEL are ignored
        {"!)+`{~", "!)+`{~"},    // the edges of the typed ranges
        {"abc\b\bd", "AD"},      // Backspace
        {"\b", ""},
        {std::string(36, 'q'), std::string(35, 'Q')},  // a 36th character is refused
        {std::string(35, 'q') + "\bz", std::string(34, 'Q') + "Z"},
    };
    for (const Case& c : cases) EXPECT_EQ(typed(c.keys), c.line) << c.keys;
}

TEST(RunLine, SplitsAtEveryBlank) {
    using Words = std::vector<std::string>;
    struct Case {
        std::string line;
        Words words;
    } cases[] = {
        {"PROG", {"PROG"}},
        {"PROG FILE.TXT", {"PROG", "FILE.TXT"}},
        {"PROG  X", {"PROG", "", "X"}},
        {"PROG X ", {"PROG", "X", ""}},
        {"A;B $(C) `D` \"E\"", {"A;B", "$(C)", "`D`", "\"E\""}},
    };
    for (const Case& c : cases) EXPECT_EQ(split_run_line(c.line), c.words) << c.line;
}

}  // namespace
}  // namespace tools
