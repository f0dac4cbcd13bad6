/*
 * Draws the main screen's path frame and buttons onto a canvas at given coordinates, each in its
 * released or pressed look. Every button first calls body, which paints the face and bevel and
 * returns an offset of 1 when pressed, so that captions and symbols move one pixel down and right
 * with the face. Engraved arrows are drawn twice, a highlight copy one pixel down and right and
 * the ink copy over it. path_frame has no pressed state: a green double ring marks the active path
 * and a bevel the inactive one, both around a black field.
 */
#include "skin/controls.h"

#include "skin/palette.h"
#include "skin/text.h"
#include "skin/widgets.h"

namespace skin {
namespace {

// Face and bevel of a button in either state; returns the offset of its contents.
int body(Canvas& c, Rect r, bool pressed) {
    // A pressed button gets the darker face and a sunken bevel instead of a raised one.
    fill(c, r, pressed ? col::FACE_DARK : col::FACE);
    if (pressed)
        sunken2(c, r);
    else
        raised2(c, r);
    // Callers add this offset to every content coordinate, which makes the caption sink with the
    // face.
    return pressed ? 1 : 0;
}

// An arrow with a shaft, `len` long and 7 high, pointing left or right.
void long_arrow(Canvas& c, int x, int y, int len, Dir d, uint8_t colour) {
    if (d == Dir::right) {
        // The shaft is three rows high (y+2 to y+4), centred on the 7-high head. With len 17 the
        // shaft covers x to x+12 and the head starts at x+13.
        fill(c, {x, y + 2, len - 4, 3}, colour);
        arrow(c, x + len - 4, y, 7, Dir::right, colour);
    } else {
        // Pointing left, the head comes first and the shaft starts 4 pixels in, mirroring the
        // right-pointing case.
        arrow(c, x, y, 7, Dir::left, colour);
        fill(c, {x + 4, y + 2, len - 4, 3}, colour);
    }
}

void engraved_arrow(Canvas& c, int x, int y, int len, Dir d) {
    // The highlight goes down first so the ink copy covers it, leaving a light edge only below and
    // right of the arrow.
    long_arrow(c, x + 1, y + 1, len, d, col::HILITE);
    long_arrow(c, x, y, len, d, col::INK);
}

}  // namespace

void path_frame(Canvas& c, int x, int y, bool active) {
    // 264x20 is the size of both path rectangles on sheet 1 and of the path places on the screen.
    Rect r{x, y, 264, 20};
    raised1(c, r);
    Rect ring{x + 1, y + 1, 262, 18};
    if (active) {
        frame(c, ring, col::GREEN_LIGHT);
        frame(c, {x + 2, y + 2, 260, 16}, col::GREEN);
    } else {
        // The inactive ring is a two-line bevel built from these dark and light pairs, in place of
        // the green ring.
        const uint8_t light[] = {col::DARK_OUT, col::SHADOW}, dark[] = {col::LIGHT_IN, col::FACE};
        bevel(c, ring, 2, light, dark);
    }
    // The black field leaves a 3-pixel border on every side: 264 - 6 = 258 wide, 20 - 6 = 14 high.
    fill(c, {x + 3, y + 3, 258, 14}, col::BLACK);
}

void refresh_button(Canvas& c, const Fonts& f, int x, int y, bool pressed) {
    int o = body(c, {x, y, 41, 20}, pressed);
    engraved(c, f.small_caps(), {x + 2 + o, y + 2 + o, 37, 15}, "REFRESH");
}

void close_box(Canvas& c, int x, int y, bool pressed) {
    int o = body(c, {x, y, 17, 17}, pressed);
    // A bar, as on the control boxes of the time.
    fill(c, {x + 5 + o, y + 8 + o, 8, 3}, col::HILITE);
    // The highlight bar sits one pixel right and down of the ink bar, so that the ink bar looks
    // engraved.
    fill(c, {x + 4 + o, y + 7 + o, 8, 3}, col::INK);
}

void about_button(Canvas& c, const Fonts& f, int x, int y, bool pressed) {
    int o = body(c, {x, y, 46, 17}, pressed);
    engraved(c, {&f.narrow_bold, true}, {x + 2 + o, y + 2 + o, 41, 12}, "ABOUT");
}

void list_arrow(Canvas& c, int x, int y, Dir d, bool pressed) {
    int o = body(c, {x, y, 11, 10}, pressed);
    arrow(c, x + 3 + o, y + 3 + o, 5, d, col::INK);
}

void centre_button(Canvas& c, const Fonts& f, Rect r, const char* caption, bool pressed) {
    int o = body(c, r, pressed);
    engraved(c, {&f.compact_bold, true}, {r.x + 2 + o, r.y + 2 + o, r.w - 5, r.h - 5}, caption);
}

void clone_button(Canvas& c, const Fonts& f, int x, int y, Dir d, bool pressed) {
    int o = body(c, {x, y, 30, 23}, pressed);
    engraved(c, f.micro_caps(), {x + 2 + o, y + 3 + o, 25, 6}, "CLONE");
    engraved_arrow(c, x + 6 + o, y + 12 + o, 17, d);
}

void swap_button(Canvas& c, const Fonts& f, int x, int y, int active, bool pressed) {
    int o = body(c, {x, y, 30, 77}, pressed);
    TextStyle tiny = f.micro_caps();
    engraved(c, tiny, {x + 2 + o, y + 4 + o, 25, 7}, "TARGET");
    engraved(c, {&f.compact_bold, true}, {x + 2 + o, y + 31 + o, 25, 12}, "SWAP");
    engraved(c, tiny, {x + 2 + o, y + 64 + o, 25, 7}, "SOURCE");
    if (active) {
        // The arrow under TARGET points at the inactive panel, the one above SOURCE at the active
        // one.
        Dir to_active = active == 1 ? Dir::left : Dir::right;
        // Any non-zero active other than 1 is treated like 2: the arrow to the active panel points
        // right.
        Dir to_inactive = active == 1 ? Dir::right : Dir::left;
        engraved_arrow(c, x + 5 + o, y + 16 + o, 19, to_inactive);
        engraved_arrow(c, x + 5 + o, y + 52 + o, 19, to_active);
    }
}

void drive_button(Canvas& c, const Fonts& f, int x, int y, bool pressed) {
    int o = body(c, {x, y, 30, 57}, pressed);
    TextStyle tiny = f.micro_caps();
    engraved(c, tiny, {x + 2 + o, y + 5 + o, 25, 7}, "CHANGE");
    engraved(c, tiny, {x + 2 + o, y + 44 + o, 25, 7}, "DRIVE");
    // A disk drive: a dark slot in a light front, with a green lamp.
    int dx = x + 5 + o, dy = y + 19 + o;
    // The drive picture is 19x18, starting 5 pixels in from the button's left edge and 19 below
    // its top.
    fill(c, {dx, dy, 19, 18}, col::LIGHT_OUT);
    frame(c, {dx, dy, 19, 18}, col::INK);
    fill(c, {dx + 3, dy + 5, 13, 3}, col::INK);
    fill(c, {dx + 8, dy + 4, 3, 1}, col::INK);
    fill(c, {dx + 3, dy + 12, 3, 2}, col::GREEN);
    hline(c, dx + 9, dy + 13, 7, col::DARK_IN);
}

}  // namespace skin
