/*
 * Saves and restores screen rectangles in work_buffer for dialogs, and runs one pointer pass of a
 * modal loop, which polls the pointer and hit-tests it against a region table.
 */
#include "ui/modal_loop.h"

#include "screen/drawing.h"
#include "screen/pointer.h"
#include "ui/work_buffer.h"

namespace ui {

SavedRect save_rect(int x, int y, int w, int h, size_t offset) {
    screen::hide_pointer();
    screen::get_image(work_buffer.data() + offset, x, y, w, h);
    return {x, y, w, h, offset};
}

void restore_rect(const SavedRect& r) {
    screen::hide_pointer();
    // The saved copy is packed, so its pitch is the rectangle's width.
    screen::put_image(work_buffer.data() + r.offset, r.x, r.y, r.w, r.h, r.w);
}

DialogPass dialog_pass(const HotRegion* table) {
    screen::track_pointer();
    return {hit_test(table, screen::pointer.mouse_x, screen::pointer.mouse_y),
            screen::pointer.mouse_buttons};
}

}  // namespace ui
