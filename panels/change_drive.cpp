#include "panels/change_drive.h"

#include <cctype>
#include <string>

#include "panels/drives.h"
#include "panels/panel_display.h"
#include "panels/panel_state.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "screen/display.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/skin_sheet.h"
#include "screen/text.h"
#include "ui/modal_loop.h"
#include "ui/pressed_button.h"
#include "ui/work_buffer.h"

namespace panels {
namespace {

enum { OK = 1, CANCEL = 2, UP = 3, DOWN = 4 };
const ui::HotRegion DIALOG[] = {{OK, 207, 207, 69, 25},
                                {CANCEL, 207, 236, 69, 25},
                                {UP, 281, 208, 23, 17},
                                {DOWN, 281, 244, 23, 17},
                                {ui::END_OF_TABLE, 0, 0, 0, 0}};
const ui::HotRegion ERROR_BOX[] = {{OK, 217, 223, 69, 25}, {ui::END_OF_TABLE, 0, 0, 0, 0}};

void show_drive(char letter) {
    read_volume_label(letter);
    std::string text = std::string(1, letter) + ":" + volume_label;
    screen::hide_pointer();
    screen::fill_rect(285, 229, 136, 12, 0);
    screen::draw_text(285, 229, screen::font_codes(text).c_str(), 47, 0);
}

void show_dialog(char letter) {
    screen::hide_pointer();
    screen::draw_sheet_rect(screen::sheet1, 339, 284, 240, 69, 200, 200);
    show_drive(letter);
}

// "No disk in drive!" for floppies, "Drive not ready!" otherwise; Ok makes the start drive
// current again.
void error_box(int result, char start) {
    // Kept behind the whole-screen backup, which the dialog still needs.
    ui::SavedRect saved = ui::save_rect(210, 215, 220, 39, screen::SCREEN_BYTES);
    screen::draw_sheet_rect(screen::sheet1, 338, 152, 220, 39, 210, 215);
    if (result == DRIVE_NO_DISK) screen::draw_sheet_rect(screen::sheet1, 5, 235, 93, 12, 307, 229);
    else screen::draw_sheet_rect(screen::sheet1, 5, 248, 92, 15, 307, 229);
    ui::modal_loop(ERROR_BOX, [](const ui::DialogPass& pass) {
        return pass.hit == OK && pass.buttons != 0 ? 1 : -1;
    });
    screen::hide_pointer();
    ui::draw_pressed(ui::dialog_button(217, 222));
    screen::wait_release();
    ui::restore_rect(saved);
    check_drive(start);
}

// Tries the drive; true when the active panel now shows it.
bool choose(char letter, char start) {
    int r = check_drive(letter);
    if (r == DRIVE_READY) {
        platform::dos_get_current_dir(letter, panel[active_panel].path);
        return true;
    }
    error_box(r, start);
    return false;
}

}  // namespace

void change_drive_dialog(int variant) {
    char start = cur_drive;
    size_t at = drive_letters.find(cur_drive);
    int p = at == std::string::npos ? 0 : static_cast<int>(at);
    int last = static_cast<int>(drive_letters.size()) - 1;
    ui::save_screen();
    if (variant == 2) screen::put_image_keyed(screen::sheet_at(screen::sheet1, 7, 96), 0, 384, 127, 18);
    else screen::draw_sheet_rect(screen::sheet1, 596, 295, 30, 57, 305, 326);
    show_dialog(drive_letters[p]);
    screen::wait_release();

    for (;;) {
        ui::DialogPass pass = ui::dialog_pass(DIALOG);
        if (platform::key_waiting()) {
            int key = std::toupper(platform::read_key_byte());
            if (key > 0 && drive_letters.find(static_cast<char>(key)) != std::string::npos) {
                if (choose(static_cast<char>(key), start)) break;
                show_dialog(drive_letters[p]);
                continue;
            }
        }
        if (pass.buttons == 1 && pass.hit == OK) {
            screen::hide_pointer();
            ui::draw_pressed(ui::dialog_button(207, 207));
            screen::wait_release();
            if (choose(drive_letters[p], start)) break;
            show_dialog(drive_letters[p]);
        } else if (pass.buttons == 1 && (pass.hit == DOWN || pass.hit == UP)) {
            bool down = pass.hit == DOWN;
            if (down ? p == 0 : p == last) continue;
            ui::ButtonArt arrow{281, down ? 244 : 208, 23, 17, 140, down ? 116 : 97, false};
            screen::hide_pointer();
            ui::draw_pressed(arrow);
            p += down ? -1 : 1;
            show_drive(drive_letters[p]);
            screen::wait_release();
            screen::hide_pointer();
            screen::draw_sheet_rect(screen::sheet1, 420, down ? 328 : 292, 23, 17, arrow.x, arrow.y);
        } else if (pass.buttons == 1 && pass.hit == CANCEL) {
            screen::hide_pointer();
            ui::draw_pressed(ui::dialog_button(207, 236));
            screen::wait_release();
            break;
        } else if ((pass.buttons == 1 && pass.hit == 0) || pass.buttons == 2) {
            break;
        }
    }
    screen::hide_pointer();
    screen::put_image(ui::work_buffer.data(), 0, 0, screen::SCREEN_W, screen::SCREEN_H, screen::SCREEN_W);
    load_panel(active_panel);
}

}  // namespace panels
