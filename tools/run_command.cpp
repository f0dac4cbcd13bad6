/*
 * Runs the RUN command: the pressed button, then a dialog over the screen where the user types a
 * command line, then the program started outside graphics with its arguments. run_command saves
 * the dialog's rectangle, and ask_command_line draws the dialog and runs a modal loop in which
 * keys edit the line through run_line_key and the mouse picks OK or Cancel. An accepted, non-empty
 * line is split into words: the first is the program and the rest its arguments. The screen is
 * then restored, any error goes to the status line, and the button is drawn released.
 */
#include <string>
#include <vector>

#include "platform/bios.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/skin_sheet.h"
#include "screen/text.h"
#include "skin/layout.h"
#include "tools/program_commands.h"
#include "tools/run_line.h"
#include "ui/modal_loop.h"
#include "ui/pressed_button.h"
#include "ui/program_hand_over.h"
#include "ui/status_line.h"

namespace tools {
namespace {

using skin::Rect;
namespace place = skin::place;
namespace col = skin::col;

constexpr int OK = 1, CANCEL = 2;
// The dialog's pixels are kept in work_buffer beyond the first 640*480 bytes, so the whole-screen
// save made by leave_graphics does not overwrite them before restore_rect needs them.
constexpr size_t BEHIND_SCREEN_BACKUP = 640 * 480;  // outlives the whole-screen backup
const ui::HotRegion TABLE[] = {
    {OK, place::RUN_OK.x, place::RUN_OK.y, place::RUN_OK.w, place::RUN_OK.h},
    {CANCEL, place::RUN_CANCEL.x, place::RUN_CANCEL.y, place::RUN_CANCEL.w, place::RUN_CANCEL.h},
    {ui::END_OF_TABLE, 0, 0, 0, 0}};

void draw_sheet(const Rect& from, int x, int y) {
    screen::draw_sheet_rect(screen::sheet1, from.x, from.y, from.w, from.h, x, y);
}

void draw_dialog() {
    const Rect& box = place::RUN_DIALOG;
    draw_sheet(skin::s1::ENTRY_LEFT_END, box.x, box.y);
    draw_sheet(skin::s1::ENTRY_RIGHT_END, box.right() - skin::s1::ENTRY_RIGHT_END.w, box.y);
    struct Stripe {
        int rows;
        uint8_t colour;
    };
    // Horizontal bands drawn from the top down, each the full stripe width and `rows` tall;
    // together they cover 69 rows (1+1+2+37+2+13+2+7+2+1+1).
    const Stripe stripes[] = {{1, col::DIR_TEXT},  {1, col::LIST_BG},  {2, col::LIGHT_OUT},
                              {37, col::FACE},     {2, col::DARK_OUT}, {13, col::BLACK},
                              {2, col::LIGHT_OUT}, {7, col::FACE},     {2, col::DARK_OUT},
                              {1, col::LIST_BG},   {1, col::DIR_TEXT}};
    int y = place::RUN_STRIPES.y;
    for (const Stripe& s : stripes) {
        screen::fill_rect(place::RUN_STRIPES.x, y, place::RUN_STRIPES.w, s.rows, s.colour);
        y += s.rows;
    }
    const Rect& caption = skin::s1::COMMAND_LINE;
    draw_sheet(caption, place::RUN_CAPTION.x, place::RUN_CAPTION.y);
}

void draw_field(const std::string& line) {
    const Rect& f = place::RUN_FIELD;
    screen::hide_pointer();
    screen::fill_rect(f.x, f.y, f.w, f.h, col::BLACK);
    // The caret is drawn as one extra character after the typed text, so the caret always sits at
    // the end of the line.
    std::string text = line + static_cast<char>(screen::CARET_CODE);
    screen::draw_text(f.x, f.y, text.c_str(), col::STATUS_TEXT, col::BLACK);
}

// The dialog over the screen (its rectangle already saved); true when the line was accepted.
bool ask_command_line(std::string& line) {
    draw_dialog();
    draw_field(line);
    // Called before every mouse pass; -1 keeps the loop going, and only Escape or Enter end it
    // from the keyboard.
    auto keys = [&] {
        if (!platform::key_waiting()) return -1;
        int key = platform::read_key_byte();
        if (key == 0) {
            platform::read_key_byte();  // a special key: its scan code is not a character
            return -1;
        }
        if (key == platform::KEY_ESC) return int(CANCEL);
        if (key == platform::KEY_ENTER) return int(OK);
        run_line_key(line, key);
        draw_field(line);
        return -1;
    };
    // Button state 1 over OK or Cancel shows that button pressed and ends the loop with its id;
    // state 2 anywhere cancels; anything else lets the loop run on.
    int answer = ui::modal_loop(TABLE, keys, [](const ui::DialogPass& pass) {
        if (pass.buttons == 1 && (pass.hit == OK || pass.hit == CANCEL)) {
            screen::hide_pointer();
            ui::draw_pressed(ui::dialog_button(pass.hit == OK ? place::RUN_OK : place::RUN_CANCEL));
            return pass.hit;
        }
        return pass.buttons == 2 ? int(CANCEL) : -1;
    });
    // The loop can end while a button is still down, so this waits until it is let go before
    // answering.
    screen::wait_release();
    return answer == OK;
}

}  // namespace

void run_command(const ui::ButtonArt& button) {
    screen::hide_pointer();
    ui::draw_pressed(button);
    screen::wait_release();
    screen::hide_pointer();
    ui::SavedRect dialog =
        ui::save_rect(place::RUN_DIALOG.x, place::RUN_DIALOG.y, place::RUN_DIALOG.w,
                      place::RUN_DIALOG.h, BEHIND_SCREEN_BACKUP);
    std::string line;
    const char* message = nullptr;
    // A cancelled dialog and an accepted empty line both do nothing except restore the screen.
    if (ask_command_line(line) && !line.empty()) {
        std::vector<std::string> words = split_run_line(line);
        // split_run_line always returns at least one word, so words[0] exists here; more than
        // RUN_WORDS_MAX words is refused before anything runs.
        if (words.size() > RUN_WORDS_MAX) {
            message = "Error: Too many words! A program and nine arguments at most.";
        } else {
            std::vector<std::string> args(words.begin() + 1, words.end());
            ui::leave_graphics();
            // -1 means the program could not be started; the "Press any key" wait happens either
            // way, while still in text mode.
            int started = ui::run_outside(words[0], args);
            ui::press_any_key("Press any key...\n");
            ui::return_to_graphics();
            if (started == -1) message = "Error: Can't run specified program!";
        }
    }
    // The dialog area is restored first, then the error, if any, is written to the status line.
    ui::restore_rect(dialog);
    if (message) ui::status_message(message);
    screen::hide_pointer();
    ui::draw_released(button);
    ui::restart_idle_count();
}

}  // namespace tools
