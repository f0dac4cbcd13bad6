/*
 * Builds BIOS key codes for a US keyboard. The high byte is the key's scan code, found from the
 * key's position in four rows of unshifted characters, and the low byte is the character itself.
 * Shifted punctuation is first mapped back to its unshifted key, and letters to lower case, so
 * both forms of a key share one scan code. Named keys come from a fixed table.
 */
#include "platform/key_codes.h"

#include <array>
#include <cctype>

namespace platform {
namespace {

// Scan codes of the unshifted US layout; shifted characters share their key's scan code.
constexpr std::string_view ROW_KEYS[] = {
    "1234567890-=",  // 02h..0Dh
    "qwertyuiop[]",  // 10h..1Bh
    "asdfghjkl;'`",  // 1Eh..29h
    "\\zxcvbnm,./",  // 2Bh..35h
};
// ROW_START[i] is the scan code of the first character of ROW_KEYS[i], and each later position
// adds one: 'e', at index 2 of row 1, gives 12h.
constexpr uint8_t ROW_START[] = {0x02, 0x10, 0x1E, 0x2B};
constexpr std::string_view SHIFTED_FROM = "!@#$%^&*()_+{}:\"~|<>?";
constexpr std::string_view SHIFTED_TO = "1234567890-=[];'`\\,./";

uint8_t scan_of_unshifted(char c) {
    for (int row = 0; row < 4; ++row) {
        size_t at = ROW_KEYS[row].find(c);
        if (at != std::string_view::npos) return static_cast<uint8_t>(ROW_START[row] + at);
    }
    return 0;
}

uint16_t code(uint8_t scan, uint8_t ch) {
    return static_cast<uint16_t>(scan << 8 | ch);
}

struct Named {
    std::string_view name;
    uint16_t code;
};

// "Return" and "Escape" repeat Enter and Esc. Grey cursor keys carry E0h in the low byte, while
// the keypad keys with the same scan codes carry 00h.
constexpr std::array<Named, 40> NAMED = {{
    {"Enter", 0x1C0D}, {"Esc", 0x011B},   {"Backspace", 0x0E08}, {"Tab", 0x0F09},
    {"Up", 0x48E0},    {"Down", 0x50E0},  {"Left", 0x4BE0},      {"Right", 0x4DE0},
    {"PgUp", 0x49E0},  {"PgDn", 0x51E0},  {"Home", 0x47E0},      {"End", 0x4FE0},
    {"Ins", 0x52E0},   {"Del", 0x53E0},   {"KP0", 0x5200},       {"KP1", 0x4F00},
    {"KP2", 0x5000},   {"KP3", 0x5100},   {"KP4", 0x4B00},       {"KP5", 0x4C00},
    {"KP6", 0x4D00},   {"KP7", 0x4700},   {"KP8", 0x4800},       {"KP9", 0x4900},
    {"KPDot", 0x5300}, {"F1", 0x3B00},    {"F2", 0x3C00},        {"F3", 0x3D00},
    {"F4", 0x3E00},    {"F5", 0x3F00},    {"F6", 0x4000},        {"F7", 0x4100},
    {"F8", 0x4200},    {"F9", 0x4300},    {"F10", 0x4400},       {"F11", 0x8500},
    {"F12", 0x8600},   {"Space", 0x3920}, {"Return", 0x1C0D},    {"Escape", 0x011B},
}};

}  // namespace

uint16_t key_code_for_char(char c) {
    uint8_t ch = static_cast<uint8_t>(c);
    // These characters are not in ROW_KEYS, and all but space are below 32, so they would
    // otherwise give 0.
    switch (c) {
        case '\r':
        case '\n':
            return 0x1C0D;
        case '\t':
            return 0x0F09;
        case '\b':
            return 0x0E08;
        case 27:
            return 0x011B;
        case ' ':
            return 0x3920;
        default:
            break;
    }
    if (ch > 126 || ch < 32) return 0;
    // 'A' becomes 'a' and '@' becomes '2' only for the scan code lookup; the low byte keeps the
    // typed character, so '@' is 0x0340.
    char base = static_cast<char>(std::tolower(ch));
    size_t shifted = SHIFTED_FROM.find(c);
    if (shifted != std::string_view::npos) base = SHIFTED_TO[shifted];
    uint8_t scan = scan_of_unshifted(base);
    // A character found in no row gives 0.
    return scan ? code(scan, ch) : 0;
}

uint16_t key_code_for_name(std::string_view name) {
    // A single-character name goes through key_code_for_char, so "a" and "@" both work.
    if (name.size() == 1) return key_code_for_char(name[0]);
    for (const Named& n : NAMED)
        if (n.name == name) return n.code;
    return 0;
}

}  // namespace platform
