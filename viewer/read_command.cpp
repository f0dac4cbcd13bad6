/*
 * Runs the text viewer on each selected file of the active panel, in panel order, inside the
 * pressed-button action, and returns whether the viewer's close box asked the system to end. A
 * first pass counts the selected files so the second pass knows which one is last. For a file that
 * is not text, the user is asked whether to go on, except on the last file. Escape or the close
 * box stops the loop, while a closed view or an unopenable file moves on.
 */
#include "viewer/read_command.h"

#include <string>

#include "panels/dir_entry.h"
#include "panels/panel_state.h"
#include "platform/bios.h"
#include "ui/pressed_button.h"
#include "ui/status_line.h"
#include "viewer/text_viewer.h"

namespace viewer {
namespace {

// A key read whole: a special key's scan code is taken with it.
int read_whole_key() {
    int key = platform::read_key_byte();
    // A zero byte announces a special key whose scan code follows. Reading that byte too keeps it
    // from being taken as the next keystroke. The function then returns 0.
    if (key == 0) platform::read_key_byte();
    return key;
}

// The answer to a file that is not text: true to go on with the next file.
bool not_text(const std::string& name, bool last) {
    ui::wipe_status_line();
    std::string text = "Error: File " + name + " is not a text file.";
    // The last selected file has nothing after it to continue to, so the error stays on the status
    // line and no key is awaited.
    if (last) {
        ui::status_text(text.c_str());
        return false;
    }
    ui::status_text((text + " Press <A>bort/<C>ontinue.").c_str());
    int key = read_whole_key();
    ui::wipe_status_line();
    return key != 'a' && key != 'A' && key != platform::KEY_ESC;
}

}  // namespace

bool read_command(const ui::ButtonArt& button) {
    bool leave_system = false;
    ui::run_pressed(button, [&] {
        panels::PanelState& s = panels::panel[panels::active_panel];
        int selected = 0;
        for (int i = 0; i < s.count; ++i)
            if (s.at(i).kind() == panels::DirEntry::FILE_SELECTED) ++selected;
        int k = 0;
        bool go_on = true;
        for (int i = 0; i < s.count && go_on; ++i) {
            if (s.at(i).kind() != panels::DirEntry::FILE_SELECTED) continue;
            ++k;
            std::string name = s.at(i).name();
            switch (view_text_file(name)) {
                case ViewResult::not_text:
                    // k == selected holds only for the last selected entry, using the count from
                    // the first pass.
                    go_on = not_text(name, k == selected);
                    break;
                case ViewResult::escaped:
                    ui::status_message("Aborted by user... ");
                    go_on = false;
                    break;
                case ViewResult::leave_system:
                    ui::status_message("Exit! ");
                    leave_system = true;
                    go_on = false;
                    break;
                case ViewResult::closed:
                case ViewResult::cannot_open:
                    break;
            }
        }
        ui::restart_idle_count();
    });
    return leave_system;
}

}  // namespace viewer
