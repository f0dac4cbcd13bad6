#include "ui/status_line.h"

#include <limits>

#include "platform/bios.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/text.h"

namespace ui {
namespace {

constexpr int LINE_X = 18, LINE_Y = 1, LINE_W = 575, LINE_H = 15;
constexpr int TEXT_X = 23, TEXT_Y = 3;
constexpr uint8_t FACE = 32, TEXT_COLOUR = 47;

int idle_count = 0;

}  // namespace

void wipe_status_line() {
    screen::hide_pointer();
    screen::fill_rect(LINE_X, LINE_Y, LINE_W, LINE_H, FACE);
}

void status_text(const char* text) { status_text_at(TEXT_X, text); }

void status_text_at(int x, const char* text) {
    screen::hide_pointer();
    screen::draw_text(x, TEXT_Y, screen::font_codes(text).c_str(), TEXT_COLOUR, FACE);
}

int idle_passes() { return idle_count; }

void restart_idle_count() { idle_count = 0; }

int count_idle_pass() {
    if (idle_count < std::numeric_limits<int>::max()) ++idle_count;
    return idle_count;
}

bool escape_pressed() { return platform::key_waiting() && platform::read_key_byte() == 27; }

void status_message(const char* text) {
    wipe_status_line();
    status_text(text);
    idle_count = 0;
}

}  // namespace ui
