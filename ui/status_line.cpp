/*
 * Writes messages on the status line and keeps the idle count that the main loop uses to age them;
 * a message wipes the line, writes the text at column 23 and restarts the count.
 */
#include "ui/status_line.h"

#include <limits>

#include "platform/bios.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/text.h"

namespace ui {
namespace {

constexpr int TEXT_X = 23, TEXT_Y = 3;
constexpr uint8_t FACE = skin::col::FACE, TEXT_COLOUR = skin::col::STATUS_TEXT;

// Shared by count_idle_pass, restart_idle_count, status_message and idle_passes.
int idle_count = 0;

}  // namespace

void wipe_status_line() {
    screen::hide_pointer();
    screen::fill_rect(skin::place::STATUS_LINE, FACE);
}

void status_text(const char* text) {
    status_text_at(TEXT_X, text);
}

void status_text_at(int x, const char* text) {
    screen::hide_pointer();
    screen::draw_text(x, TEXT_Y, screen::font_codes(text).c_str(), TEXT_COLOUR, FACE);
}

int idle_passes() {
    return idle_count;
}

void restart_idle_count() {
    idle_count = 0;
}

int count_idle_pass() {
    // Saturates at the largest int instead of wrapping to a negative count.
    if (idle_count < std::numeric_limits<int>::max()) ++idle_count;
    return idle_count;
}

bool escape_pressed() {
    // Reads a key only when one is waiting; with none, nothing is consumed and the answer is
    // false.
    return platform::key_waiting() && platform::read_key_byte() == platform::KEY_ESC;
}

void status_message(const char* text) {
    wipe_status_line();
    status_text(text);
    idle_count = 0;
}

}  // namespace ui
