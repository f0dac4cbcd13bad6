/*
 * Fills a panel's DirEntry slots from a DOS-style search over path\*.*, turning each found entry
 * into one display record, and orders records by their raw bytes. read_directory clears every slot
 * and shows a Reading... notice. It then walks dos_find_first and dos_find_next, filling records
 * through fill_entry and summing sizes, until the listing ends or the slot limit is reached.
 */
#include "panels/directory_reading.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "config/settings.h"
#include "platform/dos.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/text.h"
#include "ui/status_line.h"

namespace panels {
namespace {

// Asks the search for hidden and system entries and directories as well as plain files.
constexpr uint8_t LISTING_MASK =
    platform::ATTR_HIDDEN | platform::ATTR_SYSTEM | platform::ATTR_DIRECTORY;

void show_reading_notice() {
    screen::hide_pointer();
    screen::fill_rect(skin::place::READING, skin::col::FACE);
    screen::draw_text(skin::place::READING.x, 3, "Reading...", skin::col::STATUS_TEXT,
                      skin::col::FACE);
}

std::string listing_pattern(const std::string& path) {
    if (!path.empty() && (path.back() == '\\' || path.back() == '/')) return path + "*.*";
    return path + "\\*.*";
}

// Right-aligns the text in the field and keeps only its last width characters when it is too long;
// bytes to its left stay as clear() set them.
void put_right(char* field, int width, const std::string& text) {
    int n = std::min(static_cast<int>(text.size()), width);
    std::memcpy(field + width - n, text.data() + text.size() - n, static_cast<size_t>(n));
}

void fill_entry(DirEntry& e, const platform::FindData& f, char date_separator, int& dir_count,
                int& file_count) {
    char letters[6];
    bool directory = screen::attribute_string(f.attributes, letters);
    std::memcpy(e.bytes + DirEntry::ATTRIBUTES, letters, 5);
    put_right(e.bytes + DirEntry::DATE, DirEntry::DATE_LEN, format_date(f.date, date_separator));
    std::string name = f.name;
    if (directory) {
        // A directory whose name starts with '.' becomes a PARENT entry, shown as <PAR> when the
        // second character is also '.' and as <CUR> otherwise, and it is not counted.
        if (name[0] == '.') {
            e.set_kind(DirEntry::PARENT);
            put_right(e.bytes + DirEntry::SIZE, DirEntry::SIZE_LEN,
                      name[1] == '.' ? "<PAR>" : "<CUR>");
        } else {
            e.set_kind(DirEntry::DIR);
            put_right(e.bytes + DirEntry::SIZE, DirEntry::SIZE_LEN, "<DIR>");
            ++dir_count;
        }
    } else {
        e.set_kind(DirEntry::FILE);
        put_right(e.bytes + DirEntry::SIZE, DirEntry::SIZE_LEN, size_text(f.size));
        ++file_count;
        // File names are lowered in ASCII only; directory names keep the case the search returned.
        for (char& c : name)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    e.set_name(name);
}

}  // namespace

int read_directory(const std::string& path, std::vector<DirEntry>& entries, int64_t& total_bytes,
                   int& dir_count, int& file_count) {
    for (DirEntry& e : entries) e.clear();
    show_reading_notice();
    platform::FindData f;
    if (platform::dos_find_first(listing_pattern(path).c_str(), LISTING_MASK, f) != 0) return -1;
    const config::Settings& s = config::current().settings;
    // One slot always stays free, and max_DIR_size, with a negative value read as 0, can lower the
    // limit further; when the limit is reached, the search is closed and the status line warns.
    size_t capacity = entries.empty() ? 0 : entries.size() - 1;
    size_t limit = std::min(capacity, static_cast<size_t>(std::max(s.max_DIR_size, 0)));
    int64_t total = 0;
    int dirs = 0, files = 0;
    size_t n = 0;
    do {
        if (n == limit) {
            platform::dos_find_close(f);
            ui::wipe_status_line();
            ui::status_text("MAX_DIR_SIZE reached!!! Edit options!");
            break;
        }
        total += static_cast<int64_t>(f.size);
        fill_entry(entries[n++], f, s.date_bchar, dirs, files);
    } while (platform::dos_find_next(f) == 0);
    total_bytes = total;
    dir_count = dirs;
    file_count = files;
    return static_cast<int>(n);
}

void sort_entries(std::vector<DirEntry>& entries, int count) {
    // The kind byte compares first, so unselected entries run PARENT ('C'), then directories
    // ('D'), then files ('F'), each group ordered by name bytes and then by date.
    if (count <= 1) return;
    std::stable_sort(
        entries.begin(), entries.begin() + count,
        [](const DirEntry& a, const DirEntry& b) { return std::memcmp(a.bytes, b.bytes, 37) < 0; });
}

}  // namespace panels
