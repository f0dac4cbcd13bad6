// The mouse in a panel: selecting rows, scrolling, the double click, the track and the arrows.
#pragma once

#include "ui/pressed_button.h"

namespace panels {

void list_click(int p);
void track_click(int p);
// The arrows at the ends of panel p's track, under their pressed look.
void jump_to_first(int p, const ui::ButtonArt& button);
void jump_to_last(int p, const ui::ButtonArt& button);

}  // namespace panels
