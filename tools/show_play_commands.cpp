/*
 * Runs the SHOW and PLAY commands: each selected file whose extension is in the command's list is
 * opened with the program its file type names, one after another in text mode. open_each walks the
 * files and stops at the first missing program, missing file or abort; pause_aborted gives the
 * user a moment between programs to abort. show_or_play wraps this in the pressed button and turns
 * the outcome into a status message.
 */
#include <string>

#include "config/settings.h"
#include "platform/bios.h"
#include "screen/pointer.h"
#include "tools/program_commands.h"
#include "tools/program_messages.h"
#include "tools/selected_files.h"
#include "ui/pressed_button.h"
#include "ui/program_hand_over.h"
#include "ui/status_line.h"

namespace tools {
namespace {

constexpr int PAUSE_RETRACES = 35;

enum class Outcome { Normal, Error, Aborted, ProgramMissing };

// The pause after each program. The right button, Escape, z or Z end the command; another
// key is taken without counting its retrace. True when aborted.
bool pause_aborted() {
    // Only frames without a waiting key are counted, so typing keeps the pause going longer than
    // 35 frames.
    for (int counted = 0; counted < PAUSE_RETRACES;) {
        screen::wait_frame();
        screen::poll_mouse();
        if (screen::pointer.mouse_buttons == 2) return true;
        if (platform::key_waiting()) {
            int key = platform::read_key_byte();
            // A zero byte is followed by a scan code, which is read and dropped here.
            if (key == 0) platform::read_key_byte();
            if (key == platform::KEY_ESC || key == 'z' || key == 'Z') return true;
            continue;
        }
        ++counted;
    }
    return false;
}

Outcome open_each(const config::FileTypeList& list) {
    const config::Configuration& c = config::current();
    bool text_mode = false;
    Outcome outcome = Outcome::Normal;
    // A file is opened only when its extension is both in the command's list and in the FILETYPES
    // table; other files are skipped silently.
    for (const std::string& name : selected_file_names()) {
        if (!has_extension(name)) continue;
        std::string ext = extension_of(name);
        if (!config::find_extension(list, ext)) continue;
        auto type = config::find_extension(c.FILETYPES, ext);
        if (!type) continue;
        std::string program(type->action);  // taken as a program: no keywords here
        // A missing program or file stops the whole walk, so the files after it are not opened.
        if (!config::file_exists(program.c_str())) {
            outcome = Outcome::ProgramMissing;
            break;
        }
        if (!config::file_exists(name.c_str())) {
            outcome = Outcome::Error;
            break;
        }
        // Text mode is entered once before the first program and left once after the last, not
        // around each program.
        if (!text_mode) ui::leave_graphics();
        text_mode = true;
        // The start result is not checked here; the pause follows every program.
        ui::run_outside(program, {name});
        if (pause_aborted()) {
            outcome = Outcome::Aborted;
            break;
        }
    }
    // When no file qualified, the screen never left graphics and nothing is restored.
    if (text_mode) ui::return_to_graphics();
    return outcome;
}

void show_or_play(const ui::ButtonArt& button, const config::FileTypeList& list,
                  const char* program_missing) {
    ui::run_pressed(button, [&] {
        switch (open_each(list)) {
            case Outcome::Error:
                ui::status_message(DRIVE_ERROR);
                break;
            case Outcome::Aborted:
                ui::status_message(ABORTED);
                break;
            case Outcome::ProgramMissing:
                ui::status_message(program_missing);
                break;
            case Outcome::Normal:
                break;
        }
    });
}

}  // namespace

void show_command(const ui::ButtonArt& button) {
    show_or_play(button, config::current().SHOW, "Some VIEW-type viewer not found. Edit options. ");
}

void play_command(const ui::ButtonArt& button) {
    show_or_play(button, config::current().PLAY,
                 "Some PLAY-type program not found. Edit options. ");
}

}  // namespace tools
