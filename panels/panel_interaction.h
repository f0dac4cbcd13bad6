// The mouse in a panel: selecting rows, scrolling, the double click, the track and the arrows.
#pragma once

namespace panels {

void list_click(int p);
void track_click(int p);
void jump_to_first(int p);
void jump_to_last(int p);

}  // namespace panels
