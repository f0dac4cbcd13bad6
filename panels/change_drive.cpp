/*
 * Shows the CHANGE DRIVE dialog over a saved copy of the screen and lets the user step through
 * drive_letters with the arrows, or type a drive letter, until a drive is chosen or the dialog is
 * dismissed. A chosen drive is tried with check_drive. When it is ready, the active panel's path
 * becomes that drive's DOS current directory. When it is not, an error box appears and the
 * starting drive is checked again. Whatever the outcome, the screen is then put back from
 * work_buffer and the active panel is reloaded.
 */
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

using namespace skin::place;

// Hit codes of the dialog's regions; a pass whose hit is 0 touched none of them.
enum { OK = 1, CANCEL = 2, UP = 3, DOWN = 4 };
const ui::HotRegion DIALOG[] = {ui::region(OK, DRIVE_OK), ui::region(CANCEL, DRIVE_CANCEL),
                                ui::region(UP, DRIVE_UP), ui::region(DOWN, DRIVE_DOWN),
                                ui::END_RECORD};
const ui::HotRegion ERROR_BOX[] = {ui::region(OK, DRIVE_ERROR_OK), ui::END_RECORD};

// The dialog's arrows: their released pictures are the dialog's own.
const ui::ButtonArt UP_ARROW{DRIVE_UP,
                             skin::s1::SMALL_UP_PRESSED,
                             false,
                             &screen::sheet1,
                             {skin::s1::SMALL_UP.x, skin::s1::SMALL_UP.y}};
const ui::ButtonArt DOWN_ARROW{DRIVE_DOWN,
                               skin::s1::SMALL_DOWN_PRESSED,
                               false,
                               &screen::sheet1,
                               {skin::s1::SMALL_DOWN.x, skin::s1::SMALL_DOWN.y}};

// Blacks out the name field before drawing, so a shorter text leaves no trace of the previous one,
// e.g. "A:" drawn after "C:WORK".
void show_drive(char letter) {
    std::string text = std::string(1, letter) + ":" + read_volume_label(letter);
    screen::hide_pointer();
    screen::fill_rect(DRIVE_NAME, skin::col::BLACK);
    screen::draw_text(DRIVE_NAME.x, DRIVE_NAME.y, screen::font_codes(text).c_str(),
                      skin::col::STATUS_TEXT, skin::col::BLACK);
}

// Repaints the whole dialog, which is needed after the error box has covered part of it.
void show_dialog(char letter) {
    screen::hide_pointer();
    screen::draw_sheet_rect(screen::sheet1, skin::s1::DRIVE_DIALOG, DRIVE_DIALOG);
    show_drive(letter);
}

// "No disk in drive!" for floppies, "Drive not ready!" otherwise; Ok makes the start drive
// current again.
void error_box(DriveCheck result, char start) {
    // Kept behind the whole-screen backup, which the dialog still needs.
    ui::SavedRect saved = ui::save_rect(DRIVE_ERROR, screen::SCREEN_BYTES);
    screen::draw_sheet_rect(screen::sheet1, skin::s1::MESSAGE_BOX, DRIVE_ERROR);
    screen::draw_sheet_rect(screen::sheet1,
                            result == DRIVE_NO_DISK ? skin::s1::NO_DISK : skin::s1::NOT_READY,
                            DRIVE_ERROR_TEXT);
    // The box stays until OK is clicked with a button down; every other pass keeps it open.
    ui::modal_loop(ERROR_BOX, [](const ui::DialogPass& pass) {
        return pass.hit == OK && pass.buttons != 0 ? 1 : -1;
    });
    ui::hold_pressed(ui::dialog_button(DRIVE_ERROR_OK_PRESSED));
    ui::restore_rect(saved);
    check_drive(start);
}

// Tries the drive; true when the active panel now shows it.
bool choose(char letter, char start) {
    DriveCheck r = check_drive(letter);
    if (r == DRIVE_READY) {
        // Only a ready drive changes the panel: its path becomes the drive's DOS current
        // directory, and load_panel shows it once the dialog closes.
        platform::dos_get_current_dir(letter, panel[active_panel].path);
        return true;
    }
    error_box(r, start);
    return false;
}

}  // namespace

void change_drive_dialog(const ui::ButtonArt& button) {
    char start = cur_drive;
    size_t at = drive_letters.find(cur_drive);
    // When the current drive is missing from drive_letters, the dialog starts at the first letter.
    int p = at == std::string::npos ? 0 : static_cast<int>(at);
    int last = static_cast<int>(drive_letters.size()) - 1;
    ui::save_screen();
    ui::draw_pressed(button);
    show_dialog(drive_letters[p]);
    screen::wait_release();

    constexpr int CLOSED = 1, OPEN = -1;
    ui::modal_loop(DIALOG, [&](const ui::DialogPass& pass) {
        if (platform::key_waiting()) {
            int key = std::toupper(platform::read_key_byte());
            // A typed letter that names a listed drive is tried at once, without moving p; on
            // failure the dialog is redrawn at the letter p still points to.
            if (key > 0 && drive_letters.find(static_cast<char>(key)) != std::string::npos) {
                if (choose(static_cast<char>(key), start)) return CLOSED;
                show_dialog(drive_letters[p]);
                return OPEN;
            }
        }
        if (pass.buttons == 1 && pass.hit == OK) {
            ui::hold_pressed(ui::dialog_button(DRIVE_OK));
            if (choose(drive_letters[p], start)) return CLOSED;
            show_dialog(drive_letters[p]);
        } else if (pass.buttons == 1 && (pass.hit == DOWN || pass.hit == UP)) {
            bool down = pass.hit == DOWN;
            // DOWN walks towards index 0 and UP towards last; at either end the click does
            // nothing.
            if (down ? p == 0 : p == last) return OPEN;
            ui::run_pressed(down ? DOWN_ARROW : UP_ARROW, [&] {
                p += down ? -1 : 1;
                show_drive(drive_letters[p]);
            });
        } else if (pass.buttons == 1 && pass.hit == CANCEL) {
            ui::hold_pressed(ui::dialog_button(DRIVE_CANCEL));
            return CLOSED;
        } else if ((pass.buttons == 1 && pass.hit == 0) || pass.buttons == 2) {
            return CLOSED;
        }
        return OPEN;
    });
    screen::hide_pointer();
    screen::put_image(ui::work_buffer.data(), 0, 0, screen::SCREEN_W, screen::SCREEN_H,
                      screen::SCREEN_W);
    load_panel(active_panel);
}

}  // namespace panels
