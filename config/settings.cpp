/*
 * Holds the one process-wide Configuration and the operations on its parts: resetting to defaults,
 * testing whether a helper file opens, and adding to or searching the packed extension lists.
 * append_entry writes the byte layout described with FileTypeList, and walk_entries reads it back
 * for entry_count and find_extension.
 */
#include "config/settings.h"

#include <algorithm>

#include "platform/dos.h"

namespace config {

Configuration& current() {
    // A function-local static, built on the first call, so every caller gets the same object.
    static Configuration configuration;
    return configuration;
}

void apply_defaults(Configuration& config) {
    // The defaults are the start values, except that the user's mouse speeds and scrolling stay.
    Settings defaults;
    defaults.smooth_scroll = config.settings.smooth_scroll;
    defaults.xspeed = config.settings.xspeed;
    defaults.yspeed = config.settings.yspeed;
    config.settings = defaults;

    HelperTable& h = config.helpers;
    h.PKUNZIP = "pkunzip";
    h.PKZIP = "pkzip";
    h.P_ARJ = "arj";
    h.P_RAR = "rar";
    h.P_LHA = "lha";
    h.TEXT_EDIT = "edit";
    h.HEX_EDIT = "hex";
    h.RELABEL = "label";
    h.FORMAT = "format";
    h.SHELL = "command.com";

    // FILETYPES keeps its actions while SHOW and PLAY hold only extensions.
    config.FILETYPES = FileTypeList{true};
    config.SHOW = FileTypeList{};
    config.PLAY = FileTypeList{};
}

void apply_defaults() {
    apply_defaults(current());
}

bool file_exists(const char* path) {
    if (path == nullptr) return false;
    const int handle = platform::dos_open(path, platform::OPEN_READ);
    if (handle < 0) return false;
    platform::dos_close(handle);
    return true;
}

bool file_exists(const Helper& path) {
    return path && file_exists(path->c_str());
}

bool append_entry(FileTypeList& list, std::string_view extension, std::string_view action) {
    const auto has_zero = [](std::string_view s) { return s.find('\0') != s.npos; };
    // A leading 0xFF would read as the end mark.
    if (has_zero(extension) || has_zero(action) || extension.starts_with(LIST_END)) return false;
    std::vector<char>& b = list.bytes;
    // The end mark is taken off and written again after the new entry, and an emptied buffer gets
    // its leading 0 first; an empty list with actions plus ("TXT", "edit") becomes 0 T X T 0 e d i
    // t 0 FF.
    if (!b.empty() && b.back() == LIST_END) b.pop_back();
    if (b.empty()) b.push_back('\0');
    b.insert(b.end(), extension.begin(), extension.end());
    b.push_back('\0');
    // A list without actions ignores the action argument.
    if (list.has_actions) {
        b.insert(b.end(), action.begin(), action.end());
        b.push_back('\0');
    }
    b.push_back(LIST_END);
    return true;
}

namespace {

// Calls visit(entry) for each entry in order until it returns true.
template <typename Visit>
void walk_entries(const FileTypeList& list, Visit visit) {
    const std::vector<char>& b = list.bytes;
    // Index 0 holds the leading zero, so reading starts at 1.
    size_t at = 1;
    const auto next_string = [&](std::string_view& out) {
        const auto zero = std::find(b.begin() + at, b.end(), '\0');
        // A string with no terminating zero ends the walk with no further entries.
        if (zero == b.end()) return false;
        out = std::string_view(b.data() + at, zero - (b.begin() + at));
        at = zero - b.begin() + 1;
        return true;
    };
    while (at < b.size() && b[at] != LIST_END) {
        FileTypeEntry entry;
        if (!next_string(entry.extension)) return;
        if (list.has_actions && !next_string(entry.action)) return;
        if (visit(entry)) return;
    }
}

char fold(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

bool same_extension(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return fold(x) == fold(y); });
}

}  // namespace

int entry_count(const FileTypeList& list) {
    int count = 0;
    walk_entries(list, [&](const FileTypeEntry&) { return ++count, false; });
    return count;
}

std::optional<FileTypeEntry> find_extension(const FileTypeList& list, std::string_view extension) {
    std::optional<FileTypeEntry> found;
    walk_entries(list, [&](const FileTypeEntry& entry) {
        if (same_extension(entry.extension, extension)) found = entry;
        // Returning true once found stops the walk, so the first match wins over later duplicates.
        return found.has_value();
    });
    return found;
}

}  // namespace config
