/*
 * Reads and creates symbolic links named by DOS or host paths, resolving them through the drive
 * map and telling the directory cache of each new link.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/dir_cache.h"
#include "platform/dos.h"
#include "platform/dos_paths.h"

namespace platform {

namespace {

// Linux caps a link's text at PATH_MAX; the bound keeps a misbehaving file system from growing
// the buffer for ever.
constexpr size_t kLongestLink = 1 << 16;

}  // namespace

int dos_read_link(const char* path, std::string& target) {
    DosPath p;
    if (!resolve_path(path, p) || !p.exists) return -1;
    std::vector<char> buffer(256);
    // readlink neither ends the text with NUL nor reports truncation, so a result that fills the
    // buffer is retried at double size: 256, 512 and so on up to 65536 bytes, then -1.
    while (buffer.size() <= kLongestLink) {
        ssize_t n = readlink(p.host.c_str(), buffer.data(), buffer.size());
        if (n < 0) return -1;
        if (size_t(n) < buffer.size()) {
            target.assign(buffer.data(), size_t(n));
            return 0;
        }
        buffer.resize(buffer.size() * 2);
    }
    return -1;
}

namespace {

int make_link_at(const DosPath& p, const std::string& target) {
    // Only a new name in a writable directory: an existing entry, a read-only drive or a path with
    // no parts fails.
    if (p.exists || p.read_only || p.parts.empty()) return -1;
    const std::string& name = p.parts.back();
    if (name.empty() || name == "." || name == ".." || target.empty()) return -1;
    // Read before the link is made, so add_entry gets the directory's time from before this
    // change.
    timespec before = directory_modified(p.parent);
    if (symlink(target.c_str(), p.host.c_str()) != 0) return -1;
    add_entry(p.parent, name, before);
    return 0;
}

}  // namespace

int dos_make_link(const char* path, const std::string& target) {
    DosPath p;
    return resolve_path(path, p) ? make_link_at(p, target) : -1;
}

int dos_make_link_exact(const char* dir, const std::string& host_name, const std::string& target) {
    DosPath p;
    return resolve_exact(dir, host_name, p) ? make_link_at(p, target) : -1;
}

}  // namespace platform
