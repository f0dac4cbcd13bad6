#include "viewer/swap_file.h"

#include "platform/dos.h"

namespace viewer {
namespace {

constexpr int MAX_NUMBER = 99;  // fswap99.tmp is still an 8.3 name
std::string taken;              // the name this run writes its listings to

bool usable(const std::string& path) {
    uint8_t a = 0;
    if (platform::dos_get_attributes(path.c_str(), a) != 0) return true;  // free
    return (a & platform::ATTR_SYSTEM) && !(a & platform::ATTR_DIRECTORY);
}

std::string numbered(int n) {
    return n == 0 ? "c:\\fswap.tmp" : "c:\\fswap" + std::to_string(n) + ".tmp";
}

}  // namespace

std::string swap_file_path() {
    if (!taken.empty()) return taken;
    for (int n = 0; n <= MAX_NUMBER; ++n)
        if (usable(numbered(n))) return taken = numbered(n);
    return {};
}

void mark_swap_file(const std::string& path) {
    uint8_t a = 0;
    if (platform::dos_get_attributes(path.c_str(), a) == 0)
        platform::dos_set_attributes(path.c_str(), a | platform::ATTR_SYSTEM);
}

}  // namespace viewer
