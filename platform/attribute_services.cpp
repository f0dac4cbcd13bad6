/*
 * Reads and sets DOS attributes of host entries: read-only is the owner write bit of the mode,
 * while hidden, system and archive are kept as hex text in the user.DOSATTRIB extended attribute,
 * which is removed when they equal the defaults for the mode. Reading answers from trusted listing
 * details when there are any, else from lstat and stat. Setting looks at the entry, stores the
 * bits, adjusts the mode, then asks the directory cache to take that entry again.
 */
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdio>

#include "platform/dir_cache.h"
#include "platform/dos.h"
#include "platform/dos_attributes.h"
#include "platform/dos_paths.h"

namespace platform {

namespace {

// Only these three go into the extended attribute; read-only lives in the mode.
constexpr uint8_t kStoredBits = ATTR_HIDDEN | ATTR_SYSTEM | ATTR_ARCHIVE;

struct HostEntry {
    struct stat own {};
    struct stat target {};
    bool is_link = false;
    bool resolved = false;
};

// False only when the entry itself cannot be seen; a dangling link is resolved false and keeps a
// zeroed target.
bool look_at(const std::string& host, HostEntry& e) {
    if (lstat(host.c_str(), &e.own) != 0) return false;
    e.is_link = S_ISLNK(e.own.st_mode);
    e.resolved = !e.is_link || stat(host.c_str(), &e.target) == 0;
    if (!e.is_link) e.target = e.own;
    return true;
}

// Hidden, system and archive as asked: the stored value, or none when the defaults give them.
bool store_bits(const std::string& host, mode_t mode, uint8_t wanted) {
    if (wanted == default_stored_attributes(mode)) {
        // A missing attribute, or a file system without extended attributes, already gives the
        // defaults.
        if (removexattr(host.c_str(), "user.DOSATTRIB") == 0) return true;
        return errno == ENODATA || errno == ENOTSUP || errno == ENOSYS;
    }
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", unsigned(wanted));
    // Four bytes, without the terminator: for wanted 0x06 the text is "0x06".
    return setxattr(host.c_str(), "user.DOSATTRIB", text, 4, 0) == 0;
}

// Setting read-only clears every write bit, while clearing it adds only the owner's: 0444 becomes
// 0644. Nothing happens when the owner bit already matches.
bool store_read_only(const std::string& host, const struct stat& st, bool read_only) {
    bool now = !(st.st_mode & S_IWUSR);
    if (now == read_only) return true;
    mode_t mode = st.st_mode & 07777;
    mode = read_only ? (mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)) : (mode | S_IWUSR);
    return chmod(host.c_str(), mode) == 0;
}

}  // namespace

int dos_get_attributes(const char* path, uint8_t& attributes) {
    DosPath p;
    if (!resolve_path(path, p) || !p.exists) return -1;
    // The root has no parts, so it always goes to the host.
    std::string name = p.parts.empty() ? "" : p.parts.back();
    if (!name.empty()) {
        if (const Entry* known = trusted_details(p.parent, name)) {
            attributes = known->attributes;
            return 0;
        }
    }
    HostEntry e;
    if (!look_at(p.host, e)) return -1;
    int stored = e.is_link ? -1 : read_stored_attributes(p.host);
    attributes = entry_attributes(name, e.target, e.is_link, e.resolved, stored);
    return 0;
}

int dos_set_attributes(const char* path, uint8_t attributes) {
    DosPath p;
    if (!resolve_path(path, p) || !p.exists || p.read_only || p.parts.empty()) return -1;
    HostEntry e;
    if (!look_at(p.host, e)) return -1;
    uint8_t wanted = attributes & kStoredBits;
    bool ok = true;
    if (e.is_link) {
        // A link keeps no attributes, and what it points to is not part of the request.
        ok = !(attributes & ATTR_READONLY) && wanted == ATTR_ARCHIVE;
        if (e.resolved && S_ISDIR(e.target.st_mode))
            ok = !(attributes & ATTR_READONLY) && wanted == 0;
    } else {
        bool special = !S_ISDIR(e.own.st_mode) && !S_ISREG(e.own.st_mode);
        if (special) wanted |= ATTR_SYSTEM;
        // Extended attributes need write permission: open it while the bits are stored.
        struct stat writable = e.own;
        if (!(e.own.st_mode & S_IWUSR)) {
            ok = store_read_only(p.host, e.own, false);
            writable.st_mode |= S_IWUSR;
        }
        ok = ok && store_bits(p.host, e.own.st_mode, wanted);
        // When storing failed, the entry returns to its former read-only state instead of the
        // requested one.
        bool read_only = ok ? (attributes & ATTR_READONLY) : !(e.own.st_mode & S_IWUSR);
        // Compares against the opened mode, so a temporarily opened entry is closed again.
        ok = store_read_only(p.host, writable, read_only) && ok;
    }
    refresh_entry(p.parent, p.parts.back());
    return ok ? 0 : -1;
}

}  // namespace platform
