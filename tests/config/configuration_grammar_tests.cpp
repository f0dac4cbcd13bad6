/*
 * Unit tests for the configuration grammar, mostly tables of input lines with their expected
 * results. They fix how decimals are read and clamped, and how a value after the equals sign ends
 * at a semicolon. They also fix how keys match regardless of case, and how quoted values,
 * file-type lines and extension lines are parsed or skipped. The last test checks that sections
 * with the same header are joined and end at a line starting with '#'.
 */
#include <gtest/gtest.h>

#include "config/configuration_grammar.h"

namespace config {
namespace {

TEST(ConfigurationGrammar, ParseDecimal) {
    // Leading blanks and a sign are accepted, digits stop at the first non-digit, and no digits
    // gives 0. A space between sign and digits counts as no number. Out-of-range values clamp to
    // the int32 limits; the minimum is written as -2147483647 - 1 because 2147483648 is not an int
    // literal.
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"40", 40},
        {"  7", 7},
        {"\t-12", -12},
        {"+5", 5},
        {"12abc", 12},
        {"yes", 0},
        {"", 0},
        {"- 3", 0},
        {"2147483647", 2147483647},
        {"99999999999", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_decimal(c.text), c.value) << c.text;
}

TEST(ConfigurationGrammar, NumericValueStopsAtSemicolon) {
    EXPECT_EQ(numeric_value("quick=1;"), 1);
    EXPECT_EQ(numeric_value("quick= 25 ; =9"), 25);
    EXPECT_EQ(numeric_value("quick=17"), 17);
    // An empty value before the semicolon reads as 0, and the text after it is ignored.
    EXPECT_EQ(numeric_value("quick=;5"), 0);
}

TEST(ConfigurationGrammar, KeysAndQuotes) {
    EXPECT_TRUE(starts_with_key("shell=\"x\"", "SHELL="));
    EXPECT_TRUE(starts_with_key("Max_Dir_Size=1", "max_DIR_size="));
    // Key matching ignores case, but the key must start the line and include its '='.
    EXPECT_FALSE(starts_with_key(" SHELL=", "SHELL="));
    EXPECT_FALSE(starts_with_key("SHELL", "SHELL="));
    // Only the first quoted string counts, wherever it sits after the key. Empty quotes give an
    // empty value, while an unclosed or absent quote gives none.
    EXPECT_EQ(quoted_value("SHELL= ignored \"/bin/sh\" tail \"x\""), "/bin/sh");
    EXPECT_EQ(quoted_value("SHELL=\"\""), "");
    EXPECT_FALSE(quoted_value("SHELL=\"/bin/sh"));
    EXPECT_FALSE(quoted_value("SHELL=/bin/sh"));
}

TEST(ConfigurationGrammar, FileTypeLines) {
    // The extension is everything before the first '=', spaces included, and the action is the
    // first word or the whole quoted string. A missing extension, an empty or blank action, empty
    // quotes or an unclosed quote skips the line.
    const struct {
        const char* line;
        const char* extension;  // nullptr: the line is skipped
        const char* action;
    } cases[] = {
        {"TXT=READ", "TXT", "READ"},
        {"TXT=READ  the built-in viewer", "TXT", "READ"},
        {"doc=TEXT_EDIT\t", "doc", "TEXT_EDIT"},
        {"BMP=\"/usr/bin/image viewer\" -x", "BMP", "/usr/bin/image viewer"},
        {"BMP= \"/usr/bin/view\"", "BMP", "/usr/bin/view"},
        {"A B=READ", "A B", "READ"},
        {"TXT=A=B", "TXT", "A=B"},
        {"TXT", nullptr, nullptr},
        {"=READ", nullptr, nullptr},
        {"TXT=", nullptr, nullptr},
        {"TXT= ", nullptr, nullptr},
        {"TXT=\"\"", nullptr, nullptr},
        {"BMP=\"/usr/bin/view", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const auto entry = file_type_line(c.line);
        if (c.extension == nullptr) {
            EXPECT_FALSE(entry) << c.line;
            continue;
        }
        ASSERT_TRUE(entry) << c.line;
        EXPECT_EQ(entry->extension, c.extension) << c.line;
        EXPECT_EQ(entry->action, c.action) << c.line;
    }
}

TEST(ConfigurationGrammar, ExtensionLines) {
    // Trailing blanks are trimmed, while a four-letter name and blank lines are skipped.
    const struct {
        const char* line;
        const char* extension;  // nullptr: skipped
    } cases[] = {
        {"GIF", "GIF"},    {"c", "c"},    {"PCX  ", "PCX"},
        {"JPEG", nullptr}, {"", nullptr}, {"   ", nullptr},
    };
    for (const auto& c : cases) {
        const auto ext = extension_line(c.line);
        if (c.extension == nullptr) {
            EXPECT_FALSE(ext) << c.line;
        } else {
            EXPECT_EQ(ext, c.extension) << c.line;
        }
    }
}

TEST(ConfigurationGrammar, SectionsJoinAndCloseAtHash) {
    // Headers match regardless of case but only at the start of a line, so all three FILETYPES:
    // sections are joined and a '#' line closes each. A different header such as SHOW: inside a
    // section is kept as content.
    const std::vector<std::string> lines = {
        "FILETYPES:", "TXT=READ", "SHOW:",       "#",        "junk", "filetypes:", "ZIP=LIST_ZIP",
        "#x",         "more",     " FILETYPES:", "NOT=READ", "#",    "FILETYPES:", "LHA=LIST_LHA"};
    const std::vector<std::string_view> expected = {"TXT=READ", "SHOW:", "ZIP=LIST_ZIP",
                                                    "LHA=LIST_LHA"};
    EXPECT_EQ(section_lines(lines, "FILETYPES:"), expected);
    // A header that never appears yields an empty list.
    EXPECT_EQ(section_lines(lines, "PLAY:"), std::vector<std::string_view>{});
}

}  // namespace
}  // namespace config
