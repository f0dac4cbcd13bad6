/*
 * Draws a button's pressed and released pictures over its place on the screen.
 */
#include "ui/pressed_button.h"

#include "screen/display.h"
#include "screen/drawing.h"

namespace ui {

void draw_pressed(const ButtonArt& b) {
    // The pressed picture is read from its sheet with the screen's pitch; keyed drawing is used
    // for overlays that only cover part of the button.
    const uint8_t* art = screen::sheet_at(*b.pressed_sheet, b.pressed.x, b.pressed.y);
    if (b.keyed)
        screen::put_image_keyed(art, b.at.x, b.at.y, b.at.w, b.at.h);
    else
        screen::put_image(art, b.at.x, b.at.y, b.at.w, b.at.h, screen::SCREEN_W);
}

void draw_released(const ButtonArt& b) {
    // With no released picture given, sheet 1 is read at the button's own position.
    skin::Point from = b.released.x < 0 ? skin::Point{b.at.x, b.at.y} : b.released;
    screen::put_image(screen::sheet_at(screen::sheet1, from.x, from.y), b.at.x, b.at.y, b.at.w,
                      b.at.h, screen::SCREEN_W);
}

}  // namespace ui
