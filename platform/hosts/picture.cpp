/*
 * Reads video memory for the headless host: either an RGB copy made through the DAC palette, or
 * the raw palette indices.
 */
#include "platform/hosts/picture.h"

#include "platform/vbe.h"

namespace platform {

std::vector<uint8_t> current_picture_rgb() {
    std::vector<uint8_t> rgb(SCREEN_W * SCREEN_H * 3, 0);
    // All black outside graphics mode.
    if (!graphics_mode_active()) return rgb;
    // The palette is read once per call, so each pixel costs three table lookups.
    uint8_t lut[256][3];
    for (int i = 0; i < 256; ++i) {
        uint8_t r, g, b;
        vga_get_dac(static_cast<uint8_t>(i), r, g, b);
        lut[i][0] = dac_to_8bit(r);
        lut[i][1] = dac_to_8bit(g);
        lut[i][2] = dac_to_8bit(b);
    }
    const uint8_t* vram = video_memory();
    for (int p = 0; p < SCREEN_W * SCREEN_H; ++p) {
        rgb[p * 3] = lut[vram[p]][0];
        rgb[p * 3 + 1] = lut[vram[p]][1];
        rgb[p * 3 + 2] = lut[vram[p]][2];
    }
    return rgb;
}

const uint8_t* current_picture_indices() {
    return video_memory();
}

}  // namespace platform
