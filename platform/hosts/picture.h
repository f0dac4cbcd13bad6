// The picture a monitor would show: video memory through the DAC.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

constexpr int SCREEN_W = 640, SCREEN_H = 480;

// 640x480 RGB bytes (black in text mode).
std::vector<uint8_t> current_picture_rgb();
// 640x480 palette indices of the visible picture (nullptr-free: zeros in text mode).
const uint8_t* current_picture_indices();

}  // namespace platform
