// The pressed look of a button while its command works, and the released look after.
#pragma once

#include <utility>

#include "screen/pointer.h"
#include "screen/skin_sheet.h"
#include "skin/layout.h"

namespace ui {

// A button on the screen and its two pictures. Overlays (the command grid's and the dialogs'
// frames) are drawn keyed; dedicated pressed pictures opaque.
struct ButtonArt {
    skin::Rect at;       // the button on the screen
    skin::Rect pressed;  // its pressed picture
    bool keyed = false;
    const screen::SkinSheet* pressed_sheet = &screen::sheet1;
    skin::Point released{-1, -1};  // its released picture in sheet 1; none: sheet 1 at `at`
};

// A button of the command grid: the keyed frame (the last column's is a pixel wider).
constexpr ButtonArt command_button(const skin::Rect& place) {
    bool last = place.w == skin::s1::PRESSED_CMD5.w;
    return {place, last ? skin::s1::PRESSED_CMD5 : skin::s1::PRESSED_CMD, true};
}
// A 69x25 dialog button: the keyed frame; its released look is the dialog's own.
constexpr ButtonArt dialog_button(const skin::Rect& place) {
    return {place, skin::s1::PRESSED_DIALOG, true};
}

void draw_pressed(const ButtonArt& b);
void draw_released(const ButtonArt& b);

// Pressed look until the button is let go; what follows redraws or closes the dialog under it.
inline void hold_pressed(const ButtonArt& b) {
    screen::hide_pointer();
    draw_pressed(b);
    screen::wait_release();
}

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
