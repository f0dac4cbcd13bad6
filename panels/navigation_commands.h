// ROOT, REFRESH, CLONE and SWAP.
#pragma once

namespace panels {

void go_to_root();
void refresh_panel(int p);
void clone_panel(int from, int to);
void swap_panels();

// The SWAP button's picture for the active panel: its arrows point from the source (active) to
// the target.
void draw_swap_button();

}  // namespace panels
