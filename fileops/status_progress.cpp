/*
 * Draws a copy's percentage on the status line, at the column worked out from the file's name, and
 * answers the engine's stop question with the ESC state.
 */
#include "fileops/status_progress.h"

#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/text.h"
#include "skin/layout.h"
#include "ui/status_line.h"

namespace fileops {

void StatusProgress::show(int64_t pos, int64_t size) {
    // The float ratio is truncated: pos 512 of size 2048 gives 25.
    int percent = static_cast<int>(100.0f * static_cast<float>(pos) / static_cast<float>(size));
    std::string text = std::to_string(percent) + "%  ";
    screen::hide_pointer();
    screen::fill_rect(x_, 1, 140, 15, skin::col::FACE);
    screen::draw_text(x_, 3, text.c_str(), skin::col::STATUS_TEXT, skin::col::FACE);
}

bool StatusProgress::stop_requested() {
    return ui::escape_pressed();
}

}  // namespace fileops
