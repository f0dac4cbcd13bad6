/*
 * Handles drive selection, current directories, free-space figures and drive checks, all kept in
 * the drive table. Selecting a drive, or changing directory on the current drive, calls
 * follow_current_directory afterwards. dos_disk_free reports the host file system in 512-byte
 * sectors. dos_free_space keeps a byte figure per drive in the Drive's free_bytes, free_taken_ms
 * and cluster fields and reuses it for FREE_SPACE_LIFETIME_MS.
 */
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <ctime>

#include "platform/dos.h"
#include "platform/dos_paths.h"
#include "platform/drive_map.h"

namespace platform {
namespace {

// How long a free-space figure stands for what other programs may have written meanwhile.
constexpr int64_t FREE_SPACE_LIFETIME_MS = 1000;

}  // namespace

int dos_select_drive(char letter) {
    // Lower-case letters are folded to upper case; any other character goes to mapped_drive
    // unchanged.
    if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
    if (!mapped_drive(letter)) return -1;
    drive_table().current = letter;
    follow_current_directory();
    return 0;
}

char dos_current_drive() {
    return drive_table().current;
}

int dos_change_dir(const char* path) {
    DosPath p;
    // A path that resolves to no drive letter, or to nothing, is refused.
    if (!resolve_path(path, p) || !p.exists || !p.drive) return -1;
    struct stat st {};
    if (stat(p.host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return -1;
    Drive* d = mapped_drive(p.drive);
    // Both the parts and their DOS text are kept; dos_get_current_dir reads only the text.
    d->cwd = p.parts;
    d->cwd_dos = dos_form_of_parts(p.drive, p.parts);
    if (p.drive == drive_table().current) follow_current_directory();
    return 0;
}

int dos_get_current_dir(char letter, std::string& out) {
    Drive* d = mapped_drive(letter);
    if (!d) return -1;
    char upper = (letter >= 'a' && letter <= 'z') ? char(letter - 'a' + 'A') : letter;
    out = std::string(1, upper) + ":\\" + d->cwd_dos;
    return 0;
}

int dos_disk_free(char letter, DiskFree& out) {
    Drive* d = mapped_drive(letter);
    if (!d) return -1;
    struct stat st {};
    // The drive root must be a directory that is readable and searchable, or the drive counts as
    // unready.
    if (stat(d->root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        access(d->root.c_str(), R_OK | X_OK) != 0)
        return -1;
    struct statvfs fs {};
    if (statvfs(d->root.c_str(), &fs) != 0) return -1;
    // f_frsize is used, or f_bsize when f_frsize is zero.
    uint64_t block = fs.f_frsize ? fs.f_frsize : fs.f_bsize;
    DiskFree r;
    r.bytes_per_sector = 512;
    // With 4096-byte blocks this gives 8 sectors and a 4096-byte cluster, so 1000 free blocks are
    // 1000 free clusters. Blocks under 512 bytes count as one sector.
    r.sectors_per_cluster = block >= 512 ? uint32_t(block / 512) : 1;
    uint64_t cluster = uint64_t(r.bytes_per_sector) * r.sectors_per_cluster;
    r.free_clusters = uint64_t(fs.f_bavail) * block / cluster;
    r.total_clusters = uint64_t(fs.f_blocks) * block / cluster;
    out = r;
    return 0;
}

int64_t dos_free_space(char letter, int64_t needed) {
    Drive* d = mapped_drive(letter);
    if (!d) return -1;
    timespec now{};
    // The coarse monotonic clock is used, so changes to the wall clock do not age the figure.
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    const int64_t now_ms = int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    // The cached figure is reused only while it is under 1000 ms old and covers `needed`; a larger
    // write always asks the host again.
    if (d->free_bytes >= needed && now_ms - d->free_taken_ms < FREE_SPACE_LIFETIME_MS)
        return d->free_bytes;
    struct statvfs fs {};
    if (statvfs(d->root.c_str(), &fs) != 0) {
        d->free_bytes = -1;
        return -1;
    }
    // The same figure as dos_disk_free gives: whole clusters of its cluster size.
    const uint64_t block = fs.f_frsize ? fs.f_frsize : fs.f_bsize;
    const uint64_t cluster = 512 * (block >= 512 ? block / 512 : 1);
    d->cluster = int64_t(cluster);
    // The figure is rounded down to whole clusters. For example, with 256-byte blocks and 3 free
    // blocks: the cluster is 512, 768 / 512 = 1, so the result is 512.
    d->free_bytes = int64_t(uint64_t(fs.f_bavail) * block / cluster * cluster);
    d->free_taken_ms = now_ms;
    return d->free_bytes;
}

int dos_version() {
    return 7;
}

int bios_disk_verify(int drive, int, int, int, int) {
    // Only drives 0 and 1 are checked, and head, cylinder, sector and count are ignored. Success
    // means the drive is mapped and its root is a directory.
    if (drive != 0 && drive != 1) return 0x80;
    Drive* d = mapped_drive(char('A' + drive));
    struct stat st {};
    return (d && stat(d->root.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ? 0 : 0x80;
}

}  // namespace platform
