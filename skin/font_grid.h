// The 8x12 font grid of sheet 1: code page 437 in 30 columns by 7 rows.
#pragma once

#include <string>
#include <vector>

#include "skin/canvas.h"
#include "skin/pcf_font.h"

namespace skin {

constexpr int FONT_X = 24, FONT_Y = 266, CELL_W = 8, CELL_H = 12;
constexpr int FIRST_CODE = 30, LAST_CODE = 239;
constexpr int CARET_CODE = 128, SUBSTITUTE_CODE = 158;

inline Rect cell_rect(int code) {
    return {FONT_X + CELL_W * ((code - FIRST_CODE) % 30),
            FONT_Y + CELL_H * ((code - FIRST_CODE) / 30), CELL_W, CELL_H};
}

// Draws every cell; returns notes about glyphs the font lacks or that lost ink in the cut.
std::vector<std::string> draw_font_grid(Canvas& c, const PcfFont& font);
// Pairs of codes 32..239 whose cells are identical, as readable lines.
std::vector<std::string> duplicate_cells(const Canvas& c);

}  // namespace skin
