#include "core/main_screen.h"

#include "screen/display.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/skin_sheet.h"

namespace core {

void draw_main_screen() {
    screen::set_display_mode();
    screen::upload_palette(screen::palette.data());
    screen::show_full_sheet(screen::sheet1.data());
    // The sprites in these areas of sheet 1 are never part of the screen.
    screen::fill_rect(50, 357, 112, 24, 32);
    screen::fill_rect(204, 357, 99, 24, 32);
    screen::fill_rect(2, 49, 292, 306, 21);
    screen::fill_rect(337, 49, 292, 306, 21);
    screen::reset_pointer();
}

}  // namespace core
