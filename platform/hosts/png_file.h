// Writes an RGB picture as PNG.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

bool write_png(const std::string& path, const uint8_t* rgb, int width, int height);

}  // namespace platform
