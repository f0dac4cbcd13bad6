/*
 * Runs the 640x480 256-colour mode through a banked memory window. query_mode fills the shared
 * `display` description, which transfer_rect and show_full_sheet use to turn screen offsets into
 * window positions and addresses. select_window moves the window and remembers its position in
 * `cached_window_position`. The DAC functions set colours separately from pixel memory.
 */
#include "screen/display.h"

#include <algorithm>
#include <cstring>

#include "platform/vbe.h"

namespace screen {
namespace {

constexpr uint16_t MODE_101H = 0x101;

int read16(const uint8_t* p) {
    return p[0] | p[1] << 8;
}

// Offset 70000 at position 17 with 4096-byte granules lies 368 bytes past the window base.
uint8_t* window_address(int window, int offset, int position) {
    return platform::vbe_window_base(window) + (offset - position * display.win_granularity);
}

void move_bytes(uint8_t* screen, uint8_t* buffer, int n, Transfer how, uint8_t colour) {
    switch (how) {
        case Transfer::Write:
            std::memcpy(screen, buffer, n);
            break;
        case Transfer::Read:
            std::memcpy(buffer, screen, n);
            break;
        case Transfer::Fill:
            std::memset(screen, colour, n);
            break;
        // Zero buffer bytes leave the screen pixel unchanged, so colour 0 is transparent.
        case Transfer::WriteKeyed:
            for (int i = 0; i < n; ++i)
                if (buffer[i]) screen[i] = buffer[i];
            break;
    }
}

}  // namespace

int query_display() {
    uint8_t block[256] = {};
    platform::vbe_controller_info(block);
    if (std::memcmp(block, "VESA", 4) != 0) return 0;
    // The field at byte 18 counts 64 KB blocks: 16 gives 1024 KB.
    return read16(block + 18) * 64;
}

int query_mode() {
    uint8_t block[256] = {};
    platform::vbe_mode_info(MODE_101H, block);  // a failed call leaves the block cleared
    display.mode_supported = block[0] & 1;
    for (int b = 0; b < 3; ++b) {
        display.winA_attributes[b] = (block[2] >> b) & 1;
        display.winB_attributes[b] = (block[3] >> b) & 1;
    }
    // Both fields are in KB: 64 becomes 65536 bytes.
    display.win_granularity = read16(block + 4) * 1024;
    display.win_size = read16(block + 6) * 1024;
    display.winA_segment = read16(block + 8);
    display.winB_segment = read16(block + 10);
    return display.mode_supported ? 0 : -1;
}

void set_display_mode() {
    platform::vbe_set_mode(MODE_101H);
    // Treats the window as at position 0 after the switch, so a following select_window(0) makes
    // no call.
    cached_window_position = 0;
}

bool reads_through_window_b() {
    return display.winB_attributes[0] && display.winB_attributes[1];
}

void select_window(int position) {
    // The cache only holds if every window move goes through here.
    if (position == cached_window_position) return;
    cached_window_position = position;
    platform::vbe_set_window(0, static_cast<uint16_t>(position));
    if (reads_through_window_b()) platform::vbe_set_window(1, static_cast<uint16_t>(position));
}

void show_full_sheet(const uint8_t* image) {
    for (int offset = 0; offset < SCREEN_BYTES; offset += display.win_size) {
        int position = offset / display.win_granularity;
        select_window(position);
        // With 64 KB windows the 307200 bytes take five steps, the last one 45056 bytes.
        int n = std::min(display.win_size, SCREEN_BYTES - offset);
        std::memcpy(platform::vbe_window_base(0), image + offset, n);
    }
}

void set_dac_entry(int index, uint8_t r, uint8_t g, uint8_t b) {
    platform::vga_set_dac(static_cast<uint8_t>(index), r / 4, g / 4, b / 4);
}

void upload_palette(const uint8_t* palette) {
    for (int i = 0; i < 256; ++i)
        set_dac_entry(i, palette[i * 3], palette[i * 3 + 1], palette[i * 3 + 2]);
}

void transfer_rect(int x, int y, int w, int h, Transfer how, uint8_t* buffer, int pitch,
                   uint8_t colour) {
    // Reads go through window B when it is relocatable and readable; everything else goes through
    // A.
    int window = how == Transfer::Read && reads_through_window_b() ? 1 : 0;
    int gran = display.win_granularity, size = display.win_size;
    for (int row = 0; row < h; ++row) {
        uint8_t* src = buffer ? buffer + static_cast<long>(row) * pitch : nullptr;
        int offset = (y + row) * SCREEN_W + x;
        int position = offset / gran;
        select_window(position);
        int room = size - (offset - position * gran);  // bytes left in the window
        if (w <= room) {
            move_bytes(window_address(window, offset, position), src, w, how, colour);
            continue;
        }
        // The row straddles the window end: the first part here, the rest after moving on.
        move_bytes(window_address(window, offset, position), src, room, how, colour);
        // Skips a whole window's worth of granules. With 64 KB granules and window, row 102 at x 0
        // has offset 65280: 256 bytes fit, and the other 384 go to the start of position 1.
        int next = position + size / gran;
        select_window(next);
        move_bytes(window_address(window, offset + room, next), src ? src + room : nullptr,
                   w - room, how, colour);
    }
}

}  // namespace screen
