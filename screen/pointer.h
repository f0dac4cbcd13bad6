// The system's own mouse pointer, the button state and the frame pacing of every loop.
#pragma once

#include <array>
#include <cstdint>

namespace screen {

struct PointerState {
    int mouse_x = 0, mouse_y = 0;
    int mouse_buttons = 0;  // 0 none, 1 left, 2 right, 3 both
    int pointer_hidden = 1;
    int pointer_x = 0, pointer_y = 0;
    std::array<uint8_t, 400> pointer_save{};  // the 16x16 background under the pointer
    int retrace_toggle = 0;
    int saved_sensitivity_h = 0, saved_sensitivity_v = 0, saved_threshold = 0;
};
inline PointerState pointer;

bool mouse_present();
void mouse_save_driver_sensitivity();
void mouse_setup(int xspeed, int yspeed);
void mouse_restore();
void poll_mouse();
void draw_pointer();
void hide_pointer();
// One frame's wait, skipped on every other call while the pointer is hidden; false when skipped.
bool wait_retrace();
// One pass of every modal wait: read the mouse, wait for the retrace, draw the pointer.
void track_pointer();
// Polls and redraws the pointer while a button is down (or while exactly the left one is).
void wait_release();
void wait_left_release();
// The pointer at (0,0) with the background there saved, not yet drawn.
void reset_pointer();

}  // namespace screen

namespace screen {

// Waits for the end of the next vertical retrace, whatever the pointer state.
void wait_frame();

}  // namespace screen
