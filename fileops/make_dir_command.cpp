// MAKE DIR: a new directory in the active panel's directory.
#include <string>

#include "fileops/file_commands.h"
#include "fileops/paths.h"
#include "fileops/transfer_common.h"
#include "panels/panel_display.h"
#include "panels/panel_state.h"
#include "platform/dos.h"
#include "screen/skin_sheet.h"
#include "ui/pressed_button.h"
#include "ui/status_line.h"
#include "ui/text_entry.h"

namespace fileops {

void make_directory(const ui::ButtonArt& button) {
    const bool long_names = long_names_on();
    ui::run_pressed(button, [long_names] {
        const ui::Caption caption{
            &screen::sheet1, skin::s1::NEW_DIR_NAME, {313, long_names ? 141 : 144}};
        ui::EntryAnswer answer =
            ui::text_entry(caption, "", long_names ? ui::Editor::LongName : ui::Editor::Appending,
                           ui::KeyReading::NameDialog);
        if (!answer.accepted || answer.text.empty()) return;
        const std::string& dir = panels::panel[panels::active_panel].path;
        // The new directory has the name typed, exactly: an alias or another case of it in the
        // directory belongs to another entry.
        std::string where = dir;
        const std::string name = typed_host_name(where, answer.text);
        if (platform::dos_make_dir_exact(where.c_str(), name) == 0) return;
        bool floppy = !dir.empty() && (dir[0] == 'A' || dir[0] == 'B');
        ui::status_text(floppy ? "Error: Can't make directory! Write protected disk?"
                               : "Error: Can't make directory!");
    });
    pointer_frame();
    panels::reload_active_panel();
    if (panels::panel[1].path == panels::panel[2].path) panels::reload_other_panel();
    ui::restart_idle_count();
}

}  // namespace fileops
