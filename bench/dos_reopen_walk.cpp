// The tree walks' pattern: open the parent's listing again for every subdirectory, resume after
// the host name of the last entry handled, enter the next subdirectory and list it.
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
    std::string handled;  // host name of the last entry handled
    long visited = 0, listed = 0;
    for (;;) {
        FindData f;
        if (dos_find_first((parent + "\\*.*").c_str(), 0x16, f) != 0) break;
        // "." and ".." first, then the entries after the last one handled.
        bool found = handled.empty() ? dos_find_next(f) == 0 && dos_find_next(f) == 0
                                     : dos_find_next_after(f, handled) == 0;
        if (!found) break;
        dos_find_long_name(f, handled);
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
