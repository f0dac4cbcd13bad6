// Keyboard (BIOS buffer and console byte reads) and console output.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// Console byte reads, as DOS getch/kbhit: a special key gives 0 then its scan code.
// In text mode the key comes from the terminal (or the script); in graphics from the window.
bool key_waiting();
int read_key_byte();

// BIOS interrupt 16h: 11h peeks the next enhanced keystroke (0 when none), 10h removes it.
uint16_t bios_key_peek();
uint16_t bios_key_read();

// Host side: a keystroke into the BIOS buffer (scan code high, character low).
void keyboard_host_push(uint16_t code);
void keyboard_clear();
// Free places in the BIOS buffer (it holds 15 keys).
int bios_buffer_room();

// Console output (text mode): standard output, flushed.
void console_write(std::string_view text);
void console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace platform
