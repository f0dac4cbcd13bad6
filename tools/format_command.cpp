// FORMAT: the format dialog (drive, four options, label), then the FORMAT program through the
// command interpreter in text mode.
#include <string>

#include "config/settings.h"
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
#include "tools/disk_commands.h"
#include "ui/modal_loop.h"
#include "ui/pressed_button.h"
#include "ui/program_hand_over.h"
#include "ui/status_line.h"
#include "ui/text_editors.h"
#include "ui/work_buffer.h"

namespace tools {
namespace {

namespace place = skin::place;
namespace col = skin::col;

// Hot-region ids; QUICK through BAD_CLUSTERS must stay consecutive and in this order, because the
// preset loop in choose and box_of both count on id - QUICK.
enum {
    UP = 1,
    DOWN = 2,
    QUICK = 3,
    SYSTEM = 4,
    UNCONDITIONAL = 5,
    BAD_CLUSTERS = 6,
    CANCEL = 7,
    FORMAT = 8
};
const ui::HotRegion TABLE[] = {
    ui::region(UP, place::FORMAT_UP),
    ui::region(DOWN, place::FORMAT_DOWN),
    ui::region(QUICK, place::FORMAT_QUICK),
    ui::region(SYSTEM, place::FORMAT_SYSTEM),
    ui::region(UNCONDITIONAL, place::FORMAT_UNCONDITIONAL),
    ui::region(BAD_CLUSTERS, place::FORMAT_BAD_CLUSTERS),
    ui::region(CANCEL, place::FORMAT_CANCEL),
    ui::region(FORMAT, place::FORMAT_GO),
    ui::END_RECORD,
};

// Any id that is not QUICK, SYSTEM or UNCONDITIONAL lands on check_bad_clusters, so callers pass
// only the four option ids.
bool& flag_of(FormatChoice& c, int id) {
    switch (id) {
        case QUICK:
            return c.quick;
        case SYSTEM:
            return c.system;
        case UNCONDITIONAL:
            return c.unconditional;
        default:
            return c.check_bad_clusters;
    }
}
// The array index is id - QUICK, for example SYSTEM (4) gives boxes[1]; this holds only for ids 3
// to 6.
const skin::Rect& box_of(int id) {
    static const skin::Rect* boxes[] = {&place::FORMAT_QUICK, &place::FORMAT_SYSTEM,
                                        &place::FORMAT_UNCONDITIONAL, &place::FORMAT_BAD_CLUSTERS};
    return *boxes[id - QUICK];
}

// check_shape 2 draws TICK and any other value CROSS; clearing a box paints it black.
void draw_box(int id, bool ticked) {
    screen::hide_pointer();
    if (ticked)
        screen::draw_sheet_rect(
            screen::sheet1,
            config::current().settings.check_shape == 2 ? skin::s1::TICK : skin::s1::CROSS,
            box_of(id));
    else
        screen::fill_rect(box_of(id), col::BLACK);
}

// The field is blacked out first so that a shortened label leaves no old characters behind; the
// caret code is drawn after the text.
void draw_label(const std::string& label) {
    screen::hide_pointer();
    screen::fill_rect(place::FORMAT_LABEL_FIELD, col::BLACK);
    std::string text = screen::font_codes(label) + static_cast<char>(screen::CARET_CODE);
    screen::draw_text(place::FORMAT_LABEL_TEXT.x, place::FORMAT_LABEL_TEXT.y, text.c_str(),
                      col::STATUS_TEXT, col::BLACK);
}

void draw_drive(char letter) {
    screen::hide_pointer();
    // The letter, a colon and a terminating zero, for example "C:".
    const char text[3] = {letter, ':', 0};
    screen::draw_text(place::FORMAT_DRIVE_LETTER.x, place::FORMAT_DRIVE_LETTER.y, text,
                      col::STATUS_TEXT, col::BLACK);
}

// An arrow held down: its pressed picture, the next drive, then its own picture again.
void press_arrow(const skin::Rect& pressed, const skin::Rect& released, const skin::Rect& at,
                 char letter) {
    screen::hide_pointer();
    // The new letter is drawn while the arrow still shows pressed, before waiting for the button
    // to be let go.
    screen::draw_sheet_rect(screen::sheet1, pressed, at);
    draw_drive(letter);
    screen::wait_release();
    screen::hide_pointer();
    screen::draw_sheet_rect(screen::sheet1, released, at);
}

// The dialog over the saved screen; true when Format was clicked.
bool choose(FormatChoice& c) {
    // index tracks the position of c.drive in drive_letters; only the arrows move it.
    const std::string& letters = panels::drive_letters;
    size_t index = 0;
    // The drive starts at the first listed letter on each opening; with no letters it is 'A' and
    // the arrows cannot move.
    c.drive = letters.empty() ? 'A' : letters[0];
    // Options preset from the settings get their marks drawn before the loop; unset boxes stay as
    // the dialog picture drew them.
    for (int id = QUICK; id <= BAD_CLUSTERS; ++id)
        if (flag_of(c, id)) draw_box(id, true);
    draw_label(c.label);
    draw_drive(c.drive);
    ui::LabelEditor label;
    // Keyboard handler: -1 keeps the loop going and Escape returns CANCEL; every other ordinary
    // key goes to the label editor and the field is redrawn.
    auto keys = [&] {
        if (!platform::key_waiting()) return -1;
        int key = platform::read_key_byte();
        if (key == platform::KEY_ESC) return int(CANCEL);
        // 0 and 0xE0 start an extended key; swallowing its second byte keeps arrow and function
        // keys out of the label.
        if (key == 0 || key == 0xE0) {
            platform::read_key_byte();  // a special key's scan code is no character
            return -1;
        }
        label.key(key);
        draw_label(label.text);
        return -1;
    };
    int answer = ui::modal_loop(TABLE, keys, [&](const ui::DialogPass& pass) {
        // A right click (buttons == 2) anywhere cancels and shows Cancel pressed; only buttons ==
        // 1 goes on to hit testing.
        if (pass.buttons == 2) {
            ui::hold_pressed(ui::dialog_button(place::FORMAT_CANCEL));
            return int(CANCEL);
        }
        if (pass.buttons != 1) return -1;
        switch (pass.hit) {
            case UP:
                // UP steps to the next letter and stops at the last, DOWN steps back and stops at
                // the first; with letters "ACD" at index 1 (C), UP gives D and DOWN gives A.
                if (index + 1 < letters.size()) {
                    c.drive = letters[++index];
                    press_arrow(skin::s1::SMALL_UP_PRESSED, skin::s1::SMALL_UP,
                                place::FORMAT_UP_DRAWN, c.drive);
                }
                return -1;
            case DOWN:
                if (index > 0) {
                    c.drive = letters[--index];
                    press_arrow(skin::s1::SMALL_DOWN_PRESSED, skin::s1::SMALL_DOWN,
                                place::FORMAT_DOWN, c.drive);
                }
                return -1;
            case QUICK:
            case SYSTEM:
            case UNCONDITIONAL:
            case BAD_CLUSTERS: {
                bool& flag = flag_of(c, pass.hit);
                flag = !flag;
                draw_box(pass.hit, flag);
                // Waiting for the release keeps one click to one toggle.
                screen::wait_release();
                return -1;
            }
            case CANCEL:
                ui::hold_pressed(ui::dialog_button(place::FORMAT_CANCEL));
                return int(CANCEL);
            case FORMAT:
                // Format shows its pressed picture until the button is let go, then its normal
                // one, before the dialog returns.
                screen::hide_pointer();
                screen::draw_sheet_rect(screen::sheet2, skin::s2::FORMAT_PRESSED, place::FORMAT_GO);
                screen::wait_release();
                screen::hide_pointer();
                screen::draw_sheet_rect(screen::sheet2, skin::s2::FORMAT_BUTTON, place::FORMAT_GO);
                return int(FORMAT);
            default:
                return -1;
        }
    });
    // The typed label is copied back whether Format or Cancel ended the dialog; only the Format
    // path goes on to use it.
    c.label = label.text;
    return answer == FORMAT;
}

// The saved screen back, in the mode that is still set.
void put_back_screen() {
    // Used on the exits that never enter text mode; after a FORMAT run, restore_screen brings the
    // screen back instead.
    screen::hide_pointer();
    screen::put_image(ui::work_buffer.data(), 0, 0, screen::SCREEN_W, screen::SCREEN_H,
                      screen::SCREEN_W);
}

// Text mode: the warning of a DOS whose own format program may hang, and the program.
void run_format(const std::string& line) {
    ui::enter_text_mode();
    platform::console_write("Press <CTRL>+<BREAK> to abort!\n\n");
    const int version = platform::dos_version();
    bool go_on = true;
    // A DOS version above 6 asks first: y or Y goes on, and any other key skips the FORMAT run, an
    // extended key having its second byte read off.
    if (version > 6) {
        platform::console_write("WARNING! You are using MS-DOS version " + std::to_string(version) +
                                ".x\n");
        platform::console_write("Windows own FORMAT command may hang Your computer!!!\n");
        platform::console_write("Do You want to continue (y/n)?\n");
        int key = platform::read_key_byte();
        if (key == 0) platform::read_key_byte();
        go_on = key == 'y' || key == 'Y';
    }
    if (go_on) platform::dos_command(line.c_str());
    // The screen is restored whether or not FORMAT ran.
    ui::restore_screen();
}

}  // namespace

// Switches come in the fixed order /q /s /u /c, then /v: only for a non-empty label; for example
// program FORMAT.COM, drive B, quick and label DATA give "FORMAT.COM B: /q /v:DATA".
std::string format_command_line(const std::string& program, const FormatChoice& c) {
    std::string line = program + " " + c.drive + ":";
    if (c.quick) line += " /q";
    if (c.system) line += " /s";
    if (c.unconditional) line += " /u";
    if (c.check_bad_clusters) line += " /c";
    if (!c.label.empty()) line += " /v:" + c.label;
    return line;
}

void format_command(const ui::ButtonArt& button) {
    // The screen is saved before the button and dialog are drawn over it, so both exits that skip
    // FORMAT can put it back.
    ui::save_screen();
    ui::draw_pressed(button);
    screen::draw_sheet_rect(screen::sheet2, skin::s2::FORMAT_DIALOG, place::FORMAT_DIALOG);
    screen::wait_release();
    // The four options start from the configured defaults; the label starts empty each time.
    const config::Settings& s = config::current().settings;
    FormatChoice choice;
    choice.quick = s.quick;
    choice.system = s.system;
    choice.unconditional = s.unconditional;
    choice.check_bad_clusters = s.check_bad_clusters;
    if (!choose(choice)) {
        put_back_screen();
        return;
    }
    const config::Helper& program = config::current().helpers.FORMAT;
    // The program is looked for only once Format was chosen, and its message is shown after the
    // saved screen is back.
    if (!config::file_exists(program)) {
        put_back_screen();
        ui::status_message("Can't run specified FORMAT command. Edit options.");
        return;
    }
    run_format(format_command_line(*program, choice));
    // What the panels showed of the drive may be gone.
    const int p = panels::active_panel, q = panels::other_panel(p);
    auto on_drive = [&](int n) {
        const std::string& path = panels::panel[n].path;
        return !path.empty() && path[0] == choice.drive;
    };
    if (on_drive(q)) panels::reload_other_panel();
    if (on_drive(p)) panels::reload_active_panel();
    ui::restart_idle_count();
}

}  // namespace tools
