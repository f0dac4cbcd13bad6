// DIR SIZE: the bytes of all files in each selected directory's tree, shown in its size column.
#include <cstdint>
#include <cstring>
#include <string>

#include "fileops/file_commands.h"
#include "fileops/paths.h"
#include "fileops/transfer_common.h"
#include "fileops/tree_walk.h"
#include "panels/dir_entry.h"
#include "panels/drives.h"
#include "panels/panel_display.h"
#include "panels/panel_state.h"
#include "platform/dos.h"
#include "screen/pointer.h"
#include "ui/pressed_button.h"
#include "ui/status_line.h"

namespace fileops {
namespace {

using panels::DirEntry;

// Polls the mouse itself, so the right button (buttons 2) aborts just as ESC does; it is checked
// at each level and each entry.
bool abort_requested() {
    if (ui::escape_pressed()) return true;
    screen::poll_mouse();
    return screen::pointer.mouse_buttons == 2;
}

// Hooks for one directory tree: sum adds the listed size of every plain file, files counts them,
// and aborted lets the caller tell an abort from a finished walk.
struct Sizing : TreeHooks {
    uint64_t sum = 0;
    int64_t files = 0;
    bool aborted = false;

    bool level(const std::string&, int) override {
        aborted = abort_requested();
        return !aborted;
    }
    Visit entry(const std::string&, const platform::FindData& f, int) override {
        if (abort_requested()) {
            aborted = true;
            return Visit::Stop;
        }
        // Nothing is counted through a link, to a directory or to a file.
        if (is_link(f)) return Visit::Next;
        if (is_directory(f)) {
            // The directory entered is shown padded with 11 spaces to cover a longer earlier name.
            ui::status_text_at(183, (std::string(f.name) + std::string(11, ' ')).c_str());
            return Visit::Descend;
        }
        sum += f.size;
        ++files;
        return Visit::Next;
    }
    bool leave(const std::string&, int) override { return true; }
};

enum class Outcome { NoDirectory, ListingFailed, Done };

// Each selected directory gets a fresh Sizing, but files adds up over all of them, including what
// was counted before an abort or a listing failure. A selected link still counts as found but is
// not sized.
Outcome size_selected(const std::string& start, int64_t& files) {
    panels::PanelState& s = panels::panel[panels::active_panel];
    bool found = false;
    for (int i = 0; i < s.count; ++i) {
        DirEntry& e = s.at(i);
        if (e.kind() != DirEntry::DIR_SELECTED) continue;
        found = true;
        std::string path = start;
        path_join(path, e.name());
        if (is_link_path(path)) continue;
        ui::status_text("Scanning directory: ");
        Sizing sizing;
        WalkResult result = walk_tree(path, sizing);
        files += sizing.files;
        // An abort ends the command as Done, so the status reports the files scanned so far and
        // the aborted directory's column keeps its old text.
        if (result == WalkResult::ListingFailed) return Outcome::ListingFailed;
        if (sizing.aborted) return Outcome::Done;
        std::string text = panels::size_text(sizing.sum);
        // The size text is copied over SIZE_LEN bytes of the entry's own record at SIZE, then the
        // panel is redrawn so each result shows as soon as it is known.
        std::memcpy(e.bytes + DirEntry::SIZE, text.data(), DirEntry::SIZE_LEN);
        panels::redraw_active_panel();
    }
    return found ? Outcome::Done : Outcome::NoDirectory;
}

}  // namespace

void directory_size(const ui::ButtonArt& button) {
    ui::run_pressed(button, [] {
        pointer_frame();
        const std::string start = panels::panel[panels::active_panel].path;
        ui::wipe_status_line();
        ui::status_text_at(420, "Press <ECS> to abort");
        if (!start.empty()) panels::check_drive(start[0]);
        platform::dos_change_dir(start.c_str());
        int64_t files = 0;
        Outcome outcome = size_selected(start, files);
        if (outcome == Outcome::NoDirectory)
            ui::status_message("Dir Size usage: Select at least one directory.");
        else if (outcome == Outcome::ListingFailed)
            ui::status_message("System error: Unexpected end of dir!!!");
        else
            ui::status_message(("Status: Scanned " + std::to_string(files) + " files.").c_str());
        ui::restart_idle_count();
    });
}

}  // namespace fileops
