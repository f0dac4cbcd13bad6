// Modal dialogs: a saved screen rectangle, and a loop of one pass per frame.
#pragma once

#include <cstddef>
#include <utility>

#include "ui/hot_region.h"

namespace ui {

// A screen rectangle kept in work_buffer from `offset` on (packed, pitch w) while a dialog
// covers it.
struct SavedRect {
    int x, y, w, h;
    size_t offset = 0;
};
SavedRect save_rect(int x, int y, int w, int h, size_t offset = 0);  // hides the pointer first
inline SavedRect save_rect(const skin::Rect& r, size_t offset = 0) {
    return save_rect(r.x, r.y, r.w, r.h, offset);
}
void restore_rect(const SavedRect& r);  // hides the pointer first

// What one pass saw after polling the mouse.
struct DialogPass {
    int hit;      // the dialog's hot region under the pointer, 0 for none
    int buttons;  // the mouse button state
};

// One pass: poll the mouse, wait for the retrace, draw the pointer, hit-test the table.
DialogPass dialog_pass(const HotRegion* table);

// Runs passes until `step` answers something other than -1, and returns that answer. `keys`,
// when given, runs before each pass; an answer of its own other than -1 ends the loop there.
template <class Keys, class Step>
int modal_loop(const HotRegion* table, Keys&& keys, Step&& step) {
    for (;;) {
        int answer = keys();
        if (answer != -1) return answer;
        answer = step(dialog_pass(table));
        if (answer != -1) return answer;
    }
}
template <class Step>
int modal_loop(const HotRegion* table, Step&& step) {
    return modal_loop(
        table, [] { return -1; }, std::forward<Step>(step));
}

// A table without regions, for dialogs that any click closes.
inline constexpr HotRegion NO_REGIONS[] = {END_RECORD};

}  // namespace ui
