// The mouse in a panel: selecting rows, scrolling, the double click, the track and the arrows.
#pragma once

#include "panels/open_entry.h"
#include "ui/pressed_button.h"

namespace panels {

// A click in panel p's list; a double click opens the row, whose result it returns.
OpenResult list_click(int p);
void track_click(int p);
// The arrows at the ends of panel p's track, under their pressed look.
void jump_to_first(int p, const ui::ButtonArt& button);
void jump_to_last(int p, const ui::ButtonArt& button);

}  // namespace panels
