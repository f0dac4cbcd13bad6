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
    screen::fill_rect(skin::place::LEFT_TOTALS, skin::col::FACE);
    screen::fill_rect(skin::place::LEFT_SELECTED, skin::col::FACE);
    screen::fill_rect(skin::place::LEFT_LIST, skin::col::LIST_BG);
    screen::fill_rect(skin::place::RIGHT_LIST, skin::col::LIST_BG);
    screen::reset_pointer();
}

}  // namespace core
