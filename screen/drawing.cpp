/*
 * Screen rectangle operations that clip against the right and bottom edges and then hand the work
 * to transfer_rect. The sheet overloads turn sheet coordinates into a source address with a
 * 640-byte pitch.
 */
#include "screen/drawing.h"

#include "screen/display.h"

namespace screen {
namespace {

// Clips to the right and bottom edges; false when nothing is left.
bool clip(int x, int y, int& w, int& h) {
    // Negative x or y are not clipped; x=600 with w=100 trims w to 40.
    if (x > SCREEN_W - 1 || y > SCREEN_H - 1) return false;
    if (x + w > SCREEN_W) w = SCREEN_W - x;
    if (y + h > SCREEN_H) h = SCREEN_H - y;
    return w > 0 && h > 0;
}

}  // namespace

int put_image(const uint8_t* source, int x, int y, int w, int h, int pitch) {
    if (!clip(x, y, w, h)) return 1;
    // transfer_rect only reads the buffer for Write and WriteKeyed, so nothing is written through
    // the const_cast.
    transfer_rect(x, y, w, h, Transfer::Write, const_cast<uint8_t*>(source), pitch, 0);
    return 0;
}

int put_image_keyed(const uint8_t* sheet_source, int x, int y, int w, int h) {
    if (!clip(x, y, w, h)) return 1;
    transfer_rect(x, y, w, h, Transfer::WriteKeyed, const_cast<uint8_t*>(sheet_source), SCREEN_W,
                  0);
    return 0;
}

int get_image(uint8_t* destination, int x, int y, int w, int h) {
    int pitch = w;  // the buffer stays packed at the full width even when clipped
    if (!clip(x, y, w, h)) return 1;
    transfer_rect(x, y, w, h, Transfer::Read, destination, pitch, 0);
    return 0;
}

void draw_sheet_rect(const std::vector<uint8_t>& sheet, int sx, int sy, int w, int h, int x,
                     int y) {
    // Sheets are 640 wide like the screen, so the source pitch is SCREEN_W.
    put_image(sheet.data() + sy * SCREEN_W + sx, x, y, w, h, SCREEN_W);
}

void draw_sheet_rect(const std::vector<uint8_t>& sheet, const skin::Rect& from, skin::Point to) {
    draw_sheet_rect(sheet, from.x, from.y, from.w, from.h, to.x, to.y);
}

void draw_sheet_rect(const std::vector<uint8_t>& sheet, const skin::Rect& from,
                     const skin::Rect& to) {
    // Only the top left corner of `to` is used; its size is ignored.
    draw_sheet_rect(sheet, from, skin::Point{to.x, to.y});
}

void fill_rect(const skin::Rect& r, uint8_t colour) {
    fill_rect(r.x, r.y, r.w, r.h, colour);
}

void fill_rect(int x, int y, int w, int h, uint8_t colour) {
    if (clip(x, y, w, h)) transfer_rect(x, y, w, h, Transfer::Fill, nullptr, 0, colour);
}

}  // namespace screen
