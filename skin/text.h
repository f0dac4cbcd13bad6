// Captions drawn with the bitmap fonts, fixed-pitch or proportional.
#pragma once

#include <string_view>

#include "skin/canvas.h"
#include "skin/pcf_font.h"

namespace skin {

struct TextStyle {
    const PcfFont* font;
    bool proportional = false;  // advance by the ink width plus `gap`
    int gap = 1;
    bool bold = false;  // strike each glyph twice, one pixel apart
};

// Width in pixels of the text as drawn (for proportional text: without the trailing gap).
int text_width(const TextStyle& s, std::string_view text);
// Rows above and below the baseline that the text's ink uses.
struct InkRows {
    int above, below;
};
InkRows ink_rows(const TextStyle& s, std::string_view text);

// Draws with the baseline at `baseline`; returns the x after the text.
int draw_text(Canvas& c, const TextStyle& s, int x, int baseline, std::string_view text,
              uint8_t colour);
// Centres the text's ink in the rectangle.
void draw_centered(Canvas& c, const TextStyle& s, Rect r, std::string_view text, uint8_t colour);
// The same with a one-pixel shadow in `shadow` down and to the right.
void draw_centered_shadow(Canvas& c, const TextStyle& s, Rect r, std::string_view text,
                          uint8_t colour, uint8_t shadow);

}  // namespace skin
