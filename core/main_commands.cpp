/*
 * Holds the small commands the main loop runs itself: the two run-mode status lines, the about
 * box, the free-memory message and the long-name readout. The win_long_names setting, read through
 * long_names_on, picks the run mode each line shows. It also decides whether long names are looked
 * up at all. The about box saves the screen under it in the shared work buffer and restores it on
 * close, so nothing else may write that buffer while the box is open.
 */
#include "core/main_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/settings.h"
#include "panels/panel_state.h"
#include "platform/bios.h"
#include "platform/dpmi.h"
#include "platform/lfn.h"
#include "platform/utf8.h"
#include "screen/display.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/skin_sheet.h"
#include "ui/modal_loop.h"
#include "ui/pressed_button.h"
#include "ui/status_line.h"
#include "ui/work_buffer.h"

namespace core {
namespace {

constexpr skin::Rect BOX = skin::place::ABOUT_BOX;

// Only the setting value 1 counts as on; every other value is 8.3 mode.
bool long_names_on() {
    return config::current().settings.win_long_names == 1;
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

void about_box(const ui::ButtonArt& button) {
    screen::hide_pointer();
    // The area is saved before anything is drawn over it; put_image below copies it back with
    // BOX.w as the row pitch.
    screen::get_image(ui::work_buffer.data(), BOX.x, BOX.y, BOX.w, BOX.h);
    ui::draw_pressed(button);
    screen::draw_sheet_rect(screen::sheet2, skin::s2::ABOUT, BOX);
    screen::wait_release();
    // Any key or any click closes it.
    ui::modal_loop(ui::NO_REGIONS, [](const ui::DialogPass& pass) {
        if (platform::key_waiting()) {
            platform::read_key_byte();
            return 0;
        }
        // A click returns 0 and no click returns -1, so a key or a button press ends the box, as
        // the comment above says.
        return pass.buttons != 0 ? 0 : -1;
    });
    screen::hide_pointer();
    screen::put_image(ui::work_buffer.data(), BOX.x, BOX.y, BOX.w, BOX.h, BOX.w);
    ui::draw_released(button);
    screen::wait_release();
}

void show_free_memory() {
    std::string text =
        "Memory free: " + std::to_string(platform::dpmi_largest_free_block()) + " bytes";
    ui::status_message(text.c_str());
}

void show_long_name() {
    static std::string shown_last;
    if (!long_names_on()) return;
    panels::PanelState& s = panels::panel[panels::active_panel];
    // Rows are 12 pixels tall from y = 52: mouse_y 76 gives row 2, and any y above 52 clamps to
    // row 0.
    int row = std::max(0, screen::pointer.mouse_y - 52) / 12;
    std::string text(s.at(s.top + row).row_text(), 36);
    text = text.substr(0, std::min<size_t>(39, text.find('\0')));
    size_t end = text.find_last_not_of(' ');
    // A row whose last non-blank character lies before column 30 is treated as holding no entry,
    // and a leading dot marks "." or "..".
    if (end == std::string::npos || end < 30 || text[0] == '.')
        return;  // an empty slot, "." or ".."
    std::string short_name = text.substr(0, text.find(' '));
    char long_name[261] = {}, alias[15] = {};
    int handle = platform::lfn_find_names(short_name.c_str(), long_name, alias);
    if (handle < 0) return;
    platform::lfn_find_close(handle);
    // The same name is drawn again only after more than two idle passes, counted since the idle
    // count was last restarted.
    if (shown_last == long_name && ui::idle_passes() <= 2) return;
    shown_last = long_name;
    std::string name = long_name;
    // The limit counts UTF-8 characters: a 70-character name becomes its first 55 characters plus
    // "...", 58 in all.
    if (platform::utf8_length(name) > 60) name = platform::utf8_substr(name, 0, 55) + "...";
    std::string line = "File name: " + name;
    screen::wait_retrace();
    ui::wipe_status_line();
    ui::status_text(line.c_str());
}

void exit_command(const ui::ButtonArt& button) {
    screen::hide_pointer();
    ui::draw_pressed(button);
}

}  // namespace core
