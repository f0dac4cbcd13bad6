// Buttons, frames, fields, arrows and marks shared by both sheets.
#pragma once

#include <string_view>

#include "skin/canvas.h"
#include "skin/fonts.h"

namespace skin {

// A released button: two-pixel bevel round face 32.
void button(Canvas& c, Rect r);
// The same with its caption centred.
void button(Canvas& c, Rect r, const TextStyle& s, std::string_view caption);
// A pressed button with its caption moved one pixel down and right.
void pressed_button(Canvas& c, Rect r, const TextStyle& s, std::string_view caption);
// The keyed overlay: reversed bevel round colour 0, so only the border changes.
void pressed_overlay(Canvas& c, Rect r);
// Caption in ink with a light edge below and right: engraved in the face.
void engraved(Canvas& c, const TextStyle& s, Rect r, std::string_view text);

// A dialog box: thin outline, dark line, raised edge and face.
void dialog_box(Canvas& c, Rect r);
// A black field with a sunken two-pixel edge just outside `r`.
void field(Canvas& c, Rect r);
// An empty 12x12 check box (black) with its edge outside.
void check_box(Canvas& c, int x, int y);
void cross_mark(Canvas& c, int x, int y);  // 12x12, black with a cross
void tick_mark(Canvas& c, int x, int y);   // 12x12, black with a tick

// A small button with a centred arrow (up or down), released or pressed.
void arrow_button(Canvas& c, Rect r, Dir d, bool pressed);
// A button with `n` arrows in a row (three for a page, five for the first or last page).
void multi_arrow_button(Canvas& c, Rect r, Dir d, int n, bool pressed);

}  // namespace skin
