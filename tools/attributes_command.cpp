// ATTRIBUTES: read-only, system, hidden and archive of the selected entries, one dialog each,
// and of whole trees below selected directories.
#include <array>
#include <string>

#include "config/settings.h"
#include "fileops/paths.h"
#include "fileops/tree_walk.h"
#include "panels/dir_entry.h"
#include "panels/drives.h"
#include "panels/panel_display.h"
#include "panels/panel_state.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "screen/display.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/skin_sheet.h"
#include "tools/disk_commands.h"
#include "ui/modal_loop.h"
#include "ui/pressed_button.h"
#include "ui/status_line.h"

namespace tools {
namespace {

using panels::DirEntry;
namespace place = skin::place;

// Outcome for one entry: DONE and SKIPPED let the loop in attributes_command go on, every other
// value stops it with failure_message's text.
enum Result {
    DONE = 0,
    READ_FAILED = 1,
    ABORTED = 2,
    SET_FAILED = 3,
    OPEN_FAILED = 4,
    SKIPPED = 5
};
// Outcome for a whole tree, turned into a Result by change_attributes.
enum TreeResult { TREE_DONE = 0, TREE_OPEN_FAILED = 1, TREE_SET_FAILED = 2, TREE_ESCAPE = 3 };

// The dialog's regions; the boxes' ids index BOXES.
enum {
    OK = 1,
    CANCEL = 2,
    READ_ONLY = 3,
    SYSTEM = 4,
    HIDDEN = 5,
    ARCHIVE = 6,
    // SUBDIRS follows the four attribute ids but is box SUBDIRS_BOX, the last in Boxes.
    SUBDIRS = 7,
    ALL = 8
};
const ui::HotRegion TABLE[] = {
    ui::region(OK, place::ATTR_OK),
    ui::region(ALL, place::ATTR_ALL),
    ui::region(CANCEL, place::ATTR_CANCEL),
    ui::region(SUBDIRS, place::ATTR_SUBDIRECTORIES),
    ui::region(READ_ONLY, place::ATTR_READ_ONLY),
    ui::region(SYSTEM, place::ATTR_SYSTEM),
    ui::region(HIDDEN, place::ATTR_HIDDEN),
    ui::region(ARCHIVE, place::ATTR_ARCHIVE),
    ui::END_RECORD,
};

// Five boxes: read-only, system, hidden, archive, subdirectories.
using Boxes = std::array<bool, 5>;
constexpr int SUBDIRS_BOX = 4;
// Maps a region id to its box: HIDDEN gives 5 - 3 = 2, SUBDIRS gives 4.
int box_of(int id) {
    return id == SUBDIRS ? SUBDIRS_BOX : id - READ_ONLY;
}
const skin::Rect& box_place(int box) {
    static const skin::Rect* places[] = {&place::ATTR_READ_ONLY, &place::ATTR_SYSTEM,
                                         &place::ATTR_HIDDEN, &place::ATTR_ARCHIVE,
                                         &place::ATTR_SUBDIRECTORIES};
    return *places[box];
}
// Only the first four boxes have an attribute bit and a letter; the subdirectories box only
// decides whether a directory's tree is changed.
constexpr uint8_t BOX_BITS[4] = {platform::ATTR_READONLY, platform::ATTR_SYSTEM,
                                 platform::ATTR_HIDDEN, platform::ATTR_ARCHIVE};
constexpr char BOX_LETTERS[4] = {'R', 'S', 'H', 'A'};

// The value holds only the ticked boxes' bits; no other bit the entry had is carried into it.
uint8_t value_of(const Boxes& b) {
    uint8_t v = 0;
    for (int i = 0; i < 4; ++i)
        if (b[i]) v |= BOX_BITS[i];
    return v;
}

void draw_box(int box, bool ticked) {
    screen::hide_pointer();
    // A ticked box shows the tick image when check_shape is 2 and the cross otherwise; an unticked
    // box is painted black.
    if (ticked)
        screen::draw_sheet_rect(
            screen::sheet1,
            config::current().settings.check_shape == 2 ? skin::s1::TICK : skin::s1::CROSS,
            box_place(box));
    else
        screen::fill_rect(box_place(box), skin::col::BLACK);
}

// State of one run of the command.
struct Run {
    // Set by the All button: from then on no dialog is drawn and every later entry gets
    // remembered, the boxes as they stood at that click.
    bool all = false;
    Boxes remembered{};
    // Set by Escape; every later change_attributes call then returns ABORTED at once.
    bool abort = false;
};

// The attributes of every entry below a directory and of the directory itself. Links are
// neither walked into nor changed: what they point to lies outside the tree.
struct TreeSetter : fileops::TreeHooks {
    uint8_t value;
    TreeResult result = TREE_DONE;
    explicit TreeSetter(uint8_t v) : value(v) {}

    // Escape between directory levels stops the walk as TREE_ESCAPE.
    bool level(const std::string&, int) override {
        if (!ui::escape_pressed()) return true;
        result = TREE_ESCAPE;
        return false;
    }
    fileops::Visit entry(const std::string& dir, const platform::FindData& f, int) override {
        if (fileops::is_link(f)) return fileops::Visit::Next;
        std::string path = dir;
        fileops::path_join(path, f.name);
        // The first entry that cannot be set stops the whole walk.
        if (platform::dos_set_attributes(path.c_str(), value) != 0) {
            result = TREE_SET_FAILED;
            return fileops::Visit::Stop;
        }
        // Only directories are walked into, after their own attributes are set.
        return fileops::is_directory(f) ? fileops::Visit::Descend : fileops::Visit::Next;
    }
    bool leave(const std::string&, int) override { return true; }
};

// Sets the named directory first, then everything below it; Escape is checked before anything
// changes, and a listing failure outranks the setter's own result.
TreeResult set_tree_attributes(const std::string& name, uint8_t value) {
    std::string path = panels::panel[panels::active_panel].path;
    fileops::path_join(path, name);
    if (ui::escape_pressed()) return TREE_ESCAPE;
    if (platform::dos_set_attributes(path.c_str(), value) != 0) return TREE_SET_FAILED;
    TreeSetter setter(value);
    fileops::WalkResult walked = fileops::walk_tree(path, setter);
    if (walked == fileops::WalkResult::ListingFailed) return TREE_OPEN_FAILED;
    return setter.result;
}

// Counted afresh for each entry; with one selected entry the All button is hidden and its clicks
// ignored.
int selected_count() {
    const panels::PanelState& s = panels::panel[panels::active_panel];
    int n = 0;
    for (int i = 0; i < s.count; ++i)
        if (panels::panel[panels::active_panel].at(i).is_selected()) ++n;
    return n;
}

// What the dialog ended with.
enum Ending { ACCEPTED, SKIP, ESCAPE, ALL_CHOSEN };

Ending run_dialog(Run& run, Boxes& boxes, const ui::SavedRect& saved) {
    // Keys matter only as Escape; any other waiting key byte is read and dropped. After All, every
    // pass accepts at once, so the remaining entries need no click.
    auto keys = [&] {
        if (platform::key_waiting() && platform::read_key_byte() == platform::KEY_ESC)
            return int(ESCAPE);
        return run.all ? int(ACCEPTED) : -1;
    };
    return Ending(ui::modal_loop(TABLE, keys, [&](const ui::DialogPass& pass) {
        // buttons == 2 counts as Cancel wherever the pointer is; other values but 1 are ignored.
        if (pass.buttons == 2) {
            ui::hold_pressed(ui::dialog_button(place::ATTR_CANCEL));
            return int(SKIP);
        }
        if (pass.buttons != 1) return -1;
        switch (pass.hit) {
            case OK:
                ui::hold_pressed(ui::dialog_button(place::ATTR_OK));
                return int(ACCEPTED);
            case CANCEL:
                ui::hold_pressed(ui::dialog_button(place::ATTR_CANCEL));
                return int(SKIP);
            case ALL:
                if (selected_count() == 1) break;  // covered: no button there
                run.all = true;
                // The boxes as they stand now, the subdirectories box too, become the value for
                // this and every later entry.
                run.remembered = boxes;
                screen::hide_pointer();
                screen::put_image_keyed(screen::sheet_at(screen::sheet1, skin::s1::ALL_BUTTON.x,
                                                         skin::s1::ALL_BUTTON.y),
                                        place::ATTR_ALL.x, place::ATTR_ALL.y, place::ATTR_ALL.w,
                                        place::ATTR_ALL.h);
                screen::wait_release();
                // The dialog is restored here, which is why change_attributes skips its own
                // restore after ALL_CHOSEN.
                ui::restore_rect(saved);
                return int(ALL_CHOSEN);
            case READ_ONLY:
            case SYSTEM:
            case HIDDEN:
            case ARCHIVE:
            case SUBDIRS: {
                int b = box_of(pass.hit);
                boxes[b] = !boxes[b];
                draw_box(b, boxes[b]);
                break;
            }
            default:
                break;
        }
        // Waiting for the release keeps one click from toggling a box more than once.
        screen::wait_release();
        return -1;
    }));
}

// Writes R, S, H, A or '-' into the entry's four attribute bytes, so the row shows the new value
// without reading the disk again.
void show_letters(DirEntry& e, uint8_t value) {
    for (int i = 0; i < 4; ++i)
        e.bytes[DirEntry::ATTRIBUTES + i] = value & BOX_BITS[i] ? BOX_LETTERS[i] : '-';
}

// Reads the entry's attributes to preset the boxes, runs the dialog unless All was chosen, then
// sets the value on the entry alone or, for a directory with the subdirectories box ticked, on its
// whole tree; index is the entry's place in the active panel, for redrawing its row.
Result change_attributes(Run& run, const std::string& name, bool is_directory, int index) {
    if (run.abort) return ABORTED;
    const int selected = selected_count();
    std::string path = panels::panel[panels::active_panel].path;
    fileops::path_join(path, name);
    uint8_t attributes = 0;
    if (platform::dos_get_attributes(path.c_str(), attributes) != 0) return READ_FAILED;
    Boxes boxes{};
    // The subdirectories box always starts unticked.
    for (int i = 0; i < 4; ++i) boxes[i] = attributes & BOX_BITS[i];

    ui::SavedRect saved{};
    const bool dialog = !run.all;
    if (dialog) {
        saved = ui::save_rect(place::ATTR_DIALOG);
        screen::draw_sheet_rect(screen::sheet1, skin::s1::ATTR_DIALOG, place::ATTR_DIALOG);
        // All boxes are cleared first and the ticked ones drawn over them.
        for (int b = 0; b < 5; ++b) draw_box(b, false);
        if (selected == 1) screen::fill_rect(place::ATTR_ALL, skin::col::FACE);
        for (int b = 0; b < 5; ++b)
            if (boxes[b]) draw_box(b, true);
    }
    // The status line names the entry even when no dialog is drawn.
    ui::wipe_status_line();
    ui::status_text(
        ((is_directory ? "Changing attributes of directory " : "Changing attributes of file ") +
         name)
            .c_str());
    ui::status_text_at(place::ATTR_ABORT_HINT_X, "(<ESC> -> Abort)");

    Ending ending = run_dialog(run, boxes, saved);
    // Escape sets abort before the dialog is restored, so the return below still leaves the screen
    // as it was.
    if (ending == ESCAPE) run.abort = true;
    if (dialog && ending != ALL_CHOSEN) ui::restore_rect(saved);
    if (run.abort) return ABORTED;
    if (ending == SKIP) return SKIPPED;

    // Under All the remembered boxes replace those read from this entry.
    if (run.all) boxes = run.remembered;
    const uint8_t value = value_of(boxes);
    // For a file the subdirectories box is ignored.
    if (is_directory && boxes[SUBDIRS_BOX]) {
        switch (set_tree_attributes(name, value)) {
            case TREE_SET_FAILED:
                return SET_FAILED;
            case TREE_OPEN_FAILED:
                return OPEN_FAILED;
            case TREE_ESCAPE:
                return ABORTED;
            case TREE_DONE:
                break;
        }
    } else if (platform::dos_set_attributes(path.c_str(), value) != 0) {
        return SET_FAILED;
    }
    // The row shows the new letters once they are on the disk.
    if (!run.all) {
        panels::PanelState& s = panels::panel[panels::active_panel];
        show_letters(s.at(index), value);
        panels::draw_entry_list(panels::active_panel, s.top);
    }
    return DONE;
}

// DONE and SKIPPED have no message; the loop in attributes_command never passes them.
const char* failure_message(Result r) {
    switch (r) {
        case READ_FAILED:
            return "Attribute read error!?";
        case ABORTED:
            return "Aborted by user.";
        case SET_FAILED:
            return "Can't set attributes! File in use?";
        case OPEN_FAILED:
            return "Can't open subdirectory!";
        default:
            return nullptr;
    }
}

}  // namespace

void attributes_command(const ui::ButtonArt& button) {
    Run run;
    ui::hold_pressed(button);
    screen::hide_pointer();
    const int p = panels::active_panel;
    // check_drive gets the first character of the panel's path; an empty path skips it.
    if (!panels::panel[p].path.empty()) panels::check_drive(panels::panel[p].path[0]);

    int counted = 0;
    Result last = DONE;
    for (int i = 0; i < panels::panel[p].count; ++i) {
        const DirEntry& e = panels::panel[p].at(i);
        if (!e.is_selected()) continue;
        last = change_attributes(run, e.name(), e.is_directory(), i);
        if (last == DONE) {
            ++counted;
        } else if (last == SKIPPED) {
            // A skipped entry clears its status text and the loop goes on.
            ui::wipe_status_line();
        } else {
            ui::status_message(failure_message(last));
            break;
        }
    }
    // A tree stopped part-way has changed some entries: the panels show the disk again.
    const bool partly = last == SET_FAILED || last == OPEN_FAILED || last == ABORTED;
    // Panels reload only when something changed; the other panel only when both show the same
    // directory.
    if (counted > 0 || partly) {
        panels::reload_active_panel();
        if (panels::panel[1].path == panels::panel[2].path) panels::reload_other_panel();
    }
    screen::hide_pointer();
    ui::draw_released(button);
    // A failure message stays on the status line; only a run ending with DONE, or one with no
    // selected entries, clears it.
    if (last == DONE) ui::wipe_status_line();
    ui::restart_idle_count();
}

}  // namespace tools
