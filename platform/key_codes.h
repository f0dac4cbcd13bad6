// BIOS key codes (scan code high, character low) of the US layout, shared by both hosts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The code of a printable ASCII character or a control character (Enter, Tab, Backspace, Esc);
// 0 when the character has no key.
uint16_t key_code_for_char(char c);
// The code of a named key: a single character, or Enter, Esc, Backspace, Tab, Up, Down, Left,
// Right, PgUp, PgDn, Home, End, Ins, Del (grey keys), KP0..KP9 and KPDot (keypad with Num Lock
// off), F1..F12, or any code as 0xNNNN. 0 for an unknown name.
uint16_t key_code_for_name(std::string_view name);
// The name key_code_for_name takes for a code: its character, its key's name, else 0xNNNN.
std::string key_name_for_code(uint16_t code);

}  // namespace platform
