/*
 * Tests the pure name rules: which names are valid 8.3, how an alias is built from a long name,
 * how aliases are handed out over a sorted list of names with or without earlier assignments, and
 * how short and long search patterns match.
 */
#include <gtest/gtest.h>

#include "platform/dos_names.h"

using namespace platform;

TEST(DosNames, ValidShortNames) {
    struct Case {
        const char* name;
        bool valid;
    } cases[] = {
        {"README", true},   {"readme.txt", true},   {"A.B", true},        {"ABCDEFGH.IJK", true},
        {"!#$%&'()", true}, {"-@^_`{}~.{}~", true}, {"ABCDEFGHI", false}, {"A.BCDE", false},
        {"A B", false},     {".X", false},          {"A.", false},        {"A.B.C", false},
        {"A+B", false},     {"\xC3\xA9", false},    {"", false},          {"a;b", false},
    };
    // Valid names have a base of one to eight characters and an optional extension of one to
    // three; blanks, "+", ";", a leading or trailing dot, a second dot and bytes outside ASCII
    // make a name invalid.
    for (const Case& c : cases) EXPECT_EQ(is_valid_short_name(c.name), c.valid) << c.name;
}

TEST(DosNames, FirstAliasOfLongNames) {
    struct Case {
        const char* long_name;
        const char* alias;
    } cases[] = {
        {"Long File Name.text", "LONGFI~1.TEX"},
        {".bashrc", "BASHRC~1"},
        {"a b", "AB~1"},
        {"x.tar.gz", "XTAR~1.GZ"},
        {"\xC3\xBC"
         "ber.txt",
         "_BER~1.TXT"},
        {"a+b=c.d", "A_B_C~1.D"},
        {"\xFF\xFE.x", "__~1.X"},
        {"....", "_~1"},
        {"name.longext", "NAME~1.LON"},
        {"$(rm -rf).`x`", "$(RM-R~1.`X`"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(alias_with_number(alias_stem(c.long_name), 1), c.alias) << c.long_name;
    // A two-digit number shortens the kept stem from six characters to five.
    EXPECT_EQ(alias_with_number(alias_stem("Long File Name.text"), 10), "LONGF~10.TEX");
    // A six-digit number leaves one stem character.
    EXPECT_EQ(alias_with_number(alias_stem("Long File Name.text"), 123456), "L~123456.TEX");
}

TEST(DosNames, FreshAssignmentInByteOrder) {
    struct Case {
        std::vector<std::string> names;  // sorted, as the directory gives them
        std::vector<std::string> shorts;
    } cases[] = {
        {{"README", "readme"}, {"README", "README~1"}},
        {{"Long File Name 2.text", "Long File Name.text"}, {"LONGFI~1.TEX", "LONGFI~2.TEX"}},
        // A name that is valid 8.3 keeps it even when an earlier long name wants the alias.
        {{"Long File Name.text", "longfi~1.tex"}, {"LONGFI~2.TEX", "LONGFI~1.TEX"}},
        {{"A.TXT", "a.txT", "a.txt"}, {"A.TXT", "A~1.TXT", "A~2.TXT"}},
    };
    // A name that is already valid 8.3 keeps itself, and only the first of several
    // case-insensitive equals does; the others take numbered aliases. Valid names are reserved
    // before aliases are given, so "longfi~1.tex" keeps LONGFI~1.TEX and the earlier long name
    // moves on to ~2.
    for (const Case& c : cases) EXPECT_EQ(assign_short_names(c.names, {}), c.shorts);
}

TEST(DosNames, ManyAliasesOfOneStem) {
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) names.push_back("Report " + std::to_string(100 + i) + ".text");
    std::vector<std::string> shorts = assign_short_names(names, {});
    // Numbers 1 to 9 keep a six-character stem; from 10 on the stem is cut to five, as shorts[9]
    // shows.
    EXPECT_EQ(shorts[0], "REPORT~1.TEX");
    EXPECT_EQ(shorts[8], "REPORT~9.TEX");
    EXPECT_EQ(shorts[9], "REPOR~10.TEX");
    EXPECT_EQ(shorts[11], "REPOR~12.TEX");
}

TEST(DosNames, EarlierNamesStayAndNewOnesTakeTheLowestFree) {
    std::unordered_map<std::string, std::string> earlier{{"Long File Name.text", "LONGFI~1.TEX"},
                                                         {"Long File Name 3.text", "LONGFI~3.TEX"},
                                                         {"readme", "README"}};
    std::vector<std::string> now{"Long File Name 2.text", "Long File Name 3.text",
                                 "Long File Name.text", "README", "readme"};
    std::vector<std::string> expected{"LONGFI~2.TEX", "LONGFI~3.TEX", "LONGFI~1.TEX", "README~1",
                                      "README"};
    // Names in "earlier" keep their aliases; "Long File Name 2.text" takes ~2, the lowest number
    // not held, and new "README" gets README~1 because "readme" already holds README.
    EXPECT_EQ(assign_short_names(now, earlier), expected);
}

TEST(DosNames, ShortPatterns) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.*", "README", true},
        {"*.*", ".", true},
        {"*.*", "..", true},
        {"*", "README.TXT", true},
        {"*.TXT", "A.TXT", true},
        {"*.txt", "A.TXT", true},
        {"*.TXT", "A.TX", false},
        {"A?", "A", true},
        {"A?", "AB", true},
        {"A?", "ABC", false},
        {"*.", "README", true},
        {"*.", "A.TXT", false},
        {"read*.*", "README.TXT", true},
        {"R*.T?T", "README.TXT", true},
        {".", "..", false},
        {"..", "..", true},
        {"B*.*", "A.TXT", false},
    };
    // Matching ignores case; "*.*" also matches names without an extension and the dot entries;
    // "?" may match nothing at the end of a part, so "A?" matches "A"; "*." matches only names
    // without an extension.
    for (const Case& c : cases)
        EXPECT_EQ(match_short_pattern(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(DosNames, LongPatterns) {
    // Long patterns match whole long names, blanks included, ignoring case; "*.*" matches even a
    // name with no dot.
    EXPECT_TRUE(match_long_pattern("*.text", "Long File Name.text"));
    EXPECT_TRUE(match_long_pattern("long*", "Long File Name.text"));
    EXPECT_TRUE(match_long_pattern("*.*", "noext"));
    EXPECT_TRUE(match_long_pattern("?", "x"));
    EXPECT_FALSE(match_long_pattern("*.txt", "a.text"));
}
