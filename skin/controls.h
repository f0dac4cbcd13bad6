// The controls of the main screen, each in its released and pressed looks.
#pragma once

#include "skin/canvas.h"
#include "skin/fonts.h"

namespace skin {

void path_frame(Canvas& c, int x, int y, bool active);                                     // 264x20
void refresh_button(Canvas& c, const Fonts& f, int x, int y, bool pressed);                // 41x20
void close_box(Canvas& c, int x, int y, bool pressed);                                     // 17x17
void about_button(Canvas& c, const Fonts& f, int x, int y, bool pressed);                  // 46x17
void list_arrow(Canvas& c, int x, int y, Dir d, bool pressed);                             // 11x10
void centre_button(Canvas& c, const Fonts& f, Rect r, const char* caption, bool pressed);  // 30x20
void clone_button(Canvas& c, const Fonts& f, int x, int y, Dir d, bool pressed);           // 30x23
// SWAP, 30x77: `active` 1 or 2 draws the arrows for that active panel, 0 none.
void swap_button(Canvas& c, const Fonts& f, int x, int y, int active, bool pressed);
void drive_button(Canvas& c, const Fonts& f, int x, int y, bool pressed);  // 30x57

}  // namespace skin
