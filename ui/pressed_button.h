// The pressed look of a button while its command works, and the released look after.
#pragma once

#include <utility>

#include "screen/pointer.h"

namespace ui {

// Where a button is and where its pressed picture comes from in sheet 1. Overlays (the command
// grid's and the dialogs' frames) are drawn keyed; dedicated pressed pictures opaque.
struct ButtonArt {
    int x, y, w, h;            // the button on the screen; its released look is sheet 1 there
    int pressed_x, pressed_y;  // the pressed picture in sheet 1
    bool keyed;
};

// A button of the 5x5 command grid by column and row (0-based).
ButtonArt command_button(int column, int row);
// A 69x25 dialog button at (x,y): the keyed frame; its released look is the dialog's own.
ButtonArt dialog_button(int x, int y);

void draw_pressed(const ButtonArt& b);
void draw_released(const ButtonArt& b);

// Pressed look, the work, the wait for the release, then the released look.
template <class Work>
void run_pressed(const ButtonArt& b, Work&& work) {
    screen::hide_pointer();
    draw_pressed(b);
    std::forward<Work>(work)();
    screen::wait_release();
    screen::hide_pointer();
    draw_released(b);
}

}  // namespace ui
