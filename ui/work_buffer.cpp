/*
 * Allocates the shared work buffer and copies the whole screen into it and back; restore_screen
 * sets the display mode and uploads the palette before the image is put back.
 */
#include "ui/work_buffer.h"

#include <new>

#include "screen/display.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/skin_sheet.h"

namespace ui {

bool allocate_work_buffer() {
    try {
        work_buffer.assign(WORK_BUFFER_BYTES, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void save_screen() {
    // The pointer is hidden first so that it is not part of the saved image.
    screen::hide_pointer();
    screen::get_image(work_buffer.data(), 0, 0, screen::SCREEN_W, screen::SCREEN_H);
}

void restore_screen() {
    screen::set_display_mode();
    screen::upload_palette(screen::palette.data());
    screen::put_image(work_buffer.data(), 0, 0, screen::SCREEN_W, screen::SCREEN_H,
                      screen::SCREEN_W);
}

}  // namespace ui
