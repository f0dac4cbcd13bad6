#include <gtest/gtest.h>

#include <string>

#include "panels/selection_commands.h"

namespace {

using panels::match_name;
using panels::match_part;

// A name as PAT. takes it from an entry: 12 characters, blank-padded. Files are held in lower
// case, directories in upper case.
std::string stored(const std::string& name) {
    return name + std::string(12 - name.size(), ' ');
}

TEST(WildcardMatch, NamesAsHeldInPanels) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*", "readme.txt", true},
        {"*", "TOOLS", true},
        {"**", "b.c", true},
        {"*.*", "readme.txt", true},
        {"*.*", "TOOLS", false},  // a dot in the pattern needs one in the name
        {"*.*", "NOTES.TXT", true},
        // No star: compared exactly, so upper-case directory names never match.
        {"TXT", "txt", true},
        {"TXT", "txt.doc", true},  // a pattern without a dot ignores the extension
        {"TXT", "txt.c", true},
        {"TXT", "TXT", false},
        {"TXT", "txts", false},
        {"*.TXT", "readme.txt", true},
        {"*.TXT", "NOTES.TXT", false},
        {"*.T*", "readme.txt", true},
        {"*.T*", "NOTES.TXT", true},  // the star rules ignore case
        {"R*.*", "readme.txt", true},
        {"R*.*", "RUN.D", true},
        {"R*.*", "readme", false},
        {"R*.*", "b.c", false},
        // A leading star finds the first matching letter only, and the rest must end the text.
        {"*T", "test", false},
        {"*T", "tent", false},
        {"*T", "cat", true},
        {"*ST", "test", true},
        {"*E*", "test", true},
        {"*E*", "readme", true},
        {"*E*", "cat", false},
        {"*AD*", "aaddd", false},  // its first a is followed by a
        {"*AD*", "readme", true},
        {".TXT", "readme.txt", false},  // an empty base matches no name
        {"?.C", "a.c", false},          // '?' is an ordinary character
        {"A*?.C", "a.c", true},         // nothing after the star is tested
        {"A*?.C", "abc.c", true},
        {"A*?.C", "ab.h", false},
        {"A*?.C", "b.c", false},
        {"A*B*", "ab", false},  // two stars, not leading: looks for a '*' in the name
        {"A*B*", "aab.c", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(match_name(stored(c.name), c.pattern), c.match) << c.pattern << " / " << c.name;
        EXPECT_EQ(match_name(c.name, c.pattern), c.match)
            << c.pattern << " / " << c.name << " (trimmed)";
    }
}

TEST(WildcardMatch, NameExtensionIsThreeCharactersAfterTheFirstDot) {
    EXPECT_TRUE(match_name("a.tar.gz", "A.TAR"));
    EXPECT_TRUE(match_name("a.tar.gz", "A.TAR.GZ"));  // the pattern's extension is cut to TAR too
    EXPECT_TRUE(match_name("ab.c", "AB.C"));
    EXPECT_FALSE(match_name("ab.c", "AB."));  // an empty extension matches only an empty one
    EXPECT_TRUE(match_name("ab.", "AB."));
}

TEST(WildcardMatch, PartRules) {
    struct Case {
        const char* text;
        const char* part;
        bool match;
    } cases[] = {
        {"", "*", true},         {"", "**", true},
        {"", "", true},          {"a", "", false},
        {"A", "AB*", false},                            // shorter than what precedes the star
        {"AB", "AB*", true},     {"ABZ", "A*C", true},  // after the star nothing is tested
        {"XA", "A*", false},     {"TEST", "*T", false},
        {"TEST", "*ST", true},   {"TES", "*ST", false},
        {"XAB", "*AB*", true},   {"XA", "*AB*", false},  // the text ends before the second star
        {"AXAB", "*AB*", false},                         // the first A decides
        {"ABC", "***", false},                           // three stars: looks for a '*' in the text
        {"CAB", "XA*B*", true},  // the first character is skipped, whatever it is
    };
    for (const auto& c : cases)
        EXPECT_EQ(match_part(c.text, c.part), c.match) << c.part << " / " << c.text;
}

}  // namespace
