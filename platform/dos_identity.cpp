/*
 * Compares DOS paths by the host entries they resolve to: device and inode numbers from stat,
 * which follows links, or from lstat, which does not. Containment compares the realpath of each
 * side. A path that fails to resolve or does not exist gives false.
 */
#include "platform/dos_identity.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "platform/dos_paths.h"

namespace platform {

namespace {

bool host_of(const char* path, std::string& out) {
    DosPath p;
    if (!resolve_path(path, p) || !p.exists) return false;
    out = p.host;
    return true;
}

bool canonical(const char* path, std::string& out) {
    std::string host;
    if (!host_of(path, host)) return false;
    char buffer[PATH_MAX];
    if (!realpath(host.c_str(), buffer)) return false;
    out = buffer;
    return true;
}

}  // namespace

bool dos_same_file(const char* a, const char* b) {
    std::string ha, hb;
    struct stat sa {
    }, sb{};
    if (!host_of(a, ha) || !host_of(b, hb)) return false;
    if (stat(ha.c_str(), &sa) != 0 || stat(hb.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool dos_same_entry(const char* a, const char* b) {
    std::string ha, hb;
    struct stat sa {
    }, sb{};
    if (!host_of(a, ha) || !host_of(b, hb)) return false;
    if (lstat(ha.c_str(), &sa) != 0 || lstat(hb.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool dos_within(const char* path, const char* dir) {
    std::string p, d;
    if (!canonical(path, p) || !canonical(dir, d)) return false;
    if (d == "/") return true;
    // The separator check keeps "/a/bc" from counting as inside "/a/b"; when dir is "/", any path
    // is inside it.
    return p.compare(0, d.size(), d) == 0 && (p.size() == d.size() || p[d.size()] == '/');
}

}  // namespace platform
