// One listed entry: a fixed 38-byte record that is at the same time its display line.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace panels {

// Bytes: 0 kind; 1-13 name; 14-21 date; 22 blank; 23-27 attribute letters; 28-36 size; 37 zero.
struct DirEntry {
    char bytes[38];

    enum : char {
        PARENT = 'C',
        DIR = 'D',
        DIR_SELECTED = 'd',
        FILE = 'F',
        FILE_SELECTED = 'f',
        FREE = ' ',
    };
    static constexpr int NAME = 1, NAME_LEN = 13, DATE = 14, DATE_LEN = 8, ATTRIBUTES = 23,
                         SIZE = 28, SIZE_LEN = 9;

    char kind() const { return bytes[0]; }
    void set_kind(char k) { bytes[0] = k; }
    bool is_free() const { return bytes[0] == FREE; }
    bool is_selected() const { return bytes[0] == DIR_SELECTED || bytes[0] == FILE_SELECTED; }
    bool is_directory() const { return bytes[0] == DIR || bytes[0] == DIR_SELECTED; }
    const char* row_text() const { return bytes + 1; }  // the 36 characters drawn
    // The 8.3 name up to its first blank.
    std::string name() const;
    void set_name(const std::string& name);
    void clear() {
        std::memset(bytes, ' ', sizeof bytes);
        bytes[37] = 0;
    }
};
static_assert(sizeof(DirEntry) == 38);

// Selection marks: 'D' <-> 'd', 'F' <-> 'f'; other kinds never change.
inline void select_entry(DirEntry& e) {
    if (e.kind() == DirEntry::DIR)
        e.set_kind(DirEntry::DIR_SELECTED);
    else if (e.kind() == DirEntry::FILE)
        e.set_kind(DirEntry::FILE_SELECTED);
}
inline void unselect_entry(DirEntry& e) {
    if (e.kind() == DirEntry::DIR_SELECTED)
        e.set_kind(DirEntry::DIR);
    else if (e.kind() == DirEntry::FILE_SELECTED)
        e.set_kind(DirEntry::FILE);
}
inline void toggle_entry(DirEntry& e) {
    if (e.is_selected())
        unselect_entry(e);
    else
        select_entry(e);
}

// The date column: day, separator, month, separator, two-digit year.
std::string format_date(uint16_t date_word, char separator);
// The size column, nine characters: digits up to 999999999, then kilobytes with K, then
// megabytes with M.
std::string size_text(uint64_t size);
// The number a size column holds (blank, digits, an optional K or M); 0 for "<DIR>" and the like.
uint64_t size_from_text(const char* field);

}  // namespace panels
