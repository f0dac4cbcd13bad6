// The skin palette: fixed roles the program draws with, and the generator's own colours.
#pragma once

#include <array>
#include <cstdint>

namespace skin {

using Palette = std::array<uint8_t, 768>;

namespace col {
// Roles the program relies on.
constexpr uint8_t BLACK = 0;        // transparent in keyed drawing, black of fields
constexpr uint8_t DIR_TEXT = 5;     // directory rows; also the outer line of dialogs
constexpr uint8_t PARENT_TEXT = 6;  // ".." and "." rows
constexpr uint8_t WHITE = 15;       // counters
constexpr uint8_t LIST_BG = 21;     // lists, glyph cell background
constexpr uint8_t DARK_OUT = 26;    // outer dark bevel
constexpr uint8_t SELECTED_BG = 28;
constexpr uint8_t DARK_IN = 29;  // inner dark bevel
constexpr uint8_t THUMB_PRESSED = 31;
constexpr uint8_t FACE = 32;
constexpr uint8_t LIGHT_IN = 35;   // inner light bevel
constexpr uint8_t LIGHT_OUT = 40;  // outer light bevel
constexpr uint8_t STATUS_TEXT = 47;
constexpr uint8_t GLYPH = 255;

// The generator's own.
constexpr uint8_t INK = 1;       // captions on faces
constexpr uint8_t INK_SOFT = 2;  // second caption tone
constexpr uint8_t SHADOW = 3;    // gaps between buttons, drop shadows
constexpr uint8_t DEEP = 4;      // dark frames
constexpr uint8_t FACE_DARK = 30;
constexpr uint8_t FACE_LIGHT = 34;
constexpr uint8_t HILITE = 42;  // lighter than the outer bevel
constexpr uint8_t GREEN_DARK = 49;
constexpr uint8_t GREEN = 50;
constexpr uint8_t GREEN_LIGHT = 51;
constexpr uint8_t RED_DARK = 56;
constexpr uint8_t RED = 57;
constexpr uint8_t RED_LIGHT = 58;
constexpr uint8_t AMBER = 61;
constexpr uint8_t AMBER_LIGHT = 62;
constexpr uint8_t ACCENT_BLUE = 63;
constexpr uint8_t SKY = 64;     // 64 steps, dusk sky, top to horizon
constexpr uint8_t HILLS = 128;  // 32 steps, far to near
constexpr uint8_t BIRD = 160;   // 32 steps, dark to light rufous
constexpr uint8_t GOLD = 192;   // 32 steps, dark to light
}  // namespace col

Palette make_palette();

}  // namespace skin
