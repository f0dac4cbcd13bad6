#include <gtest/gtest.h>

#include <string>

#include "ui/text_editors.h"

namespace {

using ui::AppendingEditor;
using ui::LongNameEditor;

std::string typed(const std::string& start, const std::string& keys) {
    AppendingEditor e;
    e.start(start);
    for (char c : keys) e.key(static_cast<unsigned char>(c));
    return e.text;
}

TEST(AppendingEditor, EightDotThreeRules) {
    struct Case {
        const char* start;
        const char* keys;
        const char* text;
    } cases[] = {
        {"", "readme.txt", "README.TXT"},
        {"", "a.b.c", "A.BC"},          // a second dot is ignored
        {"", "abcdefghi", "ABCDEFGH"},  // a ninth letter goes again at once
        {"", "a.bcde", "A.BCD"},
        {"", "ab.\bc.d", "ABC.D"},  // Backspace over the dot allows a new dot
        {"", "a b/c", "ABC"},       // no blank, no slash
        {"", "*.*", "*.*"},
        {"", "K;?:", "K;?:"},
        {"OLD.TXT", "\b\bX", "OLD.TX"},
        {"", "\b", ""},
        {"", "{~}!", "{~}!"},
    };
    for (const auto& c : cases) EXPECT_EQ(typed(c.start, c.keys), c.text) << c.keys;
}

TEST(AppendingEditor, InitialDotCounts) {
    AppendingEditor e;
    e.start("AB.C");
    EXPECT_TRUE(e.dot);
    EXPECT_EQ(e.dot_index, 3);
    e.key('.');
    EXPECT_EQ(e.text, "AB.C");
}

TEST(LongNameEditor, OpensAtTheEndWithTheLastThirteenShown) {
    LongNameEditor e;
    e.start("abcdefghijklmnopqrst");  // 20 characters
    EXPECT_EQ(e.caret, 20);
    EXPECT_EQ(e.first_visible, 7);
    EXPECT_TRUE(e.more_left());
    EXPECT_FALSE(e.more_right());
    e.key(ui::GREY_HOME, 0);
    EXPECT_EQ(e.scroll_to_caret(), 0);
    EXPECT_EQ(e.window_text(), "abcdefghijklmn");  // 14 characters after Home
    EXPECT_TRUE(e.more_right());
    EXPECT_FALSE(e.more_left());
}

TEST(LongNameEditor, MovingRightPastColumnThirteenScrollsOneByOne) {
    LongNameEditor e;
    e.start("abcdefghijklmnopqrst");
    e.key(ui::GREY_HOME, 0);
    e.scroll_to_caret();
    for (int i = 0; i < 13; ++i) {
        e.key(ui::GREY_RIGHT, 0);
        EXPECT_EQ(e.scroll_to_caret(), i + 1);
    }
    EXPECT_EQ(e.first_visible, 0);
    e.key(ui::GREY_RIGHT, 0);
    EXPECT_EQ(e.scroll_to_caret(), 13);
    EXPECT_EQ(e.first_visible, 1);
    e.key(ui::GREY_RIGHT, 0);
    e.scroll_to_caret();
    EXPECT_EQ(e.first_visible, 2);
}

TEST(LongNameEditor, EditingRules) {
    struct Case {
        const char* start;
        int home_then_rights;  // -1: caret stays at the end
        uint16_t peeked;
        int byte;
        const char* text;
        int caret;
    } cases[] = {
        {"abc", -1, 0, 'X', "abcX", 4},
        {"abc", 1, 0, ' ', "a bc", 2},              // a blank is taken here
        {"abc", 0, 0, 8, "abc", 0},                 // Backspace at the start
        {"abc", -1, ui::GREY_DELETE, 0, "abc", 3},  // Delete at the end
        {"abc", 1, ui::GREY_DELETE, 0, "ac", 1},
        {"abc", 2, 0, 8, "ac", 1},
        {"abc", -1, 0, 0x7F, "abc", 3},
        {"abc", -1, ui::GREY_LEFT, 0, "abc", 2},
        {"abc", -1, 0x4B00, 0, "abc", 3},  // keypad Left with Num Lock off: nothing
    };
    for (const auto& c : cases) {
        LongNameEditor e;
        e.start(c.start);
        if (c.home_then_rights >= 0) {
            e.key(ui::GREY_HOME, 0);
            for (int i = 0; i < c.home_then_rights; ++i) e.key(ui::GREY_RIGHT, 0);
        }
        e.key(c.peeked, c.byte);
        EXPECT_EQ(e.text, c.text) << c.start << " " << c.byte;
        EXPECT_EQ(e.caret, c.caret) << c.start << " " << c.byte;
    }
}

TEST(LongNameEditor, FullTextTakesNothingMore) {
    LongNameEditor e;
    e.start(std::string(254, 'a'));
    e.key(0, 'b');
    EXPECT_EQ(e.text.size(), 254u);
    EXPECT_EQ(e.text.find('b'), std::string::npos);
}

// Names with multibyte characters and bytes that are not UTF-8: every edit takes or skips whole
// characters, and the bytes it does not touch stay as they were.
TEST(LongNameEditor, EditsWholeCharacters) {
    struct Case {
        const char* start;
        int home_then_rights;  // -1: caret stays at the end
        uint16_t peeked;
        int byte;
        const char* text;
        int caret;
    } cases[] = {
        {"c\xC3\xA9.txt", 2, 0, 8, "c.txt", 1},                // Backspace after é
        {"c\xC3\xA9.txt", 1, ui::GREY_DELETE, 0, "c.txt", 1},  // Delete before é
        {"\xC3\xA9t\xC3\xA9", 1, 0, 'x', "\xC3\xA9xt\xC3\xA9", 2},
        {"\xE2\x82\xAC", -1, 0, 8, "", 0},                 // a three-byte sign
        {"😀a", 1, 0, 8, "a", 0},                           // a four-byte one
        {"a\xFF_", 2, 0, 8, "a_", 1},                      // a stray byte is one character
        {"a\xC3", -1, 0, 8, "a", 1},                       // half a letter at the end
        {"\xE2\x82x", 0, ui::GREY_DELETE, 0, "\x82x", 0},  // a cut sequence: byte by byte
        {"\xC0\xAFz", 1, ui::GREY_DELETE, 0, "\xC0z", 1},  // an overlong '/' is two bytes
        {"\xED\xA0\x80", -1, 0, 8, "\xED\xA0", 2},         // a surrogate is three bytes
        {"\xC3\xA9", -1, ui::GREY_LEFT, 0, "\xC3\xA9", 0},
        {"\xC3\xA9\xC3\xA9", 0, ui::GREY_RIGHT, 0, "\xC3\xA9\xC3\xA9", 1},
        {"\xC3\xA9\xC3\xA9", 0, ui::GREY_END, 0, "\xC3\xA9\xC3\xA9", 2},
    };
    for (const auto& c : cases) {
        LongNameEditor e;
        e.start(c.start);
        if (c.home_then_rights >= 0) {
            e.key(ui::GREY_HOME, 0);
            for (int i = 0; i < c.home_then_rights; ++i) e.key(ui::GREY_RIGHT, 0);
        }
        e.key(c.peeked, c.byte);
        EXPECT_EQ(e.text, c.text) << c.start << " " << c.byte;
        EXPECT_EQ(e.caret, c.caret) << c.start << " " << c.byte;
    }
}

// The host's longest names open whole and come back byte for byte.
TEST(LongNameEditor, LongestNamesOpenWhole) {
    std::string e_acute = "\xC3\xA9";
    std::string accents;
    for (int i = 0; i < 127; ++i) accents += e_acute;
    const std::string names[] = {std::string(255, 'a'), accents + "x",
                                 "a\xFF" + std::string(253, 'b')};
    for (const auto& name : names) {
        LongNameEditor e;
        e.start(name);
        EXPECT_EQ(e.text, name);
        EXPECT_EQ(e.caret, e.length());
        e.key(0, 'z');  // full: nothing more goes in
        e.key(ui::GREY_HOME, 0);
        e.key(ui::GREY_END, 0);
        EXPECT_EQ(e.text, name);
    }
}

// Typing stops at 254 characters, or earlier when the bytes would pass the host's 255.
TEST(LongNameEditor, LimitsCountCharactersAndBytes) {
    std::string accents;
    for (int i = 0; i < 127; ++i) accents += "\xC3\xA9";  // 127 characters, 254 bytes
    LongNameEditor e;
    e.start(accents);
    e.key(0, 'x');
    EXPECT_EQ(e.text, accents + "x");
    e.key(0, 'y');
    EXPECT_EQ(e.text, accents + "x");
    e.start(std::string(253, 'a'));
    e.key(0, 'b');
    e.key(0, 'c');
    EXPECT_EQ(e.text, std::string(253, 'a') + "b");
}

// The window and its indicators count characters, and never show part of one.
TEST(LongNameEditor, WindowShowsWholeCharacters) {
    std::string name;
    for (int i = 0; i < 20; ++i) name += i % 2 ? "\xC3\xA9" : "t";  // 20 characters, 30 bytes
    LongNameEditor e;
    e.start(name);
    EXPECT_EQ(e.caret, 20);
    EXPECT_EQ(e.first_visible, 7);
    EXPECT_EQ(e.opening_text(), name.substr(10));  // the last 13 characters
    EXPECT_TRUE(e.more_left());
    EXPECT_FALSE(e.more_right());
    e.key(ui::GREY_HOME, 0);
    EXPECT_EQ(e.scroll_to_caret(), 0);
    EXPECT_EQ(e.window_text(), name.substr(0, 21));  // 14 characters
    EXPECT_TRUE(e.more_right());
}

}  // namespace
