// Host names are UTF-8; these count, cut and decode them by characters. A byte that does not
// belong to a valid sequence is a character of its own, so every byte is kept and counted.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

struct Utf8Char {
    char32_t code = 0;  // the code point, or the byte itself when `valid` is false
    int length = 1;     // bytes: 1..4
    bool valid = true;
};

// The character starting at byte `at` (which must be inside the text).
Utf8Char utf8_char_at(std::string_view text, size_t at);
// Characters in the text.
size_t utf8_length(std::string_view text);
// The byte offset of character `index`; the text's size when it has no more characters.
size_t utf8_offset(std::string_view text, size_t index);
// `count` characters from character `first`, bytes as they are.
std::string utf8_substr(std::string_view text, size_t first, size_t count = std::string::npos);
// The longest run of whole characters from the start within `max_bytes` bytes.
size_t utf8_fit_bytes(std::string_view text, size_t max_bytes);

}  // namespace platform
