// RENAME: one name dialog for each selected entry, in panel order.
#include <algorithm>
#include <cstring>
#include <string>

#include "config/settings.h"
#include "fileops/file_commands.h"
#include "fileops/paths.h"
#include "fileops/transfer_common.h"
#include "panels/panel_display.h"
#include "panels/panel_state.h"
#include "platform/dos.h"
#include "platform/lfn.h"
#include "screen/pointer.h"
#include "screen/skin_sheet.h"
#include "ui/pressed_button.h"
#include "ui/status_line.h"
#include "ui/text_entry.h"

namespace fileops {
namespace {

using panels::DirEntry;

// The status line ages while a dialog waits, so the previous entry's message goes in time.
void age_status_line() {
    // The dialog calls this while it waits; the line is wiped only on the pass whose idle count
    // equals the configured status_delay.
    if (ui::count_idle_pass() == config::current().settings.status_delay) {
        screen::hide_pointer();
        ui::wipe_status_line();
    }
}

// A path starting with A or B gets the write-protection hint. Long-name mode gets a bare error.
// 8.3 mode names both the old and the new name, and in panel 1 that line ends with a full stop.
void show_failure(bool long_names, const std::string& old_name, const std::string& new_name) {
    const std::string& path = panels::panel[panels::active_panel].path;
    if (!path.empty() && (path[0] == 'A' || path[0] == 'B')) {
        ui::status_text("Error: Can't rename! Write protected disk?");
    } else if (long_names) {
        ui::status_text("Error: Can't rename!");
    } else {
        std::string text = "Error: Can't rename " + old_name + " to " + new_name;
        if (panels::active_panel == 1) text += ".";
        ui::status_text(text.c_str());
    }
}

// In 8.3 mode the row shows the new name at once, no longer selected, until the panel is read.
void show_new_name(DirEntry& e, const std::string& new_name) {
    // A selected directory becomes a plain DIR row; every other kind, selected files included,
    // becomes FILE.
    e.set_kind(e.kind() == DirEntry::DIR_SELECTED ? DirEntry::DIR : DirEntry::FILE);
    // The 12-byte name field is blanked first, so a shorter new name leaves no tail of the old
    // one; a longer name is cut at 12 bytes.
    std::memset(e.bytes + DirEntry::NAME, ' ', 12);
    std::memcpy(e.bytes + DirEntry::NAME, new_name.data(), std::min<size_t>(new_name.size(), 12));
    panels::redraw_active_panel();
}

void rename_entry(DirEntry& e, bool long_names) {
    const std::string& dir = panels::panel[panels::active_panel].path;
    std::string old_path = dir;
    path_join(old_path, e.name());
    // In long-name mode the dialog starts from the host's long name, while the panel row holds the
    // short one.
    std::string old_name = long_names ? long_name_of(old_path, e.name()) : e.name();
    const ui::Caption caption{&screen::sheet1, skin::s1::RENAME, {330, long_names ? 140 : 144}};
    ui::EntryAnswer answer =
        ui::text_entry(caption, old_name, long_names ? ui::Editor::LongName : ui::Editor::Appending,
                       ui::KeyReading::NameDialog, age_status_line);
    // ESC or an empty name leaves the entry and the status line as they are.
    if (!answer.accepted || answer.text.empty()) return;
    ui::restart_idle_count();
    std::string new_path = dir;
    path_join(new_path, answer.text);
    // Each call returns 0 on success; anything else counts as a failure.
    int result = long_names ? platform::lfn_rename(old_path.c_str(), new_path.c_str())
                            : platform::dos_rename(old_path.c_str(), new_path.c_str());
    // Only a successful 8.3 rename patches the row. A long-name rename shows up only after the
    // reload that follows the loop.
    if (result != 0)
        show_failure(long_names, old_name, answer.text);
    else if (!long_names)
        show_new_name(e, answer.text);
}

}  // namespace

void rename_selected(const ui::ButtonArt& button) {
    const bool long_names = long_names_on();
    ui::run_pressed(button, [long_names] {
        pointer_frame();
        panels::PanelState& s = panels::panel[panels::active_panel];
        // Every selected entry, directory or file, gets its own dialog in panel order.
        for (int i = 0; i < s.count; ++i) {
            DirEntry& e = s.at(i);
            if (e.kind() == DirEntry::DIR_SELECTED || e.kind() == DirEntry::FILE_SELECTED)
                rename_entry(e, long_names);
        }
    });
    // Both panels are reread after the loop, because the other panel may show the same directory.
    pointer_frame();
    panels::reload_active_panel();
    panels::reload_other_panel();
}

}  // namespace fileops
