/*
 * Keeps the mouse driver's state in one static record. The host feeds it pixel motion, raw mickeys
 * and button state, and the driver functions called by the system read them back. Mickey counters
 * build up until mouse_read_motion takes them, after letting the host poll so events waiting there
 * are counted first. Ranges, ratio and sensitivity are stored and returned as set; the position is
 * clamped to the range, but nothing here scales motion by ratio or sensitivity.
 */
#include "platform/mouse.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/host.h"

namespace platform {
namespace {

struct MouseDriver {
    long mickeys_h = 0, mickeys_v = 0;  // not yet read by function 0Bh
    int buttons = 0;
    int x = 0, y = 0;  // the driver's own position (unused by the system)
    // The defaults give a 640x200 range, restored by every reset.
    int min_x = 0, max_x = 639, min_y = 0, max_y = 199;
    int ratio_h = 8, ratio_v = 16;
    int sens_h = 50, sens_v = 50, threshold = 50;
};

MouseDriver& driver() {
    static MouseDriver d;
    return d;
}

// Takes at most one int16 step and leaves the rest for the next read: a counter of 40000 reads
// 32767 and keeps 7233.
int16_t take16(long& counter) {
    long v = std::clamp(counter, -32768L, 32767L);
    counter -= v;
    return static_cast<int16_t>(v);
}

}  // namespace

int mouse_reset() {
    const char* off = std::getenv("HALCYON_NO_MOUSE");
    // HALCYON_NO_MOUSE set to anything but empty or "0" makes a reset report no mouse and leaves
    // the state as it was.
    if (off && *off && std::strcmp(off, "0") != 0) return 0;
    MouseDriver& d = driver();
    d = MouseDriver{};
    // 0xFFFF is the reset's answer for a mouse that is present.
    return 0xFFFF;
}

void mouse_status(int& buttons, int& x, int& y) {
    const MouseDriver& d = driver();
    buttons = d.buttons;
    x = d.x;
    y = d.y;
}

void mouse_horizontal_range(int min, int max) {
    driver().min_x = min;
    driver().max_x = max;
}

void mouse_vertical_range(int min, int max) {
    driver().min_y = min;
    driver().max_y = max;
}

void mouse_read_motion(int16_t& h, int16_t& v) {
    host().poll(Host::Poll::Mouse);
    MouseDriver& d = driver();
    h = take16(d.mickeys_h);
    v = take16(d.mickeys_v);
}

void mouse_set_mickey_ratio(int h, int v) {
    driver().ratio_h = h;
    driver().ratio_v = v;
}

void mouse_get_mickey_ratio(int& h, int& v) {
    h = driver().ratio_h;
    v = driver().ratio_v;
}

void mouse_set_sensitivity(int h, int v, int threshold) {
    driver().sens_h = h;
    driver().sens_v = v;
    driver().threshold = threshold;
}

void mouse_get_sensitivity(int& h, int& v, int& threshold) {
    h = driver().sens_h;
    v = driver().sens_v;
    threshold = driver().threshold;
}

// Three mickeys per pixel whatever the ratio and sensitivity: the system divides by three,
// so its pointer lands where the host pointer is.
void mouse_host_motion(int dx_pixels, int dy_pixels) {
    MouseDriver& d = driver();
    // Ten pixels to the right add 30 mickeys.
    d.mickeys_h += 3L * dx_pixels;
    d.mickeys_v += 3L * dy_pixels;
    // The position stops at the range's edge while the mickeys keep counting.
    d.x = std::clamp(d.x + dx_pixels, d.min_x, d.max_x);
    d.y = std::clamp(d.y + dy_pixels, d.min_y, d.max_y);
}

void mouse_host_buttons(int buttons) {
    driver().buttons = buttons;
}

// Raw counts are added unchanged, and the position does not move.
void mouse_host_mickeys(int h, int v) {
    driver().mickeys_h += h;
    driver().mickeys_v += v;
}

}  // namespace platform
