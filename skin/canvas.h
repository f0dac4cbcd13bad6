// An 8-bit image and the drawing operations the sheets are made of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "skin/layout.h"

namespace skin {

struct Canvas {
    int w = 640, h = 480;
    std::vector<uint8_t> px = std::vector<uint8_t>(640 * 480, 0);

    uint8_t at(int x, int y) const { return px[static_cast<size_t>(y * w + x)]; }
    void set(int x, int y, uint8_t c) {
        if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<size_t>(y * w + x)] = c;
    }
};

void fill(Canvas& c, Rect r, uint8_t colour);
void hline(Canvas& c, int x, int y, int len, uint8_t colour);
void vline(Canvas& c, int x, int y, int len, uint8_t colour);
void frame(Canvas& c, Rect r, uint8_t colour);  // one-pixel outline

// A bevel of `depth` rings: light on top/left, dark on bottom/right (swapped when sunken).
// Ring 0 is the outer one; light[i]/dark[i] give each ring's colours.
void bevel(Canvas& c, Rect r, int depth, const uint8_t* light, const uint8_t* dark);
// The two-pixel button bevel of the palette roles (40/35 light, 26/29 dark).
void raised2(Canvas& c, Rect r);
void sunken2(Canvas& c, Rect r);
void raised1(Canvas& c, Rect r);  // 40 / 26
void sunken1(Canvas& c, Rect r);  // 26 / 40

// Copies a rectangle of `src` to (dx,dy) of `dst`; colour `key` (when >= 0) is skipped.
void blit(Canvas& dst, int dx, int dy, const Canvas& src, Rect r, int key = -1);

// Filled triangle pointing in a direction, with its bounding box's top left at (x,y).
enum class Dir { up, down, left, right };
void arrow(Canvas& c, int x, int y, int size, Dir d, uint8_t colour);
void line(Canvas& c, int x0, int y0, int x1, int y1, uint8_t colour);
// Polygon filled by the even-odd rule, vertices in pixel units.
void polygon(Canvas& c, const std::vector<std::pair<double, double>>& pts, uint8_t colour);

}  // namespace skin
