// The mouse driver functions the system uses (interrupt 33h).
#pragma once

#include <cstdint>

namespace platform {

// Function 0: reset; non-zero when a mouse is present (HALCYON_NO_MOUSE=1 takes it away).
int mouse_reset();
// Function 3: button word (bit 0 left, bit 1 right, bit 2 middle) and the driver position.
void mouse_status(int& buttons, int& x, int& y);
void mouse_horizontal_range(int min, int max);  // function 7
void mouse_vertical_range(int min, int max);    // function 8
// Function 0Bh: mickeys moved since the last call.
void mouse_read_motion(int16_t& h, int16_t& v);
void mouse_set_mickey_ratio(int h, int v);                   // function 0Fh
void mouse_set_sensitivity(int h, int v, int threshold);     // function 1Ah
void mouse_get_sensitivity(int& h, int& v, int& threshold);  // function 1Bh
void mouse_get_mickey_ratio(int& h, int& v);

// Host side: pointer motion in screen pixels (three mickeys each) and the button state.
void mouse_host_motion(int dx_pixels, int dy_pixels);
void mouse_host_buttons(int buttons);
// Raw motion counts, as a physical mouse would report them.
void mouse_host_mickeys(int h, int v);

}  // namespace platform
