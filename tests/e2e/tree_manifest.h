// What a tree holds, entry by entry, to compare a sandbox before and after a command: the type,
// the bytes (a digest), a link's text, the mode and the stored DOS attributes. Links are not
// followed and special files are never opened.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

namespace e2e {

struct ManifestEntry {
    char type = '?';      // f file, d directory, l link, p FIFO, c/b device, s socket
    std::string content;  // a file's digest and size, a link's text, a device's number
    unsigned mode = 0;
    std::string dos;  // user.DOSATTRIB
    bool same_data(const ManifestEntry& o) const { return type == o.type && content == o.content; }
    bool operator==(const ManifestEntry& o) const {
        return same_data(o) && mode == o.mode && dos == o.dos;
    }
};

// Relative path (from the root given) to entry.
using Manifest = std::map<std::string, ManifestEntry>;

// FNV-1a over the whole file; a file past 64 MB (the sparse ones) is known by its size and
// allocated blocks, as reading it would take too long.
inline std::string file_digest(const std::string& path, const struct stat& st) {
    if (st.st_size > (64 << 20))
        return "size " + std::to_string(st.st_size) + " blocks " + std::to_string(st.st_blocks);
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW);
    if (fd < 0) return "unreadable";
    unsigned long long h = 1469598103934665603ULL, size = 0;
    char buf[65536];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) {
        for (ssize_t i = 0; i < n; ++i)
            h = (h ^ static_cast<unsigned char>(buf[i])) * 1099511628211ULL;
        size += static_cast<unsigned long long>(n);
    }
    close(fd);
    return std::to_string(h) + "/" + std::to_string(size);
}

inline ManifestEntry manifest_entry(const std::string& path) {
    ManifestEntry e;
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return e;
    e.mode = st.st_mode & 07777;
    char dos[32] = {};
    ssize_t got = lgetxattr(path.c_str(), "user.DOSATTRIB", dos, sizeof dos - 1);
    if (got > 0) e.dos.assign(dos, static_cast<size_t>(got));
    if (S_ISREG(st.st_mode)) {
        e.type = 'f';
        e.content = file_digest(path, st);
    } else if (S_ISDIR(st.st_mode)) {
        e.type = 'd';
    } else if (S_ISLNK(st.st_mode)) {
        e.type = 'l';
        char text[4096];
        ssize_t n = readlink(path.c_str(), text, sizeof text);
        e.content.assign(text, n > 0 ? static_cast<size_t>(n) : 0);
    } else if (S_ISFIFO(st.st_mode)) {
        e.type = 'p';
    } else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
        e.type = S_ISCHR(st.st_mode) ? 'c' : 'b';
        e.content = std::to_string(st.st_rdev);
    } else if (S_ISSOCK(st.st_mode)) {
        e.type = 's';
    }
    return e;
}

// Every entry below `root`/`relative` (and the entry itself when `relative` is not empty), keyed
// by its path from `root`.
inline void add_to_manifest(Manifest& m, const std::string& root, const std::string& relative) {
    namespace fs = std::filesystem;
    std::string top = relative.empty() ? root : root + "/" + relative;
    if (!relative.empty()) {
        m[relative] = manifest_entry(top);
        if (m[relative].type != 'd') return;
    }
    std::error_code ec;
    for (fs::recursive_directory_iterator
             it(top, fs::directory_options::skip_permission_denied, ec),
         end;
         it != end; it.increment(ec)) {
        std::string path = it->path().string();
        std::string rel = path.substr(root.size() + 1);
        m[rel] = manifest_entry(path);
        if (ec) break;
    }
}

inline Manifest manifest_of(const std::string& root) {
    Manifest m;
    add_to_manifest(m, root, "");
    return m;
}

// Reads `relative` and what lies below it again, after a change made on purpose.
inline void refresh_manifest(Manifest& m, const std::string& root, const std::string& relative) {
    for (auto it = m.lower_bound(relative); it != m.end() && it->first.rfind(relative, 0) == 0;) {
        bool below = it->first == relative || it->first[relative.size()] == '/';
        it = below ? m.erase(it) : std::next(it);
    }
    struct stat st {};
    if (lstat((root + "/" + relative).c_str(), &st) == 0) add_to_manifest(m, root, relative);
}

}  // namespace e2e
