/*
 * Decodes UTF-8 one character at a time. The counting and cutting functions all step by the length
 * utf8_char_at returns, so an invalid byte always advances them by exactly one.
 */
#include "platform/utf8.h"

namespace platform {
namespace {

bool continuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

Utf8Char utf8_char_at(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    Utf8Char invalid{lead, 1, false};
    if (lead < 0x80) return {lead, 1, true};
    int length;
    char32_t code;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return invalid;  // a stray continuation byte, an overlong lead (C0, C1) or F5..FF
    }
    // A sequence cut short by the end of the text is invalid, so only its lead byte is taken.
    if (text.size() - at < static_cast<size_t>(length)) return invalid;
    for (int k = 1; k < length; ++k) {
        if (!continuation(byte(at + k))) return invalid;
        // Each continuation byte adds six bits. For example, C3h A9h gives (03h << 6) | 29h = E9h.
        code = (code << 6) | (byte(at + k) & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not characters.
    if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF))
        return invalid;
    return {code, length, true};
}

size_t utf8_length(std::string_view text) {
    size_t n = 0;
    for (size_t at = 0; at < text.size(); at += utf8_char_at(text, at).length) ++n;
    return n;
}

size_t utf8_offset(std::string_view text, size_t index) {
    size_t at = 0;
    for (; at < text.size() && index > 0; --index) at += utf8_char_at(text, at).length;
    return at;
}

std::string utf8_substr(std::string_view text, size_t first, size_t count) {
    size_t from = utf8_offset(text, first);
    std::string_view rest = text.substr(from);
    return std::string(
        rest.substr(0, count == std::string::npos ? rest.size() : utf8_offset(rest, count)));
}

size_t utf8_fit_bytes(std::string_view text, size_t max_bytes) {
    size_t at = 0;
    while (at < text.size()) {
        size_t next = at + utf8_char_at(text, at).length;
        // Stops before a character that would cross the limit: "aé" with max_bytes 2 gives 1,
        // since é would end at byte 3.
        if (next > max_bytes) break;
        at = next;
    }
    return at;
}

}  // namespace platform
