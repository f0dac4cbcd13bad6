// MOVE: renames on one drive, copies and deletes across drives (and across the host file systems
// one drive spans); trees are rebuilt in the target and removed from the source. A source stays
// unless its file arrived whole.
#include <string>

#include "fileops/copy_engine.h"
#include "fileops/file_commands.h"
#include "fileops/paths.h"
#include "fileops/status_progress.h"
#include "fileops/status_texts.h"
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

// How a file went: renamed, or copied (its source still to be removed).
struct FileMove {
    CopyOutcome outcome;  // of the engine, or NOT_MOVED
    bool copied;
};

struct Mover {
    TransferState& t;
    bool same_drive;

    // One file from `from` into `to`: renamed on one drive, copied across drives and across the
    // host file systems that one drive can span. The file keeps its host name in either mode;
    // what only answers to it by alias or case is another entry.
    // `listed`: what a walk's listing already gave of the file.
    FileMove move_file(const std::string& name, const std::string& from, const std::string& to,
                       CopyReport& report, const ListedSource* listed = nullptr) {
        if (same_drive) {
            std::string source = from;
            path_join(source, name);
            const std::string host_name = listed ? listed->host_name : long_name_of(source, name);
            int renamed = platform::dos_rename_exact(source.c_str(), to.c_str(), host_name);
            if (renamed == 0) return {COPIED, false};
            if (renamed != platform::DOS_NOT_SAME_DEVICE) return {NOT_MOVED, false};
        }
        StatusProgress progress(name);
        if (listed) return {copy_listed_file(name, *listed, from, to, &report, &progress), true};
        return {copy_file(name, from, to, &report, &progress), true};
    }

    // After a complete copy the source goes; false (the command stops) when it cannot.
    bool remove_source(const std::string& name, const std::string& from) {
        std::string source = from;
        path_join(source, name);
        // Only read-only stands in the way of the delete.
        uint8_t attributes = platform::ATTR_READONLY;
        platform::dos_get_attributes(source.c_str(), attributes);
        const bool read_only = attributes & platform::ATTR_READONLY;
        if (read_only) platform::dos_set_attributes(source.c_str(), 0);
        if (platform::dos_delete(source.c_str()) == 0) return true;
        if (read_only && !(attributes & platform::ATTR_LINK))
            platform::dos_set_attributes(source.c_str(), attributes & platform::ATTR_COPIED);
        t.stop = Stop::SourceNotDeleted;
        return false;
    }

    // Counts a file that arrived; false when its source could not be removed.
    bool arrived(const FileMove& moved, const std::string& name, const std::string& from,
                 const CopyReport& report) {
        ++t.files;
        t.bytes += report.bytes;
        return !moved.copied || remove_source(name, from);
    }
};

struct MoveTree : TreeHooks {
    Mover& m;
    TransferState& t;
    explicit MoveTree(Mover& mover) : m(mover), t(mover.t) {}

    bool level(const std::string& path, int) override {
        ui::status_text((CREATING_DIRECTORY + final_component(t.target) + BLANKS).c_str());
        if (escape_stops(t)) return false;
        if (into_itself(path, t.target)) {
            t.stop = Stop::IntoItself;
            return false;
        }
        if (!make_target_directory(t, path, long_name_of(path, final_component(path))))
            return false;
        ui::status_text(MOVING_FILE.label);
        return true;
    }

    Visit entry(const std::string& path, const platform::FindData& f, int) override {
        if (escape_stops(t)) return Visit::Stop;
        const std::string name = f.name;
        if (is_directory(f) && !is_link(f)) {
            if (name[0] == '.') return Visit::Next;
            path_join(t.target, name);
            return Visit::Descend;
        }
        t.tree_bytes += f.size;
        ui::status_text_at(MOVING_FILE.name_x, (name + BLANKS).c_str());
        CopyReport report;
        report.bytes = f.size;
        ListedSource listed{name, f.attributes};
        platform::dos_find_long_name(f, listed.host_name);
        FileMove moved = m.move_file(name, path, t.target, report, &listed);
        if (moved.outcome == ESCAPED) {
            t.stop = Stop::Escape;
            return Visit::Stop;
        }
        if (moved.outcome == COPIED)
            return m.arrived(moved, name, path, report) ? Visit::Next : Visit::Stop;
        // The file stays where it is, uncounted; the walk goes past it.
        return tree_file_error(t, moved.outcome, name) ? Visit::Next : Visit::Stop;
    }

    bool leave(const std::string& path, int) override {
        finish_target_directory(path, t.target);
        path_up(t.target);
        // A directory that still holds a file that failed stays where it is; the walk goes on.
        platform::dos_remove_dir(path.c_str());
        return true;
    }
};

void move_tree(Mover& m, int index, const std::string& name) {
    TransferState& t = m.t;
    MoveTree hooks(m);
    std::string source = t.source, saved_target = t.target;
    path_join(source, name);
    path_join(t.target, name);
    t.tree_bytes = 0;
    WalkResult r = walk_tree(source, hooks);
    if (r == WalkResult::ListingFailed && t.stop == Stop::None) t.stop = Stop::ListingFailed;
    if (r == WalkResult::Done) show_tree_bytes(index, t.tree_bytes);
    t.target = saved_target;
}

void move_one_file(Mover& m, const std::string& name, uint64_t listed_size) {
    TransferState& t = m.t;
    ui::status_text(MOVING_FILE.label);
    ui::status_text_at(MOVING_FILE.name_x, (name + BLANKS).c_str());
    CopyReport report;
    report.bytes = listed_size;
    FileMove moved = m.move_file(name, t.source, t.target, report);
    if (moved.outcome == ESCAPED) {
        t.stop = Stop::Escape;
        return;
    }
    if (moved.outcome != COPIED) {
        top_level_file_error(t, moved.outcome, name);
        return;
    }
    if (m.arrived(moved, name, t.source, report)) show_abort_hint();
}

void move_entries(Mover& m) {
    TransferState& t = m.t;
    if (t.source == t.target) {
        t.stop = Stop::SameDirectory;
        return;
    }
    if (!begin_transfer(t)) return;
    for_each_selected(
        t, [&](int i, const std::string& name) { move_tree(m, i, name); },
        [&](const std::string& name, uint64_t size) { move_one_file(m, name, size); });
}

}  // namespace

void move_selected(const ui::ButtonArt& button) {
    using namespace panels;
    ui::run_pressed(button, [] {
        pointer_frame();
        TransferState t;
        t.kind = Transfer::Move;
        t.source = t.start = panel[active_panel].path;
        t.target = panel[other_panel(active_panel)].path;
        Mover m{t, panel[1].path.substr(0, 1) == panel[2].path.substr(0, 1)};
        move_entries(m);
        reload_active_panel();
        reload_other_panel();
        end_messages(t);
        check_drive(drive_letter(t.start));
        platform::dos_change_dir(t.start.c_str());
    });
}

}  // namespace fileops
