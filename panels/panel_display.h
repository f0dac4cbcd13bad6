// Drawing a panel: path line, rows, scroll bar and counters; loading and reloading it.
#pragma once

#include <cstdint>

namespace panels {

// The scroll-bar thumb: the y of its top edge and its height.
struct Thumb {
    int top = 49;
    int length = 294;
};

enum ThumbStyle { THUMB_NORMAL = 0, THUMB_PRESSED = 1 };

void load_panel(int p);
void draw_entry_list(int p, int top);
Thumb compute_thumb(int count, int top);
void draw_scrollbar(int p, int top_y, int length, ThumbStyle style);
void draw_scrollbar(int p, const Thumb& thumb, ThumbStyle style);
void draw_vline(int x, int y, int length, uint8_t colour);
void draw_totals(int p);
void draw_selection_counters(int p);
void redraw_active_panel();
void reload_active_panel();
void reload_other_panel();

// Clears a panel's list area (before a read that may take a while).
void clear_list_area(int p);
// The rows, thumb and scroll bar at the panel's top (the common tail of several commands).
void draw_list_and_scrollbar(int p);

}  // namespace panels
