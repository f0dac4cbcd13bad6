/*
 * Paints the shared widgets straight onto a canvas. Edges come from raised2, sunken2 and bevel,
 * captions are centred through engraved, and marks and arrows are set pixel by pixel. Later calls
 * overwrite earlier ones, so each widget fills its face before its edges and draws its highlight
 * copy before its ink.
 */
#include "skin/widgets.h"

#include "skin/palette.h"

namespace skin {

void button(Canvas& c, Rect r) {
    fill(c, r, col::FACE);
    raised2(c, r);
}

void engraved(Canvas& c, const TextStyle& s, Rect r, std::string_view text) {
    draw_centered(c, s, {r.x + 1, r.y + 1, r.w, r.h}, text, col::HILITE);
    draw_centered(c, s, r, text, col::INK);
}

void button(Canvas& c, Rect r, const TextStyle& s, std::string_view caption) {
    button(c, r);
    // The caption is centred in r less one column and one row. pressed_button uses the same size
    // one pixel further down and right, so pressing moves the caption by exactly one pixel.
    engraved(c, s, {r.x, r.y, r.w - 1, r.h - 1}, caption);
}

void pressed_button(Canvas& c, Rect r, const TextStyle& s, std::string_view caption) {
    fill(c, r, col::FACE_DARK);
    sunken2(c, r);
    engraved(c, s, {r.x + 1, r.y + 1, r.w - 1, r.h - 1}, caption);
}

void pressed_overlay(Canvas& c, Rect r) {
    // Only the bevel carries colour; everything inside it is 0, which check_overlay expects within
    // an inset of two.
    fill(c, r, col::BLACK);
    sunken2(c, r);
}

void dialog_box(Canvas& c, Rect r) {
    frame(c, r, col::DIR_TEXT);
    frame(c, {r.x + 1, r.y + 1, r.w - 2, r.h - 2}, col::LIST_BG);
    Rect in{r.x + 2, r.y + 2, r.w - 4, r.h - 4};
    fill(c, in, col::FACE);
    const uint8_t light[] = {40, 40}, dark[] = {26, 26};
    bevel(c, in, 2, light, dark);
}

void field(Canvas& c, Rect r) {
    fill(c, r, col::BLACK);
    // Plain two-pixel edges: the command-line dialog repeats them as stripes.
    const uint8_t light[] = {col::DARK_OUT, col::DARK_OUT},
                  dark[] = {col::LIGHT_OUT, col::LIGHT_OUT};
    // The edge is drawn outside r, so a field's footprint is r grown by 2 on each side: a 12x12
    // check box covers 16x16. Putting DARK_OUT on the top and left makes it sunken.
    bevel(c, {r.x - 2, r.y - 2, r.w + 4, r.h + 4}, 2, light, dark);
}

void check_box(Canvas& c, int x, int y) {
    field(c, {x, y, 12, 12});
}

void cross_mark(Canvas& c, int x, int y) {
    fill(c, {x, y, 12, 12}, col::BLACK);
    // This draws two diagonals, each two pixels wide: at i = 2 it sets (2,2), (3,2), (9,2) and
    // (8,2).
    for (int i = 2; i <= 9; ++i) {
        c.set(x + i, y + i, col::GREEN_LIGHT);
        c.set(x + i + 1, y + i, col::GREEN_LIGHT);
        c.set(x + 11 - i, y + i, col::GREEN_LIGHT);
        c.set(x + 10 - i, y + i, col::GREEN_LIGHT);
    }
}

void tick_mark(Canvas& c, int x, int y) {
    fill(c, {x, y, 12, 12}, col::BLACK);
    // The short stroke down to the bottom, then the long stroke up to the right.
    for (int i = 0; i < 3; ++i) fill(c, {x + 2 + i, y + 5 + i, 1, 3}, col::GREEN_LIGHT);
    for (int i = 0; i < 6; ++i) fill(c, {x + 4 + i, y + 7 - i, 1, 3}, col::GREEN_LIGHT);
    fill(c, {x + 9, y + 1, 1, 2}, col::GREEN_LIGHT);
}

void multi_arrow_button(Canvas& c, Rect r, Dir d, int n, bool pressed) {
    fill(c, r, pressed ? col::FACE_DARK : col::FACE);
    if (pressed)
        sunken2(c, r);
    else
        raised2(c, r);
    int o = pressed ? 1 : 0;
    // More than three arrows use 7-pixel arrows 8 apart, otherwise 9-pixel arrows 11 apart. Three
    // arrows span 22 + 9 = 31 pixels, so in a 41-wide button they start 5 pixels in.
    int size = n > 3 ? 7 : 9, step = n > 3 ? 8 : 11;
    int total = step * (n - 1) + size;
    // Vertically the arrow is taken as (size + 1) / 2 rows tall; a pressed button shifts it one
    // pixel down and right.
    int ax = r.x + (r.w - total) / 2 + o, ay = r.y + (r.h - (size + 1) / 2) / 2 + o;
    for (int i = 0; i < n; ++i) {
        arrow(c, ax + i * step + 1, ay + 1, size, d, col::HILITE);
        arrow(c, ax + i * step, ay, size, d, col::INK);
    }
}

void arrow_button(Canvas& c, Rect r, Dir d, bool pressed) {
    multi_arrow_button(c, r, d, 1, pressed);
}

}  // namespace skin
