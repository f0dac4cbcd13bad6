// dir: lists what the DOS layer shows for a DOS path (or a host path), one entry a line:
// 8.3 name, attributes (R S H A D L), date and time, size, long name.
#include <cstdio>
#include <string>

#include "platform/dos.h"

using namespace platform;

namespace {

// Each attribute has a fixed column, with '-' when its bit is clear, so READONLY plus DIRECTORY
// gives R---D-.
std::string attribute_letters(uint8_t a) {
    std::string s = "------";
    if (a & ATTR_READONLY) s[0] = 'R';
    if (a & ATTR_SYSTEM) s[1] = 'S';
    if (a & ATTR_HIDDEN) s[2] = 'H';
    if (a & ATTR_ARCHIVE) s[3] = 'A';
    if (a & ATTR_DIRECTORY) s[4] = 'D';
    if (a & ATTR_LINK) s[5] = 'L';
    return s;
}

// Control characters would break the one-entry-a-line form.
std::string printable(const std::string& name) {
    std::string out;
    for (unsigned char c : name) {
        // Bytes below 0x20 and DEL become \xNN, so a newline shows as \x0A; bytes from 0x80 up
        // pass unchanged.
        if (c < 0x20 || c == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", c);
            out += code;
        } else {
            out += char(c);
        }
    }
    return out;
}

std::string pattern_for(const std::string& path) {
    if (path.empty()) return "*.*";
    char last = path.back();
    bool host = path[0] == '/';
    std::string sep = host ? "/" : "\\";
    if (last == '\\' || last == '/') return path + "*.*";
    if (!host && path.size() == 2 && path[1] == ':') return path + "*.*";
    if (path.find_first_of("*?") != std::string::npos) return path;
    uint8_t a = 0;
    if (dos_get_attributes(path.c_str(), a) == 0 && (a & ATTR_DIRECTORY)) return path + sep + "*.*";
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: dir [DOSPATH]\n");
        return 2;
    }
    std::string pattern = pattern_for(argc == 2 ? argv[1] : "");
    FindData f;
    if (dos_find_first(pattern.c_str(), ATTR_HIDDEN | ATTR_SYSTEM | ATTR_DIRECTORY, f) != 0) {
        std::fprintf(stderr, "dir: nothing found for %s\n", printable(pattern).c_str());
        return 1;
    }
    do {
        std::string long_name;
        dos_find_long_name(f, long_name);
        // Date and time use the packed DOS form: year since 1980, month and day in the date;
        // hours, minutes and halved seconds in the time, so a seconds field of 15 prints 30.
        std::printf("%-12s %s %04d-%02d-%02d %02d:%02d:%02d %14llu %s\n", f.name,
                    attribute_letters(f.attributes).c_str(), 1980 + (f.date >> 9),
                    (f.date >> 5) & 15, f.date & 31, f.time >> 11, (f.time >> 5) & 63,
                    (f.time & 31) * 2, static_cast<unsigned long long>(f.size),
                    printable(long_name).c_str());
    } while (dos_find_next(f) == 0);
    return 0;
}
