#include "platform/bios.h"

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <string>

#include "platform/host.h"
#include "platform/vbe.h"

namespace platform {
namespace {

struct Keyboard {
    std::deque<uint16_t> buffer;  // BIOS-style codes: scan code high, character low
    int pending_scan = -1;        // second byte of a special key, not yet read
};

Keyboard& keyboard() {
    static Keyboard k;
    return k;
}

bool is_special(uint16_t code) {
    uint8_t ch = code & 0xFF;
    return ch == 0 || ch == 0xE0;
}

// One byte of a key as getch gives it: the character, or 0 and later the scan code.
int first_byte(uint16_t code) {
    if (is_special(code)) {
        keyboard().pending_scan = code >> 8;
        return 0;
    }
    return code & 0xFF;
}

}  // namespace

bool key_waiting() {
    if (keyboard().pending_scan >= 0) return true;
    host().poll(Host::Poll::Keyboard);
    return !keyboard().buffer.empty();
}

int read_key_byte() {
    Keyboard& k = keyboard();
    if (k.pending_scan >= 0) {
        int scan = k.pending_scan;
        k.pending_scan = -1;
        return scan;
    }
    if (!graphics_mode_active() && k.buffer.empty()) return first_byte(host().console_key());
    while (k.buffer.empty()) host().frame();
    uint16_t code = k.buffer.front();
    k.buffer.pop_front();
    return first_byte(code);
}

uint16_t bios_key_peek() {
    host().poll(Host::Poll::Keyboard);
    return keyboard().buffer.empty() ? 0 : keyboard().buffer.front();
}

uint16_t bios_key_read() {
    Keyboard& k = keyboard();
    while (k.buffer.empty()) host().frame();
    uint16_t code = k.buffer.front();
    k.buffer.pop_front();
    return code;
}

void keyboard_host_push(uint16_t code) {
    // A BIOS buffer holds 15 keys; further ones are dropped as the BIOS does.
    if (keyboard().buffer.size() < 15) keyboard().buffer.push_back(code);
}

int bios_buffer_room() {
    return 15 - static_cast<int>(keyboard().buffer.size());
}

void keyboard_clear() {
    keyboard().buffer.clear();
    keyboard().pending_scan = -1;
}

void console_write(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void console_printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
}

}  // namespace platform
