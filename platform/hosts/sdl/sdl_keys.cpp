/*
 * Turns an SDL key event into a BIOS key code for a US layout. Grey keys and function keys are
 * matched by scancode to a name, and keypad keys give a name or a digit depending on Num Lock.
 * Every other key goes by its keycode as an ASCII character, with Shift, Caps Lock and Ctrl
 * applied here before key_code_for_char supplies the scan code.
 */
#include "platform/hosts/sdl/sdl_keys.h"

#include <cctype>
#include <string_view>

#include "platform/key_codes.h"

namespace platform::sdl {
namespace {

// Pairs a physical key with a name that key_code_for_name knows.
struct Special {
    SDL_Scancode scancode;
    const char* name;
};

// Both Enter keys map to "Enter", so they give the same code.
constexpr Special GREY[] = {
    {SDL_SCANCODE_UP, "Up"},        {SDL_SCANCODE_DOWN, "Down"},
    {SDL_SCANCODE_LEFT, "Left"},    {SDL_SCANCODE_RIGHT, "Right"},
    {SDL_SCANCODE_PAGEUP, "PgUp"},  {SDL_SCANCODE_PAGEDOWN, "PgDn"},
    {SDL_SCANCODE_HOME, "Home"},    {SDL_SCANCODE_END, "End"},
    {SDL_SCANCODE_INSERT, "Ins"},   {SDL_SCANCODE_DELETE, "Del"},
    {SDL_SCANCODE_RETURN, "Enter"}, {SDL_SCANCODE_KP_ENTER, "Enter"},
    {SDL_SCANCODE_ESCAPE, "Esc"},   {SDL_SCANCODE_BACKSPACE, "Backspace"},
    {SDL_SCANCODE_TAB, "Tab"},      {SDL_SCANCODE_F1, "F1"},
    {SDL_SCANCODE_F2, "F2"},        {SDL_SCANCODE_F3, "F3"},
    {SDL_SCANCODE_F4, "F4"},        {SDL_SCANCODE_F5, "F5"},
    {SDL_SCANCODE_F6, "F6"},        {SDL_SCANCODE_F7, "F7"},
    {SDL_SCANCODE_F8, "F8"},        {SDL_SCANCODE_F9, "F9"},
    {SDL_SCANCODE_F10, "F10"},      {SDL_SCANCODE_F11, "F11"},
    {SDL_SCANCODE_F12, "F12"},
};

// Keypad keys: with Num Lock off they are cursor keys of their own, otherwise digits.
constexpr Special KEYPAD[] = {
    {SDL_SCANCODE_KP_0, "KP0"}, {SDL_SCANCODE_KP_1, "KP1"},        {SDL_SCANCODE_KP_2, "KP2"},
    {SDL_SCANCODE_KP_3, "KP3"}, {SDL_SCANCODE_KP_4, "KP4"},        {SDL_SCANCODE_KP_5, "KP5"},
    {SDL_SCANCODE_KP_6, "KP6"}, {SDL_SCANCODE_KP_7, "KP7"},        {SDL_SCANCODE_KP_8, "KP8"},
    {SDL_SCANCODE_KP_9, "KP9"}, {SDL_SCANCODE_KP_PERIOD, "KPDot"},
};

// Aligned position by position with SHIFTED: '2' at index 1 becomes '@' with Shift held.
constexpr std::string_view UNSHIFTED = "1234567890-=[];'`\\,./";
constexpr std::string_view SHIFTED = "!@#$%^&*()_+{}:\"~|<>?";

}  // namespace

uint16_t bios_code_for(const SDL_Keysym& key) {
    for (const Special& s : GREY)
        if (s.scancode == key.scancode) return key_code_for_name(s.name);
    for (const Special& s : KEYPAD) {
        if (s.scancode != key.scancode) continue;
        if (!(key.mod & KMOD_NUM)) return key_code_for_name(s.name);
        // With Num Lock on, the third character of the name is the digit ("KP7" gives '7');
        // "KPDot" has 'D' there and gives '.'.
        return key_code_for_char(s.name[2] == 'D' ? '.' : s.name[2]);
    }
    SDL_Keycode sym = key.sym;
    // Keycodes outside printable ASCII give 0, which includes the modifier keys on their own.
    if (sym < 32 || sym > 126) return 0;
    char c = static_cast<char>(sym);
    bool shift = key.mod & KMOD_SHIFT;
    if (std::isalpha(static_cast<unsigned char>(c))) {
        // Shift and Caps Lock cancel out: either one alone gives upper case, both together give
        // lower.
        bool upper = shift != static_cast<bool>(key.mod & KMOD_CAPS);
        // Ctrl keeps the letter's scan code and puts its control character in the low byte: Ctrl+C
        // is 0x2E03.
        if (key.mod & KMOD_CTRL)
            return static_cast<uint16_t>((key_code_for_char(c) & 0xFF00) |
                                         (std::tolower(c) - 'a' + 1));
        c = static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
    } else if (shift) {
        size_t at = UNSHIFTED.find(c);
        if (at != std::string_view::npos) c = SHIFTED[at];
    }
    return key_code_for_char(c);
}

}  // namespace platform::sdl
