#include "ui/pressed_button.h"

#include "screen/display.h"
#include "screen/drawing.h"
#include "screen/skin_sheet.h"

namespace ui {

ButtonArt command_button(int column, int row) {
    bool last = column == 4;
    return {128 * column, 384 + 19 * row, last ? 128 : 127, 18, 7, last ? 116 : 96, true};
}

ButtonArt dialog_button(int x, int y) { return {x, y, 69, 25, 559, 239, true}; }

void draw_pressed(const ButtonArt& b) {
    const uint8_t* art = screen::sheet_at(screen::sheet1, b.pressed_x, b.pressed_y);
    if (b.keyed) screen::put_image_keyed(art, b.x, b.y, b.w, b.h);
    else screen::put_image(art, b.x, b.y, b.w, b.h, screen::SCREEN_W);
}

void draw_released(const ButtonArt& b) {
    screen::put_image(screen::sheet_at(screen::sheet1, b.x, b.y), b.x, b.y, b.w, b.h,
                      screen::SCREEN_W);
}

}  // namespace ui
