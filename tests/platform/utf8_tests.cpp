/*
 * Tests the UTF-8 helpers. utf8_char_at decodes one character at a byte offset. A byte that does
 * not start a complete, shortest-form sequence for a non-surrogate value up to U+10FFFF comes back
 * alone: one byte long, marked invalid, with the byte as its code. The length, offset, substring
 * and fitting helpers count each such byte as one character, so no byte is lost.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/utf8.h"

namespace {

using platform::utf8_char_at;

TEST(Utf8, DecodesCharactersAndTakesEveryOtherByteAlone) {
    struct Case {
        std::string text;
        char32_t code;
        int length;
        bool valid;
    } cases[] = {
        {"a", 'a', 1, true},
        {std::string(1, '\0'), 0, 1, true},
        {"\xC3\xA9", 0xE9, 2, true},
        {"\xE2\x82\xAC", 0x20AC, 3, true},
        {"\xF0\x9F\x98\x80", 0x1F600, 4, true},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
        {"\xA9", 0xA9, 1, false},  // a continuation byte alone
        {"\xC3", 0xC3, 1, false},  // cut off at the end
        {"\xC3x", 0xC3, 1, false},
        {"\xE2\x82x", 0xE2, 1, false},
        {"\xC0\xAF", 0xC0, 1, false},          // overlong '/'
        {"\xE0\x80\xAF", 0xE0, 1, false},      // overlong
        {"\xF0\x80\x80\xAF", 0xF0, 1, false},  // overlong
        {"\xED\xA0\x80", 0xED, 1, false},      // a surrogate
        {"\xF4\x90\x80\x80", 0xF4, 1, false},  // past U+10FFFF
        {"\xF5\x80\x80\x80", 0xF5, 1, false},
        {"\xFF", 0xFF, 1, false},
    };
    for (const auto& c : cases) {
        platform::Utf8Char d = utf8_char_at(c.text, 0);
        EXPECT_EQ(d.code, c.code) << c.text;
        EXPECT_EQ(d.length, c.length) << c.text;
        EXPECT_EQ(d.valid, c.valid) << c.text;
    }
}

TEST(Utf8, CountsAndCutsByCharacters) {
    // The characters are 2, 1, 3, 1, 1 and 1 bytes long, so they start at byte offsets 0, 2, 3, 6,
    // 7 and 8 of a 9-byte text.
    const std::string text =
        "\xC3\xA9t\xE2\x82\xAC\xFF"
        "a\xC3";  // é t € FF a C3
    EXPECT_EQ(platform::utf8_length(text), 6u);
    EXPECT_EQ(platform::utf8_length(""), 0u);
    EXPECT_EQ(platform::utf8_offset(text, 0), 0u);
    EXPECT_EQ(platform::utf8_offset(text, 2), 3u);
    EXPECT_EQ(platform::utf8_offset(text, 3), 6u);
    EXPECT_EQ(platform::utf8_offset(text, 99), text.size());
    EXPECT_EQ(platform::utf8_substr(text, 1, 2), "t\xE2\x82\xAC");
    EXPECT_EQ(platform::utf8_substr(text, 4), "a\xC3");
    EXPECT_EQ(platform::utf8_substr(text, 9), "");
    EXPECT_EQ(platform::utf8_fit_bytes(text, 5), 3u);  // never half of €
    EXPECT_EQ(platform::utf8_fit_bytes(text, 6), 6u);
    // The first character, é, needs 2 bytes, so none fit in 1.
    EXPECT_EQ(platform::utf8_fit_bytes(text, 1), 0u);
    EXPECT_EQ(platform::utf8_fit_bytes(text, 100), text.size());
}

}  // namespace
