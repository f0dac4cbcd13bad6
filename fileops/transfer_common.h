// What COPY, COPY AS and MOVE share: their working paths and counters, the reasons they stop,
// the target directories of a tree, the per-file error prompts and the end messages.
#pragma once

#include <cstdint>
#include <string>

#include "fileops/copy_engine.h"
#include "fileops/long_names.h"
#include "fileops/paths.h"
#include "panels/panel_state.h"
#include "platform/dos.h"

namespace fileops {

enum class Transfer { Copy, CopyAs, Move };

enum class Stop {
    None,
    SameDirectory,  // MOVE with both panels on one directory
    TargetNotReady,
    SourceNotReady,
    Escape,  // ESC between entries, during a copy, or after a file error in a tree
    ListingFailed,
    IntoItself,
    DirectoryNotMade,
    SourceNotDeleted,  // MOVE: a copied file's source stays
    FileError,         // a selected file failed: its message stays
};

struct TransferState {
    Transfer kind = Transfer::Copy;
    std::string source, target, start;  // source and target grow and shrink with a tree
    uint64_t dirs = 0, files = 0, bytes = 0;
    uint64_t tree_bytes = 0;
    Stop stop = Stop::None;
    std::string late_error;  // a copy that could not get its name: shown instead of the count
};

// The shared beginning: paths from the panels, both drives ready and their directories current,
// "Press <ECS> to abort" on a clean status line. False when a drive stopped the command.
bool begin_transfer(TransferState& t);
// The status line between files.
void show_abort_hint();
// A waiting ESC stops the command (other keys are consumed).
bool escape_stops(TransferState& t);

// A file error of a selected (top-level) file: its message stays and the command stops.
void top_level_file_error(TransferState& t, CopyOutcome outcome, const std::string& name);
// A file error inside a tree: the message waits for a key. True to go on; false when the
// command ends (ESC, or no free space).
bool tree_file_error(TransferState& t, CopyOutcome outcome, const std::string& name);
// Outcome 20 of COPY AS noted for the end.
void note_not_renamed(TransferState& t, const std::string& name, const std::string& new_name);

// Into itself: the target is the source, lies below it, or reaches into it through a link.
bool into_itself(const std::string& source, const std::string& target);

// The directory `host_name` beside the target path's last component (which it replaces, as its
// 8.3 name), made when missing (dirs + 1) and given the attributes of `source_dir`. False (with
// the stop reason set) when it cannot be made or the name is not a directory's.
bool make_target_directory(TransferState& t, const std::string& source_dir,
                           const std::string& host_name);
// A read-only source directory's target gets its read-only bit once its files are in.
void finish_target_directory(const std::string& source_dir, const std::string& target_dir);

// The last messages: the stop reason's, the late error or the count line.
void end_messages(const TransferState& t);
// Writes a tree's byte total into its selected entry's size field and shows it.
void show_tree_bytes(int entry_index, uint64_t tree_bytes);

char drive_letter(const std::string& path);
// A selected entry's name: bytes 1..13 of its record without the trailing blanks.
std::string entry_name(int entry_index);
// The pointer shown for one frame after a pressed look is drawn, then hidden again.
void pointer_frame();
// A file or directory that is a link (met as one entry, never walked into).
bool is_link_path(const std::string& path);
// The text after the last "\".
std::string final_component(const std::string& path);

// The active panel's selected entries in panel order, with the Escape poll before each: a
// selected directory (not a link) goes to `tree`, any other selected entry to `file` with the
// size its row shows. Stops at the first stop reason. Meanwhile a directory looked at once is
// not looked at again for each file: the command's own changes keep it current.
template <class Tree, class File>
void for_each_selected(TransferState& t, Tree&& tree, File&& file) {
    platform::DirectoryTrust trust;
    panels::PanelState& s = panels::panel[panels::active_panel];
    for (int i = 0; i < s.count && t.stop == Stop::None; ++i) {
        if (escape_stops(t)) break;
        const panels::DirEntry& e = s.at(i);
        const std::string name = entry_name(i);
        std::string source = t.source;
        path_join(source, name);
        if (e.kind() == panels::DirEntry::DIR_SELECTED && !is_link_path(source))
            tree(i, name);
        else if (e.is_selected())
            file(name, panels::size_from_text(e.bytes + panels::DirEntry::SIZE));
    }
}

}  // namespace fileops
