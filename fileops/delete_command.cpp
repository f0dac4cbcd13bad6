// DELETE: the selected files, and the selected directories with everything below them.
#include <string>

#include "config/settings.h"
#include "fileops/file_commands.h"
#include "fileops/paths.h"
#include "fileops/transfer_common.h"
#include "fileops/tree_walk.h"
#include "panels/drives.h"
#include "panels/panel_display.h"
#include "panels/panel_state.h"
#include "platform/dos.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/skin_sheet.h"
#include "ui/modal_loop.h"
#include "ui/pressed_button.h"
#include "ui/status_line.h"

namespace fileops {
namespace {

using panels::DirEntry;

// Why the command stopped; any value but None ends delete_entries and chooses the message that
// finish shows.
enum class Reason { None, DriveNotReady, Escape, ListingFailed, CannotDelete };

// The drive is start's first character, so A and B get floppy wording: a refused delete there
// reads as write protection. None yields an empty string, which finish never asks for.
const char* stop_message(Reason stop, char drive) {
    bool floppy = drive == 'A' || drive == 'B';
    switch (stop) {
        case Reason::DriveNotReady:
            return floppy ? "Error: Drive not ready! Check disk and try again."
                          : "Error: Drive not ready!";
        case Reason::Escape:
            return "Aborted by user.";
        case Reason::ListingFailed:
            return "System error: Unexpected end of dir! Not FAT system?";
        case Reason::CannotDelete:
            if (drive == 'A') return "Error: Disk in drive A is write protected.";
            if (drive == 'B') return "Error: Disk in drive B is write protected.";
            return "Error: Can't delete file. File is locked/in use? Read-only drive?";
        case Reason::None:
            break;
    }
    return "";
}

// Hit codes of CONFIRM_TABLE, which puts Yes over the dialog's Ok slot and No over its Cancel
// slot.
constexpr int YES = 1, NO = 2;
using namespace skin::place;
const ui::HotRegion CONFIRM_TABLE[] = {ui::region(YES, ENTRY_OK), ui::region(NO, ENTRY_CANCEL),
                                       ui::END_RECORD};

// The text-entry dialog's frame, cleared, with Yes and No in place of Ok and Cancel.
bool confirmed() {
    // The area under the dialog is saved first and restored after the answer, so the panels come
    // back unchanged.
    ui::SavedRect saved = ui::save_rect(ENTRY_DIALOG);
    screen::draw_sheet_rect(screen::sheet1, skin::s1::ENTRY_DIALOG, ENTRY_DIALOG);
    screen::fill_rect(ENTRY_INSIDE, skin::col::FACE);
    screen::draw_sheet_rect(screen::sheet1, skin::s1::YES_BUTTON, ENTRY_OK);
    screen::draw_sheet_rect(screen::sheet1, skin::s1::NO_BUTTON, ENTRY_CANCEL);
    screen::draw_sheet_rect(screen::sheet2, skin::s2::DELETE_QUESTION, DELETE_QUESTION);
    // A left click (buttons 1) on Yes or No shows that button pressed and returns its code; ESC or
    // the right button (buttons 2) answers No; -1 keeps the loop waiting.
    int answer = ui::modal_loop(CONFIRM_TABLE, [](ui::DialogPass pass) {
        if (pass.buttons == 1 && (pass.hit == YES || pass.hit == NO)) {
            ui::hold_pressed(ui::dialog_button(pass.hit == YES ? ENTRY_OK : ENTRY_CANCEL));
            return pass.hit;
        }
        if (ui::escape_pressed() || pass.buttons == 2) return NO;
        return -1;
    });
    screen::wait_release();
    ui::restore_rect(saved);
    pointer_frame();
    return answer == YES;
}

void show_file_name(const std::string& name) {
    // The 11 trailing spaces cover what a longer earlier name left at that place.
    ui::status_text_at(143, (name + std::string(11, ' ')).c_str());
}

// Read-only, hidden and system are cleared first: DOS refuses to delete a read-only file.
bool delete_file(const std::string& path, uint8_t attributes) {
    // Setting 0 drops every attribute, archive included, which is harmless because the file is
    // deleted next.
    if (attributes & (platform::ATTR_READONLY | platform::ATTR_HIDDEN | platform::ATTR_SYSTEM))
        platform::dos_set_attributes(path.c_str(), 0);
    return platform::dos_delete(path.c_str()) == 0;
}
// With all bits set, delete_file clears the attributes of an entry whose real ones were not read.
constexpr uint8_t UNKNOWN_ATTRIBUTES = 0xFF;

// An entry that went while the walk was on its way (another program took it) is not one that
// could not be deleted: it is what was asked for.
bool gone(const std::string& path) {
    uint8_t attributes = 0;
    return platform::dos_get_attributes(path.c_str(), attributes) != 0;
}

// One Deletion serves the whole command, so its counts add up across all selected entries; stop is
// set before a hook ends the walk, which also ends delete_entries.
struct Deletion : TreeHooks {
    int dirs = 0, files = 0;
    Reason stop = Reason::None;
    std::string stuck;  // the first directory that could not be removed

    bool level(const std::string&, int) override {
        if (ui::escape_pressed()) {
            stop = Reason::Escape;
            return false;
        }
        // Puts back the file label that leave swaps for the directory one; the two strings are
        // equally long, so neither leaves a tail of the other.
        ui::status_text("Deleting file:        ");
        return true;
    }
    Visit entry(const std::string& path, const platform::FindData& f, int) override {
        if (ui::escape_pressed()) {
            stop = Reason::Escape;
            return Visit::Stop;
        }
        // A link is removed itself, never walked: the tree behind it is not part of the selection.
        if (is_directory(f) && !is_link(f)) return Visit::Descend;
        show_file_name(f.name);
        std::string full = path;
        path_join(full, f.name);
        // A refusal for an entry that has since vanished is skipped without counting it; any other
        // refusal ends the whole command.
        if (!delete_file(full, f.attributes)) {
            if (gone(full)) return Visit::Next;
            stop = Reason::CannotDelete;
            return Visit::Stop;
        }
        ++files;
        return Visit::Next;
    }
    // A directory that stays (not empty, protected) is left behind: the walk resumes after it.
    bool leave(const std::string& path, int) override {
        ui::status_text("Deleting directory... ");
        // Only the first directory that stays is named in the final message, and one that vanished
        // is not named.
        if (platform::dos_remove_dir(path.c_str()) == 0)
            ++dirs;
        else if (stuck.empty() && !gone(path))
            stuck = final_component(path);
        return true;
    }
};

// A selected link to a directory is deleted as one entry and counted as a file; a listing failure
// of the walk overrides any reason the hooks set.
void delete_directory(const std::string& start, const std::string& name, Deletion& d) {
    std::string path = start;
    path_join(path, name);
    if (is_link_path(path)) {
        show_file_name(name);
        if (!delete_file(path, UNKNOWN_ATTRIBUTES))
            d.stop = Reason::CannotDelete;
        else
            ++d.files;
        return;
    }
    if (walk_tree(path, d) == WalkResult::ListingFailed) d.stop = Reason::ListingFailed;
}

void delete_file_entry(const std::string& start, const std::string& name, Deletion& d) {
    ui::status_text("Deleting file: ");
    show_file_name(name);
    std::string path = start;
    path_join(path, name);
    if (!delete_file(path, UNKNOWN_ATTRIBUTES)) {
        d.stop = Reason::CannotDelete;
        return;
    }
    ++d.files;
    show_abort_hint();
}

void delete_entries(const std::string& start, Deletion& d) {
    // A directory looked at once is not looked at again for each file it loses.
    platform::DirectoryTrust trust;
    panels::PanelState& s = panels::panel[panels::active_panel];
    // Entries go in panel order; ESC is checked between entries as well as inside each walk.
    for (int i = 0; i < s.count && d.stop == Reason::None; ++i) {
        const DirEntry& e = s.at(i);
        if (e.kind() != DirEntry::DIR_SELECTED && e.kind() != DirEntry::FILE_SELECTED) continue;
        if (ui::escape_pressed()) {
            d.stop = Reason::Escape;
            break;
        }
        if (e.kind() == DirEntry::DIR_SELECTED)
            delete_directory(start, e.name(), d);
        else
            delete_file_entry(start, e.name(), d);
    }
}

// Only a selected directory asks for confirmation; selected files alone are deleted without
// asking.
bool has_selected_directory() {
    panels::PanelState& s = panels::panel[panels::active_panel];
    for (int i = 0; i < s.count; ++i)
        if (s.at(i).kind() == DirEntry::DIR_SELECTED) return true;
    return false;
}

void finish(const std::string& start, const Deletion& d) {
    panels::check_drive(start[0]);
    panels::reload_active_panel();
    // The other panel may show this directory or one inside it (compared as raw text).
    const std::string& left = panels::panel[1].path;
    const std::string& right = panels::panel[2].path;
    if (left.substr(0, start.size()) == right.substr(0, start.size())) panels::reload_other_panel();
    // A stop reason outranks the counts; a directory left behind is reported only when nothing
    // stopped, e.g. Error: Can't remove dir OLD! Deleted 2 dirs and 5 files.
    if (d.stop != Reason::None) {
        ui::status_message(stop_message(d.stop, start[0]));
        if (d.stop == Reason::Escape) panels::reload_other_panel();
    } else {
        std::string counts = "Deleted " + std::to_string(d.dirs) + " dirs and " +
                             std::to_string(d.files) + " files.";
        if (d.stuck.empty())
            ui::status_message(("Status: " + counts).c_str());
        else
            ui::status_message(("Error: Can't remove dir " + d.stuck + "! " + counts).c_str());
    }
    ui::restart_idle_count();
}

}  // namespace

void delete_selected(const ui::ButtonArt& button) {
    ui::run_pressed(button, [] {
        pointer_frame();
        const std::string start = panels::panel[panels::active_panel].path;
        Deletion d;
        // An empty path reaches finish as a single space, since finish reads the drive from
        // start[0].
        if (start.empty() || panels::check_drive(start[0]) != panels::DRIVE_READY) {
            d.stop = Reason::DriveNotReady;
            finish(start.empty() ? std::string(" ") : start, d);
            return;
        }
        platform::dos_change_dir(start.c_str());
        // Answering No returns before anything is deleted, with no status message.
        if (config::current().settings.ask_delete == 1 && has_selected_directory() && !confirmed())
            return;
        show_abort_hint();
        delete_entries(start, d);
        finish(start, d);
    });
}

}  // namespace fileops
