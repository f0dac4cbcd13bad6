/*
 * Keeps a software pointer. Before it is drawn, the pixels under it are read into `pointer_save`,
 * and they are put back before it moves or hides. track_pointer is the step of every wait: poll
 * the mouse, wait for the retrace, redraw. All state sits in the shared `pointer`, and
 * mouse_save_driver_sensitivity must run before mouse_setup for mouse_restore to put the driver's
 * values back.
 */
#include "screen/pointer.h"

#include <algorithm>

#include "platform/mouse.h"
#include "platform/vbe.h"
#include "screen/drawing.h"
#include "screen/skin_sheet.h"
#include "skin/layout.h"

namespace screen {
namespace {

constexpr int POINTER_SIZE = skin::s1::POINTER.w;

void restore_background() {
    // Restores at the position last drawn, not the current mouse position; pitch POINTER_SIZE
    // matches the packed save that get_image makes.
    put_image(pointer.pointer_save.data(), pointer.pointer_x, pointer.pointer_y, POINTER_SIZE,
              POINTER_SIZE, POINTER_SIZE);
}

void wait_while(bool (*held)(int)) {
    while (held(pointer.mouse_buttons)) track_pointer();
}

}  // namespace

bool mouse_present() {
    return platform::mouse_reset() != 0;
}

void mouse_save_driver_sensitivity() {
    platform::mouse_get_sensitivity(pointer.saved_sensitivity_h, pointer.saved_sensitivity_v,
                                    pointer.saved_threshold);
}

void mouse_setup(int xspeed, int yspeed) {
    int h, v, threshold;
    platform::mouse_get_sensitivity(h, v, threshold);
    // Keeps the driver's current threshold and takes only the low 16 bits of each speed.
    platform::mouse_set_sensitivity(xspeed & 0xFFFF, yspeed & 0xFFFF, threshold);
    platform::mouse_horizontal_range(0, 639);
    platform::mouse_vertical_range(0, 479);
    platform::mouse_set_mickey_ratio(16, 16);
}

void mouse_restore() {
    platform::mouse_set_sensitivity(pointer.saved_sensitivity_h, pointer.saved_sensitivity_v,
                                    pointer.saved_threshold);
    platform::mouse_horizontal_range(0, 639);
    platform::mouse_vertical_range(0, 479);
    platform::mouse_set_mickey_ratio(8, 16);
}

void poll_mouse() {
    int16_t h, v;
    platform::mouse_read_motion(h, v);
    // Division truncates toward zero and the remainder is dropped, as the driver counts do.
    pointer.mouse_x += h / 3;
    // So 7 counts move 2 pixels and -7 counts move -2.
    pointer.mouse_y += v / 3;
    pointer.mouse_y = std::min(pointer.mouse_y, 479);
    pointer.mouse_x = std::min(pointer.mouse_x, 639);
    pointer.mouse_x = std::max(pointer.mouse_x, 0);
    pointer.mouse_y = std::max(pointer.mouse_y, 0);
    int buttons, x, y;
    // Only the buttons are used; the driver's own x and y are ignored.
    platform::mouse_status(buttons, x, y);
    pointer.mouse_buttons = static_cast<int16_t>(buttons);
}

void draw_pointer() {
    if (pointer.pointer_hidden == 0)
        restore_background();
    else
        pointer.pointer_hidden = 0;
    // The background is saved before the pointer is drawn over it, so the save never holds pointer
    // pixels.
    get_image(pointer.pointer_save.data(), pointer.mouse_x, pointer.mouse_y, POINTER_SIZE,
              POINTER_SIZE);
    put_image_keyed(sheet_at(sheet1, skin::s1::POINTER.x, skin::s1::POINTER.y), pointer.mouse_x,
                    pointer.mouse_y, POINTER_SIZE, POINTER_SIZE);
    pointer.pointer_x = pointer.mouse_x;
    pointer.pointer_y = pointer.mouse_y;
}

void hide_pointer() {
    if (pointer.pointer_hidden != 0) return;
    restore_background();
    pointer.pointer_hidden = 1;
}

bool wait_retrace() {
    // After a hide, every other call returns at once so the pointer comes back in the same pass.
    if (pointer.pointer_hidden == 1 && pointer.retrace_toggle == 0) {
        // Hidden with toggle 0: set the toggle and return at once; the next call clears it and
        // waits.
        pointer.retrace_toggle = 1;
        return false;
    }
    pointer.retrace_toggle = 0;
    platform::vga_wait_retrace();
    return true;
}

void track_pointer() {
    poll_mouse();
    wait_retrace();
    draw_pointer();
}

void wait_release() {
    wait_while([](int b) { return b != 0; });
}

void wait_left_release() {
    // Stops once the state is anything but the left button alone, so pressing the right one too
    // ends the wait.
    wait_while([](int b) { return b == 1; });
}

void reset_pointer() {
    pointer.mouse_x = pointer.mouse_y = 0;
    get_image(pointer.pointer_save.data(), 0, 0, POINTER_SIZE, POINTER_SIZE);
    // Marked hidden so the first draw_pointer skips restoring a background.
    pointer.pointer_hidden = 1;
}

}  // namespace screen

namespace screen {

void wait_frame() {
    platform::vga_wait_retrace();
}

}  // namespace screen
