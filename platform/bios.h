// Keyboard (BIOS buffer and console byte reads) and console output.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// Console byte reads, as DOS getch/kbhit: a special key gives 0 then its scan code.
// In text mode the key comes from the terminal (or the script); in graphics from the window.
bool key_waiting();
int read_key_byte();
// The bytes of the control keys the system answers to.
constexpr int KEY_BACKSPACE = 8, KEY_ENTER = 13, KEY_ESC = 27;

// BIOS interrupt 16h: 11h peeks the next enhanced keystroke (0 when none), 10h removes it.
uint16_t bios_key_peek();
uint16_t bios_key_read();
// The enhanced keystrokes the system answers to (scan code high, character low): Escape and
// the grey keys, whose low byte is E0.
enum : uint16_t {
    KEYSTROKE_ESC = 0x011B,
    GREY_HOME = 0x47E0,
    GREY_UP = 0x48E0,
    GREY_PGUP = 0x49E0,
    GREY_LEFT = 0x4BE0,
    GREY_RIGHT = 0x4DE0,
    GREY_END = 0x4FE0,
    GREY_DOWN = 0x50E0,
    GREY_PGDN = 0x51E0,
    GREY_DELETE = 0x53E0,
};

// Host side: a keystroke into the BIOS buffer (scan code high, character low).
void keyboard_host_push(uint16_t code);
void keyboard_clear();
// Free places in the BIOS buffer (it holds 15 keys).
int bios_buffer_room();

// Console output (text mode): standard output, flushed.
void console_write(std::string_view text);
void console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace platform
