/*
 * Gives the running executable's DOS path, read through /proc/self/exe, or "halcyon.exe" when that
 * fails or it has no DOS name.
 */
#include <unistd.h>

#include "platform/dos.h"
#include "platform/host.h"

namespace platform {

std::string program_path() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string host_path = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
    std::string dos_path;
    return dos_path_from_host(host_path, dos_path) ? dos_path : std::string("halcyon.exe");
}

}  // namespace platform
