// ROOT, REFRESH, CLONE and SWAP.
#pragma once

namespace panels {

void go_to_root();
void refresh_panel(int p);
void clone_panel(int from, int to);
void swap_panels();

}  // namespace panels
