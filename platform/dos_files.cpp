/*
 * Provides file handles and entry changes for DOS callers. Paths resolve through resolve_path or
 * resolve_exact into a DosPath. Opens go through open_regular, so only regular files become
 * handles, and each handle is recorded in open_files with its directory, name, drive, opened size
 * and a written flag. Creations, deletions and renames update the directory cache through
 * add_entry, drop_entry or forget_listing, with directory_modified read before the host call.
 * Handles are host descriptors, and every handle call refuses one not in open_files.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <set>
#include <unordered_map>
#include <utility>

#include "platform/dir_cache.h"
#include "platform/dos.h"
#include "platform/dos_paths.h"
#include "platform/drive_map.h"

namespace platform {

namespace {

// Records where a handle came from (parent host directory and last component) so that closing a
// written file can call refresh_entry for that entry.
struct OpenFile {
    std::string dir;
    std::string name;
    char drive = 0;
    bool written = false;
    int64_t size = 0;  // when opened
};

// The map is keyed by descriptor. A number that the host reuses after a close gets a fresh record.
std::unordered_map<int, OpenFile>& open_files() {
    static std::unordered_map<int, OpenFile> files;
    return files;
}

// Opens without blocking on a pipe or a device, and keeps only regular files; `size` is the
// file's size as opened.
int open_regular(const std::string& host, int flags, int64_t& size, mode_t mode = 0) {
    // O_NONBLOCK keeps an open of a FIFO or device from waiting; the fstat check then refuses
    // anything that is not a regular file.
    int fd = open(host.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
    if (fd < 0) return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    // Of the status flags only O_NONBLOCK was asked for: clearing them all clears just it.
    fcntl(fd, F_SETFL, 0);
    size = int64_t(st.st_size);
    return fd;
}

// A failed open (-1) passes through unrecorded. Every new record starts unwritten.
int remember(int fd, const DosPath& p, int64_t size) {
    if (fd >= 0)
        open_files()[fd] =
            OpenFile{p.parent, p.parts.empty() ? "" : p.parts.back(), p.drive, false, size};
    return fd;
}

int open_and_remember(const DosPath& p, int flags) {
    int64_t size = 0;
    int fd = open_regular(p.host, flags, size);
    return remember(fd, p, size);
}

// Only the owner write bit counts, and only for regular files.
bool read_only_file(const struct stat& st) {
    return S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR);
}

// The last component as the caller wrote it: the name a new entry is given.
std::string written_name(const char* path) {
    std::string text(path);
    bool host = !text.empty() && text[0] == '/';
    size_t cut = text.find_last_of(host ? "/" : "\\/");
    std::string last = cut == std::string::npos ? text : text.substr(cut + 1);
    if (cut == std::string::npos && text.size() >= 2 && text[1] == ':' && !host)
        last = text.substr(2);
    return last;
}

// EXDEV gives DOS_NOT_SAME_DEVICE; any other errno gives -1.
int rename_failure() {
    return errno == EXDEV ? DOS_NOT_SAME_DEVICE : -1;
}

bool changed_names(const DosPath& p) {
    forget_listing(p.parent);
    return true;
}

int create_at(const DosPath& p) {
    if (p.read_only || p.parts.empty()) return -1;
    // An existing name must be a writable regular file. It is truncated and reopened read/write,
    // not replaced.
    if (p.exists) {
        struct stat st {};
        if (stat(p.host.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || read_only_file(st)) return -1;
        return open_and_remember(p, O_RDWR | O_TRUNC);
    }
    std::string name = p.parts.back();
    if (name.empty() || name == "." || name == "..") return -1;
    // Read before the creation, which itself changes the directory's time.
    timespec before = directory_modified(p.parent);
    // An exclusive creation makes a new regular file or nothing: it cannot block.
    int fd = open(p.host.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0) {
        add_entry(p.parent, name, before);
        // Reports 1 to note_space_used for the new entry, as writes report their byte counts.
        note_space_used(p.drive, 1);
    }
    return remember(fd, p, 0);
}

int make_dir_at(const DosPath& p) {
    // An existing entry is never replaced.
    if (p.exists || p.read_only || p.parts.empty()) return -1;
    const std::string& name = p.parts.back();
    if (name.empty() || name == "." || name == "..") return -1;
    timespec before = directory_modified(p.parent);
    if (mkdir(p.host.c_str(), 0777) != 0) return -1;
    add_entry(p.parent, name, before);
    note_space_used(p.drive, 1);
    return 0;
}

// `b` is where the entry goes; `name` the host name it gets there.
int rename_to(const DosPath& a, const DosPath& b, const std::string& name) {
    if (!a.exists || a.parts.empty() || b.parts.empty()) return -1;
    if (a.read_only || b.read_only) return -1;
    if (a.drive != b.drive) return DOS_NOT_SAME_DEVICE;
    if (name.empty() || name == "." || name == "..") return -1;
    // Built from b's parent and the caller's name so the case as written is kept; a parent of "/"
    // gives "/name".
    std::string target = b.parent + (b.parent == "/" ? "" : "/") + name;
    if (b.exists) {
        // Only a change of case of the same entry may land on an existing name.
        if (b.host != a.host) return -1;
        if (target == a.host) return 0;
        if (rename(a.host.c_str(), target.c_str()) != 0) return rename_failure();
    } else if (renameat2(AT_FDCWD, a.host.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) !=
               0) {
        // EINVAL or ENOSYS mean the flag is unsupported there; lstat then checks that the target
        // is still free before a plain rename.
        if (errno != EINVAL && errno != ENOSYS) return rename_failure();
        struct stat st {};
        if (lstat(target.c_str(), &st) == 0) return -1;
        if (rename(a.host.c_str(), target.c_str()) != 0) return rename_failure();
    }
    // Both parents are forgotten, and then the listing kept under a's old path.
    changed_names(a);
    changed_names(b);
    forget_listing(a.host);
    return 0;
}

}  // namespace

int dos_open(const char* path, OpenMode mode) {
    DosPath p;
    if (!resolve_path(path, p) || !p.exists) return -1;
    int flags = mode == OPEN_READ ? O_RDONLY : mode == OPEN_WRITE ? O_WRONLY : O_RDWR;
    if (mode != OPEN_READ && mode != OPEN_WRITE && mode != OPEN_READ_WRITE) return -1;
    // Reading needs no look ahead: only a regular file is kept open.
    if (mode == OPEN_READ) return open_and_remember(p, flags);
    struct stat st {};
    if (stat(p.host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    // Write modes are refused on a read-only drive or a file without the owner write bit.
    if (p.read_only || read_only_file(st)) return -1;
    return open_and_remember(p, flags);
}

int dos_create(const char* path) {
    DosPath p;
    return resolve_path(path, p) ? create_at(p) : -1;
}

int dos_create_exact(const char* dir, const std::string& host_name) {
    DosPath p;
    return resolve_exact(dir, host_name, p) ? create_at(p) : -1;
}

int64_t dos_read(int handle, void* buffer, size_t count) {
    // An untracked descriptor is refused even if the host holds it open (0, say).
    if (!open_files().count(handle)) return -1;
    size_t done = 0;
    while (done < count) {
        ssize_t n = read(handle, static_cast<char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        // An error after a partial read returns the bytes read so far; an error at once gives -1.
        if (n < 0) return done ? int64_t(done) : -1;
        if (n == 0) break;
        done += size_t(n);
    }
    return int64_t(done);
}

int64_t dos_write(int handle, const void* buffer, size_t count) {
    auto it = open_files().find(handle);
    if (it == open_files().end()) return -1;
    // The flag is set before writing, so even a failed write leads to refresh_entry at close.
    it->second.written = true;
    size_t done = 0;
    while (done < count) {
        ssize_t n = write(handle, static_cast<const char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += size_t(n);
    }
    note_space_used(it->second.drive, done);
    // A count of 0 gives 0; nothing written for a nonzero count gives -1; a partial count is
    // returned as is.
    return done || !count ? int64_t(done) : -1;
}

int64_t dos_transfer(int from, int to, void* buffer, size_t count, TransferFault& fault) {
    fault = TransferFault::None;
    auto source = open_files().find(from), target = open_files().find(to);
    if (source == open_files().end() || target == open_files().end()) {
        // When both handles are unknown, the source is reported.
        fault = source == open_files().end() ? TransferFault::Read : TransferFault::Write;
        return -1;
    }
    // Drive pairs whose host refused a copy in the kernel (another file system, say).
    static std::set<std::pair<char, char>> refused;
    const std::pair<char, char> pair{source->second.drive, target->second.drive};
    size_t done = 0;
    if (!refused.count(pair)) {
        bool at_end = false;
        while (done < count) {
            // Null offsets make both descriptors' own positions be used and advanced.
            ssize_t n = copy_file_range(from, nullptr, to, nullptr, count - done, 0);
            if (n > 0) {
                done += size_t(n);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n == 0) {
                at_end = true;
            } else if (errno == EXDEV || errno == EINVAL || errno == ENOSYS ||
                       errno == EOPNOTSUPP || errno == EBADF) {
                refused.insert(pair);
            }
            break;
        }
        if (done) {
            target->second.written = true;
            note_space_used(target->second.drive, done);
        }
        // For example, with count 4096, 1000 moved then 0 returns 1000. A 0 at once falls through
        // so that dos_read can confirm the end.
        if (done == count || (at_end && done > 0)) return int64_t(done);
        // A refusal, a failure, or an end at once, which some kernel files report before
        // their data: reading and writing go on and tell which.
    }
    while (done < count) {
        uint8_t* at = static_cast<uint8_t*>(buffer) + done;
        const int64_t got = dos_read(from, at, count - done);
        // A read error after some bytes returns those bytes; the error shows on the next call.
        if (got < 0 && done) break;
        if (got < 0) {
            fault = TransferFault::Read;
            return -1;
        }
        if (got == 0) break;
        // A short write gives -1 with fault Write, even when earlier chunks went through.
        if (dos_write(to, at, size_t(got)) < got) {
            fault = TransferFault::Write;
            return -1;
        }
        done += size_t(got);
    }
    return int64_t(done);
}

int64_t dos_seek(int handle, int64_t offset, SeekFrom from) {
    if (!open_files().count(handle)) return -1;
    // Any value other than start or current is taken as the end.
    int whence = from == SEEK_FROM_START     ? SEEK_SET
                 : from == SEEK_FROM_CURRENT ? SEEK_CUR
                                             : SEEK_END;
    off_t r = lseek(handle, off_t(offset), whence);
    return r < 0 ? -1 : int64_t(r);
}

// The size is recorded at open and is not changed by later writes.
int64_t dos_opened_size(int handle) {
    auto it = open_files().find(handle);
    return it == open_files().end() ? -1 : it->second.size;
}

int dos_close(int handle) {
    auto it = open_files().find(handle);
    if (it == open_files().end()) return -1;
    // The record is copied before erase and is dropped even when the host close fails.
    OpenFile file = it->second;
    open_files().erase(it);
    int r = close(handle);
    // The entry is refreshed after the close, so the host shows the file's final state.
    if (file.written) refresh_entry(file.dir, file.name);
    return r == 0 ? 0 : -1;
}

int dos_delete(const char* path) {
    DosPath p;
    if (!resolve_path(path, p) || !p.exists || p.read_only || p.parts.empty()) return -1;
    struct stat st {};
    // lstat is used so that a link is removed itself, not its target.
    if (lstat(p.host.c_str(), &st) != 0) {
        // Another program took it: the listing, trusted or not, must not show it any more.
        if (errno == ENOENT) forget_listing(p.parent);
        return -1;
    }
    // Directories need dos_remove_dir; read-only files are refused.
    if (S_ISDIR(st.st_mode) || read_only_file(st)) return -1;
    timespec before = directory_modified(p.parent);
    if (unlink(p.host.c_str()) != 0) {
        if (errno == ENOENT) forget_listing(p.parent);
        return -1;
    }
    drop_entry(p.parent, p.parts.back(), before);
    return 0;
}

int dos_rename(const char* from, const char* to) {
    DosPath a, b;
    if (!resolve_path(from, a) || !resolve_path(to, b)) return -1;
    return rename_to(a, b, written_name(to));
}

int dos_rename_exact(const char* from, const char* dir, const std::string& host_name) {
    DosPath a, b;
    if (!resolve_path(from, a) || !resolve_exact(dir, host_name, b)) return -1;
    return rename_to(a, b, host_name);
}

int dos_make_dir(const char* path) {
    DosPath p;
    return resolve_path(path, p) ? make_dir_at(p) : -1;
}

int dos_make_dir_exact(const char* dir, const std::string& host_name) {
    DosPath p;
    return resolve_exact(dir, host_name, p) ? make_dir_at(p) : -1;
}

int dos_remove_dir(const char* path) {
    DosPath p;
    if (!resolve_path(path, p) || !p.exists || p.read_only || p.parts.empty()) return -1;
    struct stat st {};
    if (lstat(p.host.c_str(), &st) != 0) {
        if (errno == ENOENT) forget_listing(p.parent);
        return -1;
    }
    if (!S_ISDIR(st.st_mode)) return -1;
    // As on DOS, the current directory of a drive cannot be removed.
    if (Drive* d = p.drive ? mapped_drive(p.drive) : nullptr; d && d->cwd == p.parts) return -1;
    timespec before = directory_modified(p.parent);
    if (rmdir(p.host.c_str()) != 0) {
        if (errno == ENOENT) forget_listing(p.parent);
        return -1;
    }
    drop_entry(p.parent, p.parts.back(), before);
    // The removed directory's own listing is forgotten as well.
    forget_listing(p.host);
    return 0;
}

}  // namespace platform
