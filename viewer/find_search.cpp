#include "viewer/find_search.h"

#include <algorithm>

#include "fileops/paths.h"
#include "fileops/status_texts.h"
#include "fileops/transfer_common.h"
#include "fileops/tree_walk.h"
#include "panels/dir_entry.h"
#include "panels/drives.h"
#include "panels/panel_state.h"
#include "panels/selection_commands.h"
#include "platform/dos.h"
#include "ui/status_line.h"

namespace viewer {
namespace {

using fileops::Visit;

std::string lower_case(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return name;
}

void show_searching_hint() {
    ui::status_text("Searching...");
    ui::status_text_at(fileops::ABORT_HINT.name_x, fileops::ABORT_HINT.label);
}

// The search's state: the pattern, the counts and the result. One listing is open at a time and
// nothing grows with the tree but the walk's path and its resume names.
struct Search : fileops::TreeHooks {
    const std::string& pattern;
    SwapFile& swap;
    FindCounts& counts;
    FindResult result = FindResult::completed;

    Search(const std::string& p, SwapFile& s, FindCounts& c) : pattern(p), swap(s), counts(c) {}

    bool going_on() const { return result == FindResult::completed; }
    // A waiting ESC ends the search; any other key waiting is thrown away.
    bool escaped() {
        if (ui::escape_pressed()) result = FindResult::aborted;
        return !going_on();
    }
    void write(const std::string& text) {
        if (!swap.write(text)) result = FindResult::write_failed;
    }
    // `dir` is the search path of the directory holding the file.
    void test_file(const std::string& dir, const std::string& name) {
        std::string lower = lower_case(name);
        if (panels::match_name(lower, pattern)) {
            ++counts.hits;
            write(dir + " - " + lower + " \n");
        }
        ++counts.files;
    }

    bool level(const std::string& path, int) override {
        std::string text = "Searching directory: " + fileops::final_component(path);
        ui::status_text((text + std::string(11, ' ')).c_str());
        return !escaped();
    }
    Visit entry(const std::string& path, const platform::FindData& f, int) override {
        if (escaped()) return Visit::Stop;
        if (fileops::is_directory(f)) {
            // A link to a directory is one entry, never walked into; and a directory name is
            // never a hit.
            if (f.name[0] == '.' || fileops::is_link(f)) return Visit::Next;
            return Visit::Descend;
        }
        test_file(path, f.name);
        return going_on() ? Visit::Next : Visit::Stop;
    }
    bool names_only() const override { return true; }
    bool leave(const std::string&, int) override {
        ui::wipe_status_line();
        ++counts.dirs;
        return true;
    }
    // A directory that cannot be read (no permission, or gone meanwhile) is named in the swap
    // file and counted, and the search goes on with the rest of the tree.
    bool unreadable(const std::string& path, int) override {
        ui::wipe_status_line();
        ++counts.unreadable;
        write(unreadable_line(path));
        return going_on();
    }

    // The panel's own entries, from its entry array; each directory's tree after it.
    void search_panel(std::string& path) {
        panels::PanelState& s = panels::panel[panels::active_panel];
        for (int i = 0; i < s.count && going_on(); ++i) {
            const panels::DirEntry& e = s.at(i);
            const std::string name = e.name();
            if (escaped()) break;
            if (e.is_directory()) {
                std::string dir = path;
                fileops::path_join(dir, name);
                if (fileops::is_link_path(dir)) continue;
                ui::wipe_status_line();
                if (fileops::walk_tree(dir, *this) == fileops::WalkResult::ListingFailed)
                    result = FindResult::listing_failed;
            } else if (e.kind() == panels::DirEntry::FILE ||
                       e.kind() == panels::DirEntry::FILE_SELECTED) {
                test_file(path, name);
                show_searching_hint();
            }
        }
    }
};

}  // namespace

std::string find_message(FindResult result, const FindCounts& c, const SwapFile& swap, char drive) {
    switch (result) {
        case FindResult::aborted:
            return "Aborted by user.";
        case FindResult::listing_failed:
            return "System error: Unexpected end of dir!";
        case FindResult::not_ready:
            if (drive == 'A' || drive == 'B')
                return "Error: Drive not ready! Check disk and try again.";
            return "Error: Drive not ready!";
        case FindResult::write_failed:
            return "Error: Write error " + swap.shown_path() + "! Out of free space?";
        case FindResult::not_created:
            return "Error: Can't open swapfile " + swap.shown_path() + "!";
        case FindResult::completed:
            break;
    }
    std::string text = "Scanned " + std::to_string(c.files) + " files and " +
                       std::to_string(c.dirs) + " dirs -> Result: " + std::to_string(c.hits) +
                       " hits.";
    if (c.unreadable > 0) text += " Unreadable: " + std::to_string(c.unreadable) + " dirs.";
    return text;
}

std::string find_summary(const FindCounts& c) {
    std::string text = "\nSearched " + std::to_string(c.files) + " files and " +
                       std::to_string(c.dirs) + " dirs. Hits: " + std::to_string(c.hits) + "\n";
    if (c.unreadable > 0) text += "Could not read " + std::to_string(c.unreadable) + " dirs.\n";
    return text + "\n";
}

std::string unreadable_line(const std::string& path) {
    return "Can't read directory " + path + "\n";
}

FindResult find_in_active_panel(const std::string& pattern, SwapFile& swap, FindCounts& counts) {
    std::string path = panels::panel[panels::active_panel].path;
    Search search(pattern, swap, counts);
    if (path.empty() || panels::check_drive(path[0]) != panels::DRIVE_READY)
        return FindResult::not_ready;
    platform::dos_change_dir(path.c_str());
    if (!swap.create()) return FindResult::not_created;
    search.write("Search " + pattern + " results: \n\n");
    fileops::show_abort_hint();
    if (search.going_on()) search.search_panel(path);
    search.write(find_summary(counts));
    if (!swap.flush()) search.result = FindResult::write_failed;
    ui::wipe_status_line();
    return search.result;
}

}  // namespace viewer
