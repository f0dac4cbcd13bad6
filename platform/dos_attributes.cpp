/*
 * Turns host file status and the user.DOSATTRIB extended attribute into DOS attribute bytes, and
 * host times into DOS date and time words. read_stored_attributes reads the attribute text and
 * parse_stored_attributes keeps only the hidden, system and archive bits of it. entry_attributes
 * then adds the directory, system, read-only, link and hidden bits from the entry's mode and name,
 * and falls back to default_stored_attributes when nothing usable is stored.
 */
#include "platform/dos_attributes.h"

#include <sys/xattr.h>

#include <cstdlib>

#include "platform/dos.h"

namespace platform {

namespace {
// Only these bits come from the stored value; read-only and directory always follow the host mode.
constexpr uint8_t kStoredBits = ATTR_HIDDEN | ATTR_SYSTEM | ATTR_ARCHIVE;
}

// Accepts "0x" or "0X" then hex digits, 3 to 10 bytes in all, with trailing NULs stripped. For
// example, "0x23\0" gives 0x23 & 0x26 = 0x22, which is hidden plus archive.
static int parse_stored_attributes(const char* text, ssize_t length) {
    if (length < 3 || length > 10 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        return -1;
    std::string digits(text + 2, size_t(length - 2));
    while (!digits.empty() && digits.back() == '\0') digits.pop_back();
    char* end = nullptr;
    unsigned long value = std::strtoul(digits.c_str(), &end, 16);
    // strtoul stops at the first non-hex character, so "0x2g" leaves *end on 'g' and is refused;
    // "0x" with no digits is refused too.
    if (digits.empty() || *end != '\0') return -1;
    return int(value & kStoredBits);
}

int read_stored_attributes(const std::string& host_path) {
    char buffer[32];
    // A value longer than the 32-byte buffer makes getxattr fail, and a failure or an empty value
    // gives -1.
    ssize_t n = getxattr(host_path.c_str(), "user.DOSATTRIB", buffer, sizeof buffer);
    return n > 0 ? parse_stored_attributes(buffer, n) : -1;
}

uint8_t default_stored_attributes(mode_t mode) {
    if (S_ISDIR(mode)) return 0;
    if (S_ISREG(mode)) return ATTR_ARCHIVE;
    return ATTR_SYSTEM | ATTR_ARCHIVE;
}

uint8_t entry_attributes(std::string_view name, const struct stat& target, bool is_link,
                         bool resolved, int stored) {
    uint8_t a = 0;
    if (is_link) {
        // A link holds no attributes of its own; it shows what kind of thing it leads to.
        a = ATTR_LINK | ((resolved && S_ISDIR(target.st_mode)) ? ATTR_DIRECTORY : ATTR_ARCHIVE);
    } else {
        a = stored >= 0 ? uint8_t(stored) : default_stored_attributes(target.st_mode);
        if (S_ISDIR(target.st_mode)) a |= ATTR_DIRECTORY;
        // Fifos, devices and sockets show system even when a stored value leaves it out.
        if (!S_ISDIR(target.st_mode) && !S_ISREG(target.st_mode)) a |= ATTR_SYSTEM;
        // Read-only follows the owner write bit only.
        if (!(target.st_mode & S_IWUSR)) a |= ATTR_READONLY;
    }
    // Any dot name is hidden, links included.
    if (!name.empty() && name[0] == '.') a |= ATTR_HIDDEN;
    return a;
}

void dos_date_time(time_t when, uint16_t& date, uint16_t& time) {
    struct tm t {};
    // When localtime_r fails, the time is taken as 1 January 1980, 00:00.
    if (!localtime_r(&when, &t)) t.tm_year = 80, t.tm_mday = 1;
    int year = t.tm_year + 1900;
    if (year < 1980) {
        date = (0 << 9) | (1 << 5) | 1;
        time = 0;
        return;
    }
    if (year > 2107) {
        date = uint16_t((127 << 9) | (12 << 5) | 31);
        time = uint16_t((23 << 11) | (59 << 5) | 29);
        return;
    }
    // The year offset goes in bits 9-15, the month in bits 5-8 and the day in bits 0-4. For
    // example, 15 March 2024 gives (44<<9)|(3<<5)|15 = 22639, and the seconds are halved to fit 5
    // bits.
    date = uint16_t(((year - 1980) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday);
    time = uint16_t((t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2));
}

}  // namespace platform
