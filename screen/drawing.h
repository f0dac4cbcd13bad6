// Rectangle copies and fills on the screen; only the right and bottom edges are clipped.
#pragma once

#include <cstdint>
#include <vector>

#include "skin/layout.h"

namespace screen {

// Results: 1 and nothing drawn when the rectangle lies off the screen, 0 otherwise.
int put_image(const uint8_t* source, int x, int y, int w, int h, int pitch);
int put_image_keyed(const uint8_t* sheet_source, int x, int y, int w, int h);  // colour 0 kept
int get_image(uint8_t* destination, int x, int y, int w, int h);               // packed, pitch w
void fill_rect(int x, int y, int w, int h, uint8_t colour);
// A rectangle of a skin sheet, opaque, to (x,y).
void draw_sheet_rect(const std::vector<uint8_t>& sheet, int sx, int sy, int w, int h, int x, int y);
// The same with named rectangles: the picture `from` of a sheet, its top left corner at `to`.
void draw_sheet_rect(const std::vector<uint8_t>& sheet, const skin::Rect& from, skin::Point to);
void draw_sheet_rect(const std::vector<uint8_t>& sheet, const skin::Rect& from,
                     const skin::Rect& to);
void fill_rect(const skin::Rect& r, uint8_t colour);

}  // namespace screen
