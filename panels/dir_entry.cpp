/*
 * Reads and writes the name field of a DirEntry, turns DOS date words and byte counts into
 * fixed-width column text, and reads a size column back into a number.
 */
#include "panels/dir_entry.h"

#include <algorithm>
#include <cstdio>

namespace panels {

std::string DirEntry::name() const {
    std::string n(bytes + NAME, NAME_LEN);
    size_t blank = n.find(' ');
    return blank == std::string::npos ? n : n.substr(0, blank);
}

// Longer names are cut at 13 bytes and shorter ones are padded with blanks, so name() gives them
// back up to the first blank.
void DirEntry::set_name(const std::string& name) {
    std::memset(bytes + NAME, ' ', NAME_LEN);
    std::memcpy(bytes + NAME, name.data(), std::min<size_t>(name.size(), NAME_LEN));
}

std::string format_date(uint16_t date_word, char separator) {
    // The DOS date layout puts the day in bits 0-4, the month in bits 5-8 and the years after 1980
    // in bits 9-15; 0x5A21 gives day 1, month 1, 2025, shown as 1.1.25 with '.'.
    int day = date_word & 0x1F, month = (date_word >> 5) & 0x0F, year = 1980 + (date_word >> 9);
    char text[16];
    std::snprintf(text, sizeof text, "%d%c%d%c%02d", day, separator, month, separator, year % 100);
    return text;
}

std::string size_text(uint64_t size) {
    char text[32];
    if (size <= 999999999ULL)
        std::snprintf(text, sizeof text, "%9llu", static_cast<unsigned long long>(size));
    else if (size / 1024 <= 99999999ULL)
        std::snprintf(text, sizeof text, "%8lluK", static_cast<unsigned long long>(size / 1024));
    else
        std::snprintf(text, sizeof text, "%8lluM",
                      static_cast<unsigned long long>(std::min<uint64_t>(size >> 20, 99999999ULL)));
    return text;
}

uint64_t size_from_text(const char* field) {
    int i = 0;
    while (i < DirEntry::SIZE_LEN && field[i] == ' ') ++i;
    uint64_t value = 0;
    while (i < DirEntry::SIZE_LEN && field[i] >= '0' && field[i] <= '9')
        value = value * 10 + (field[i++] - '0');
    // Reverses size_text only roughly: " 1464843K", made from 1500000000, reads back as
    // 1499999232.
    if (i < DirEntry::SIZE_LEN && field[i] == 'K') value *= 1024;
    if (i < DirEntry::SIZE_LEN && field[i] == 'M') value *= 1024 * 1024;
    return value;
}

}  // namespace panels
