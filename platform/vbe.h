// The simulated display card: VESA BIOS extension calls, banked window, DAC and retrace.
#pragma once

#include <cstdint>

namespace platform {

// What the card offers; read from the environment (HALCYON_NO_VBE, HALCYON_NO_MODE,
// HALCYON_VIDEO_KB, HALCYON_WINDOW_B) on first use, or set by a test.
struct CardConfig {
    bool vbe_present = true;
    bool mode_101h = true;
    int video_kb = 1024;
    bool window_b = false;  // a second, readable window at segment B000h
};
void vbe_configure(const CardConfig& config);
const CardConfig& vbe_config();

constexpr uint16_t VBE_OK = 0x004F;
// 4F00h: fills a 256-byte controller block ("VESA", TotalMemory at offset 18).
uint16_t vbe_controller_info(uint8_t* block256);
// 4F01h: fills a 256-byte mode block for the mode.
uint16_t vbe_mode_info(uint16_t mode, uint8_t* block256);
// 4F02h: sets a mode; clears video memory unless bit 15 is set. Shows the graphics picture.
uint16_t vbe_set_mode(uint16_t mode);
// 4F05h: moves window 0 (A) or 1 (B) to a position in granularity units.
uint16_t vbe_set_window(int window, uint16_t position);
// Where a window currently looks into video memory (the bytes at its segment).
uint8_t* vbe_window_base(int window);
// Window selections made since the counter was last reset (for tests).
long vbe_window_selections();
void vbe_reset_window_selections();

// The whole video memory and the visible picture (640x480 bytes from its start).
uint8_t* video_memory();
bool graphics_mode_active();

// VGA DAC, 6-bit components.
void vga_set_dac(uint8_t index, uint8_t r6, uint8_t g6, uint8_t b6);
void vga_get_dac(uint8_t index, uint8_t& r6, uint8_t& g6, uint8_t& b6);
// 8-bit value shown for a 6-bit component.
inline uint8_t dac_to_8bit(uint8_t v) {
    return static_cast<uint8_t>((v << 2) | (v >> 4));
}

// Returns when the next frame has been shown.
void vga_wait_retrace();

// Video BIOS mode 3: leaves graphics; the window is hidden and the console clean.
void bios_set_text_mode();

}  // namespace platform
