#include "core/main_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/settings.h"
#include "platform/bios.h"
#include "platform/dpmi.h"
#include "platform/lfn.h"
#include "platform/utf8.h"
#include "panels/panel_state.h"
#include "screen/display.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/skin_sheet.h"
#include "ui/status_line.h"
#include "ui/work_buffer.h"

namespace core {
namespace {

constexpr int ABOUT_X = 196, ABOUT_Y = 142, ABOUT_W = 248, ABOUT_H = 180;

bool long_names_on() { return config::current().settings.win_long_names == 1; }

// One pass of a modal wait: follow the pointer for a frame.
void track_pointer() {
    screen::poll_mouse();
    screen::wait_retrace();
    screen::draw_pointer();
}

}  // namespace

void show_welcome_line() {
    ui::status_text(long_names_on()
                        ? "Welcome to Kestrel Manager v1.1!                       Run mode: Win95"
                        : "Welcome to Kestrel Manager v1.1!                      Run mode: MS-Dos");
}

void show_ready_line() {
    ui::status_text(long_names_on()
                        ? "Status: Ready                                          Run mode: Win95"
                        : "Status: Ready                                         Run mode: MS-Dos");
}

void about_box() {
    screen::hide_pointer();
    screen::get_image(ui::work_buffer.data(), ABOUT_X, ABOUT_Y, ABOUT_W, ABOUT_H);
    screen::draw_sheet_rect(screen::sheet1, 6, 77, 46, 17, 594, 0);
    screen::put_image(screen::sheet_at(screen::sheet2, 392, 0), ABOUT_X, ABOUT_Y, ABOUT_W, ABOUT_H,
                      screen::SCREEN_W);
    screen::wait_release();
    for (;;) {
        track_pointer();
        if (platform::key_waiting()) {
            platform::read_key_byte();
            break;
        }
        if (screen::pointer.mouse_buttons != 0) break;
    }
    screen::hide_pointer();
    screen::put_image(ui::work_buffer.data(), ABOUT_X, ABOUT_Y, ABOUT_W, ABOUT_H, ABOUT_W);
    screen::draw_sheet_rect(screen::sheet1, 594, 0, 46, 17, 594, 0);
    screen::wait_release();
}

void show_free_memory() {
    std::string text = "Memory free: " + std::to_string(platform::dpmi_largest_free_block()) + " bytes";
    ui::status_message(text.c_str());
}

void show_long_name() {
    static std::string shown_last;
    if (!long_names_on()) return;
    panels::PanelState& s = panels::panel[panels::active_panel];
    int row = std::max(0, screen::pointer.mouse_y - 52) / 12;
    std::string text(s.at(s.top + row).row_text(), 36);
    text = text.substr(0, std::min<size_t>(39, text.find('\0')));
    size_t end = text.find_last_not_of(' ');
    if (end == std::string::npos || end < 30 || text[0] == '.') return;   // an empty slot, "." or ".."
    std::string short_name = text.substr(0, text.find(' '));
    char long_name[261] = {}, alias[15] = {};
    int handle = platform::lfn_find_names(short_name.c_str(), long_name, alias);
    if (handle < 0) return;
    platform::lfn_find_close(handle);
    if (shown_last == long_name && ui::idle_passes() <= 2) return;
    shown_last = long_name;
    std::string name = long_name;
    if (platform::utf8_length(name) > 60) name = platform::utf8_substr(name, 0, 55) + "...";
    std::string line = "File name: " + name;
    screen::wait_retrace();
    ui::wipe_status_line();
    ui::status_text(line.c_str());
}

void exit_command() {
    screen::hide_pointer();
    screen::put_image_keyed(screen::sheet_at(screen::sheet1, 7, 96), 0, 460, 127, 18);
}

}  // namespace core
