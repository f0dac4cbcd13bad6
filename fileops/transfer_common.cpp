/*
 * Gathers the steps that COPY, COPY AS and MOVE share around one TransferState. begin_transfer
 * fills the paths from the panels and checks both drives. A file error becomes either a final
 * message (for a selected file) or a prompt that waits for a key (inside a tree), and end_messages
 * writes the closing line. During a tree walk t.target follows the current target directory:
 * make_target_directory resolves it to the exact host name, and finish_target_directory sets
 * read-only only once the files are in. Failures that end the command record their reason in
 * t.stop.
 */
#include "fileops/transfer_common.h"

#include <cstring>

#include "config/settings.h"
#include "fileops/long_names.h"
#include "fileops/paths.h"
#include "fileops/status_texts.h"
#include "panels/dir_entry.h"
#include "panels/drives.h"
#include "panels/panel_display.h"
#include "panels/panel_state.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/dos_identity.h"
#include "platform/utf8.h"
#include "screen/pointer.h"
#include "ui/status_line.h"

namespace fileops {
namespace {

constexpr size_t LINE_CHARS = 79;  // what draw_text shows of one status message

// Compares the first n characters ignoring ASCII case, and gives false when either string is
// shorter than n; "C:\A" against "c:\a\B" with n 4 is true.
bool same_text(const std::string& a, const std::string& b, size_t n) {
    if (a.size() < n || b.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A directory of its own: not a file, and not a link that would lead the copy elsewhere.
bool plain_directory(const std::string& path) {
    uint8_t a = 0;
    // A failed attribute read counts as not a directory.
    return platform::dos_get_attributes(path.c_str(), a) == 0 && (a & platform::ATTR_DIRECTORY) &&
           !(a & platform::ATTR_LINK);
}

// A message cut to what the status line shows, marking the cut.
std::string fitted(std::string text) {
    // Example: a 100-character message becomes its first 76 characters plus "...", 79 in all.
    if (platform::utf8_length(text) > LINE_CHARS)
        text = platform::utf8_substr(text, 0, LINE_CHARS - 3) + "...";
    return text;
}

}  // namespace

char drive_letter(const std::string& path) {
    char c = path.empty() ? 0 : path[0];
    // Lower-case letters drop by 32 to upper case, so "c:\x" gives 'C'; an empty path gives 0.
    return c >= 'a' && c <= 'z' ? char(c - 32) : c;
}

std::string final_component(const std::string& path) {
    size_t slash = path.rfind('\\');
    // With no backslash the whole path comes back; "C:\" gives an empty string.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string entry_name(int entry_index) {
    const panels::DirEntry& e = panels::panel[panels::active_panel].at(entry_index);
    std::string name(e.bytes + panels::DirEntry::NAME, panels::DirEntry::NAME_LEN);
    // For an all-blank field find_last_not_of gives npos, and npos + 1 wraps to 0, so the name
    // comes back empty.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

void pointer_frame() {
    screen::track_pointer();
    screen::hide_pointer();
}

bool is_link_path(const std::string& path) {
    uint8_t a = 0;
    return platform::dos_get_attributes(path.c_str(), a) == 0 && (a & platform::ATTR_LINK);
}

void show_abort_hint() {
    ui::wipe_status_line();
    ui::status_text_at(ABORT_HINT.name_x, ABORT_HINT.label);
}

bool begin_transfer(TransferState& t) {
    using namespace panels;
    // Whatever the caller set is overwritten, so both paths come from the panels as they are now.
    t.source = panel[active_panel].path;
    t.target = panel[other_panel(active_panel)].path;
    t.start = t.source;
    if (check_drive(drive_letter(t.target)) != DRIVE_READY) {
        t.stop = Stop::TargetNotReady;
        return false;
    }
    // The target's drive is checked and its directory made current first, then the source's; the
    // source directory stays current.
    platform::dos_change_dir(t.target.c_str());
    if (check_drive(drive_letter(t.source)) != DRIVE_READY) {
        t.stop = Stop::SourceNotReady;
        return false;
    }
    platform::dos_change_dir(t.source.c_str());
    show_abort_hint();
    return true;
}

bool escape_stops(TransferState& t) {
    if (!ui::escape_pressed()) return false;
    t.stop = Stop::Escape;
    return true;
}

void top_level_file_error(TransferState& t, CopyOutcome outcome, const std::string& name) {
    t.stop = Stop::FileError;
    ui::wipe_status_line();
    // Running out of space gets a line without a file name and returns before the panel reload
    // below.
    if (outcome == NO_FREE_SPACE) {
        ui::status_text(OUT_OF_SPACE);
        return;
    }
    // A target file refused on drive A or B is reported as write protection instead of the file's
    // own line.
    if (outcome == TARGET_NOT_CREATED && floppy(drive_letter(t.target))) {
        ui::status_text(WRITE_PROTECTED_DISK);
    } else if (const NamedLine* e = file_error_line(outcome)) {
        // MOVE's own line puts an unwritable target's name one cell further left.
        bool move_target = t.kind == Transfer::Move && outcome == TARGET_NOT_CREATED;
        ui::status_text(e->label);
        ui::status_text_at(move_target ? MOVE_TARGET_NAME_X : e->name_x, name.c_str());
    }
    // The other panel, the one showing the target, is reread.
    panels::reload_other_panel();
}

bool tree_file_error(TransferState& t, CopyOutcome outcome, const std::string& name) {
    ui::wipe_status_line();
    // Out of space inside a tree: one key acknowledges it, and the command ends as if ESC had been
    // pressed.
    if (outcome == NO_FREE_SPACE) {
        ui::status_text(OUT_OF_SPACE_IN_TREE);
        platform::read_key_byte();
        t.stop = Stop::Escape;
        return false;
    }
    const NamedLine* e = file_error_line(outcome);
    // An outcome with no line is passed over silently and the walk goes on.
    if (!e) return true;
    ui::status_text(e->label);
    ui::status_text_at(e->name_x, name.c_str());
    // The continuation begins right after the name at 8 per character: with name_x 120 and "A.TXT"
    // it starts at 160.
    ui::status_text_at(e->name_x + 8 * static_cast<int>(platform::utf8_length(name)),
                       e->continuation);
    int key = platform::read_key_byte();
    ui::wipe_status_line();
    // Any key except ESC continues the walk; ESC rereads the target panel and ends the command.
    if (key != platform::KEY_ESC) return true;
    panels::reload_other_panel();
    t.stop = Stop::Escape;
    return false;
}

void note_not_renamed(TransferState& t, const std::string& name, const std::string& new_name) {
    // Only the first failed rename is kept.
    if (t.late_error.empty())
        t.late_error = fitted("Error: Can't rename the copy of " + name + " to " + new_name + ".");
}

bool into_itself(const std::string& source, const std::string& target) {
    // The same path apart from case, such as "C:\A" and "c:\a".
    if (target.size() == source.size() && same_text(source, target, source.size())) return true;
    // The target lies below the source when the next character is a backslash: "C:\A\B" is inside
    // "C:\A", but "C:\AB" is not. A source ending in a backslash, such as a root, contains every
    // path that starts with it.
    if (same_text(source, target, source.size()) && target.size() > source.size() &&
        (target[source.size()] == '\\' || source.back() == '\\'))
        return true;
    // Through a link or a second drive on the same directory: compare where they lead.
    std::string existing = target;
    uint8_t a = 0;
    // A target that does not exist yet is judged by its nearest existing ancestor. When path_up
    // stops changing the path, nothing exists and the answer is false.
    while (platform::dos_get_attributes(existing.c_str(), a) != 0) {
        std::string before = existing;
        path_up(existing);
        if (existing == before) return false;
    }
    return platform::dos_within(existing.c_str(), source.c_str());
}

bool make_target_directory(TransferState& t, const std::string& source_dir,
                           const std::string& host_name) {
    uint8_t attributes = 0;
    // The source's attributes are read before anything changes; if the read fails they stay 0.
    platform::dos_get_attributes(source_dir.c_str(), attributes);
    // The directory of that host name exactly, in either mode: an entry that only answers to it
    // by alias or case is another directory, never merged into.
    std::string parent = t.target, path;
    path_up(parent);
    // An entry that already exists with the exact name is reused and not counted. Otherwise the
    // directory is made (counted only on success) and looked up again, and path stays empty if
    // neither step worked.
    if (!platform::dos_exact_path(parent.c_str(), host_name, path)) {
        if (platform::dos_make_dir_exact(parent.c_str(), host_name) == 0) ++t.dirs;
        platform::dos_exact_path(parent.c_str(), host_name, path);
    }
    // The name found must be a real directory, not a file or a link, or the command stops.
    if (path.empty() || !plain_directory(path)) {
        t.stop = Stop::DirectoryNotMade;
        return false;
    }
    // Files and subdirectories from now on go into the resolved path.
    t.target = path;
    // Read-only waits for the end of the directory: files must still go in.
    panels::check_drive(drive_letter(t.target));
    // Only the bits in ATTR_COPIED carry over, with read-only removed.
    platform::dos_set_attributes(t.target.c_str(),
                                 attributes & platform::ATTR_COPIED & ~platform::ATTR_READONLY);
    panels::check_drive(drive_letter(source_dir));
    return true;
}

void finish_target_directory(const std::string& source_dir, const std::string& target_dir) {
    uint8_t attributes = 0;
    // A source that cannot be read, or is not read-only, leaves the target's attributes as they
    // are.
    if (platform::dos_get_attributes(source_dir.c_str(), attributes) != 0) return;
    if (!(attributes & platform::ATTR_READONLY)) return;
    platform::dos_set_attributes(target_dir.c_str(), attributes & platform::ATTR_COPIED);
}

void end_messages(const TransferState& t) {
    // A top-level file error's line stays on screen; every other ending clears the line first.
    if (t.stop != Stop::FileError) ui::wipe_status_line();
    // After ESC the target panel is reread.
    if (t.stop == Stop::Escape) panels::reload_other_panel();
    const std::string text = end_text(t);
    if (!text.empty()) ui::status_text(text.c_str());
    ui::restart_idle_count();
}

void show_tree_bytes(int entry_index, uint64_t tree_bytes) {
    panels::DirEntry& e = panels::panel[panels::active_panel].at(entry_index);
    // Copies SIZE_LEN bytes of the formatted total into the record's size field. The panel is
    // redrawn, not reread, so the total stays until the next reload.
    std::memcpy(e.bytes + panels::DirEntry::SIZE, panels::size_text(tree_bytes).c_str(),
                panels::DirEntry::SIZE_LEN);
    panels::redraw_active_panel();
}

}  // namespace fileops
