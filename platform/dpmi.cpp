#include "platform/dpmi.h"

#include <unistd.h>

#include <fstream>
#include <string>

namespace platform {

// The host's available memory; without the kernel's estimate, its free pages.
uint64_t dpmi_largest_free_block() {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    uint64_t kb = 0;
    while (meminfo >> key >> kb) {
        if (key == "MemAvailable:") return kb * 1024;
        meminfo.ignore(256, '\n');
    }
    long pages = sysconf(_SC_AVPHYS_PAGES), page_size = sysconf(_SC_PAGESIZE);
    return pages > 0 && page_size > 0 ? uint64_t(pages) * uint64_t(page_size) : 0;
}

}  // namespace platform
