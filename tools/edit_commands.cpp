/*
 * Runs the configured text or hex editor on the selected files, or alone when nothing is selected
 * and that editor kind allows it. edit_command chooses between a missing-editor message, a bare
 * start of the editor, and edit_files, which leaves graphics mode, runs the editor once per file,
 * and returns the message to show, or null when every file was edited. EditorKind holds what
 * differs between the two editors: the helper, whether it may start with no file, and its
 * missing-editor text.
 */
#include <string>
#include <vector>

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

struct EditorKind {
    const config::Helper& editor;
    bool runs_without_file;
    const char* missing;
};

// Every selected file in the editor, one after another in text mode; a key between two
// files pauses, Escape stops.
const char* edit_files(const config::Helper& editor, const std::vector<std::string>& names) {
    ui::leave_graphics();
    const char* outcome = nullptr;
    for (const std::string& name : names) {
        // A file gone since it was selected, or a run_outside result of -1, stops the loop with
        // the generic error, and the remaining files are not edited.
        if (!config::file_exists(name.c_str()) || ui::run_outside(*editor, {name}) == -1) {
            outcome = "Undefined error!? ";
            break;
        }
        screen::poll_mouse();
        // Between files, a waiting key or the left mouse button reads one key byte; a leading 0
        // marks an extended key whose second byte is thrown away, and any key but Escape carries
        // on with the next file.
        if (platform::key_waiting() || screen::pointer.mouse_buttons == 1) {
            int key = platform::read_key_byte();
            if (key == 0) platform::read_key_byte();
            if (key == platform::KEY_ESC) {
                outcome = ABORTED;
                break;
            }
        }
    }
    // Graphics mode comes back on every path, the error and Escape exits included.
    ui::return_to_graphics();
    return outcome;
}

void edit_command(const ui::ButtonArt& button, const EditorKind& kind) {
    ui::run_pressed(button, [&] {
        std::vector<std::string> names = selected_file_names();
        const char* message = nullptr;
        if (!config::file_exists(kind.editor)) {
            // Also with nothing selected: a missing editor is said, not started in vain.
            if (kind.runs_without_file || !names.empty()) message = kind.missing;
        } else if (names.empty()) {
            // With nothing selected the hex editor is not started and no message appears.
            if (kind.runs_without_file) ui::hand_over(*kind.editor);
        } else {
            message = edit_files(kind.editor, names);
        }
        if (message) ui::status_message(message);
    });
}

}  // namespace

void edit_text_command(const ui::ButtonArt& button) {
    edit_command(button, {config::current().helpers.TEXT_EDIT, true, TEXT_EDITOR_MISSING});
}

void edit_binary_command(const ui::ButtonArt& button) {
    edit_command(button, {config::current().helpers.HEX_EDIT, false,
                          "Defined hex editor not found! Edit options. "});
}

}  // namespace tools
