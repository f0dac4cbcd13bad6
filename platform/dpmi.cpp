#include "platform/dpmi.h"

#include <fstream>
#include <string>

namespace platform {

// The host's available memory, held to what a 32-bit field can report.
uint32_t dpmi_largest_free_block() {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    unsigned long long kb = 0;
    while (meminfo >> key >> kb) {
        if (key == "MemAvailable:") break;
        meminfo.ignore(256, '\n');
        kb = 0;
    }
    unsigned long long bytes = kb * 1024ULL;
    return bytes > 0xFFFFFFFFULL ? 0xFFFFFFFFu : static_cast<uint32_t>(bytes);
}

}  // namespace platform
