// ROOT, REFRESH, CLONE and SWAP.
#pragma once

#include "ui/pressed_button.h"

namespace panels {

// Each runs under its button's pressed look.
void go_to_root(const ui::ButtonArt& button);
void refresh_panel(int p, const ui::ButtonArt& button);
void clone_panel(int from, int to, const ui::ButtonArt& button);
void swap_panels(const ui::ButtonArt& button);

// The SWAP button's picture for the active panel: its arrows point from the source (active) to
// the target.
void draw_swap_button();

}  // namespace panels
