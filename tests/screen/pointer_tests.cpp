/*
 * Tests how screen::poll_mouse turns motion from the simulated mouse into the clamped position in
 * screen::pointer. Also tests how draw_pointer and hide_pointer save and restore the screen under
 * a 16x16 pointer sprite taken from sheet 1.
 */
#include "platform/mouse.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen_fixture.h"

namespace {

using Pointer = ScreenFixture;

TEST_F(Pointer, MickeysTruncateAndPositionsClamp) {
    platform::mouse_reset();
    screen::pointer.mouse_x = screen::pointer.mouse_y = 100;
    struct Step {
        int mickeys_x, mickeys_y;
        int x, y;
    } steps[] = {
        {1, 2, 100, 100},       {3, 5, 101, 101},   {-2, -2, 101, 101},   {-5, 0, 100, 101},
        {3000, 3000, 639, 479}, {-3, -3, 638, 478}, {-9000, -9000, 0, 0},
    };
    int16_t drain_h, drain_v;
    // Reading the motion once drains whatever is pending after the reset, so each step moves by
    // its own mickeys alone.
    platform::mouse_read_motion(drain_h, drain_v);
    for (const auto& s : steps) {
        platform::mouse_host_mickeys(s.mickeys_x, s.mickeys_y);
        screen::poll_mouse();
        EXPECT_EQ(screen::pointer.mouse_x, s.x) << s.mickeys_x;
        EXPECT_EQ(screen::pointer.mouse_y, s.y) << s.mickeys_y;
    }
}

TEST_F(Pointer, HostPixelsMoveThePointerExactly) {
    platform::mouse_reset();
    int16_t h, v;
    platform::mouse_read_motion(h, v);
    screen::pointer.mouse_x = screen::pointer.mouse_y = 0;
    // Host motion in pixels moves the pointer by exactly that much, from (0,0) to (123,45).
    platform::mouse_host_motion(123, 45);
    platform::mouse_host_buttons(1);
    screen::poll_mouse();
    EXPECT_EQ(screen::pointer.mouse_x, 123);
    EXPECT_EQ(screen::pointer.mouse_y, 45);
    EXPECT_EQ(screen::pointer.mouse_buttons, 1);
    platform::mouse_host_buttons(0);
}

TEST_F(Pointer, PointerNearTheEdgeIsSavedAndRestoredClipped) {
    // A pointer sprite of colour 9 everywhere.
    for (int y = 72; y < 88; ++y)
        for (int x = 105; x < 121; ++x) screen::sheet1[y * 640 + x] = 9;
    screen::fill_rect(600, 100, 40, 40, 3);
    screen::pointer.pointer_hidden = 1;
    screen::pointer.mouse_x = 630;
    screen::pointer.mouse_y = 110;
    screen::draw_pointer();
    EXPECT_EQ(pixel(630, 110), 9);
    // The sprite spans columns 630 to 645, so only columns 630 to 639 are drawn.
    EXPECT_EQ(pixel(639, 125), 9);
    EXPECT_EQ(pixel(629, 110), 3);
    screen::hide_pointer();
    EXPECT_EQ(pixel(630, 110), 3);
    EXPECT_EQ(pixel(639, 125), 3);
    // hide_pointer leaves pointer_hidden at the 1 set before drawing.
    EXPECT_EQ(screen::pointer.pointer_hidden, 1);
}

}  // namespace
