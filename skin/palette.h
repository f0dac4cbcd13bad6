// The skin palette: fixed roles the program draws with, and the generator's own colours.
#pragma once

#include <array>
#include <cstdint>

#include "skin/layout.h"

namespace skin {

using Palette = std::array<uint8_t, 768>;

Palette make_palette();

}  // namespace skin
