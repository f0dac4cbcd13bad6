// The tree walks' pattern: open the parent's listing again for every subdirectory, skip the
// entries already handled, enter the next subdirectory and list it.
#include <cstdio>
#include <string>

#include "platform/dos.h"

using namespace platform;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dos_reopen_walk DOSDIR\n");
        return 2;
    }
    std::string parent = argv[1];
    long visited = 0, listed = 0;
    for (long handled = 0;; ++handled) {
        FindData f;
        if (dos_find_first((parent + "\\*.*").c_str(), 0x16, f) != 0) break;
        bool found = true;
        for (long i = 0; i < handled + 2 && found; ++i)
            found = dos_find_next(f) == 0;  // ".", ".." and done ones
        if (!found) break;
        std::string name = f.name;
        dos_find_close(f);
        if (!(f.attributes & ATTR_DIRECTORY)) continue;
        if (dos_change_dir((parent + "\\" + name).c_str()) != 0) return 1;
        FindData g;
        if (dos_find_first("*.*", 0x16, g) == 0) do
                ++listed;
            while (dos_find_next(g) == 0);
        dos_change_dir(parent.c_str());
        ++visited;
    }
    std::printf("%ld directories, %ld entries\n", visited, listed);
    return 0;
}
