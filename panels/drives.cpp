/*
 * Tests and measures drives through DOS and BIOS calls, keeping cur_drive on the drive last found
 * ready. check_drive verifies a sector of A or B with retries and tests other letters by selecting
 * them. The other functions run it first, so each leaves some drive selected. Measured figures go
 * into one record shared by every caller.
 */
#include "panels/drives.h"

#include <cctype>

#include "panels/panel_state.h"
#include "platform/dos.h"

namespace panels {
namespace {

constexpr int VERIFY_OK = 0, VERIFY_NO_ADDRESS_MARK = 2;

DiskSpace disk_space;  // the last figures measured

DriveCheck check_floppy(char letter) {
    // Starts as a failure code, so a retry count of zero or less skips the loop and reports
    // DRIVE_NO_DISK.
    int status = 0x80;
    for (int attempt = 0; attempt < disk_retry_count; ++attempt) {
        status = platform::bios_disk_verify(letter - 'A', 1, 2, 1, 1);
        // A missing address mark still counts as a disk in the drive; only other codes are
        // retried.
        if (status == VERIFY_OK || status == VERIFY_NO_ADDRESS_MARK) break;
    }
    if (status != VERIFY_OK && status != VERIFY_NO_ADDRESS_MARK) return DRIVE_NO_DISK;
    platform::dos_select_drive(letter);
    cur_drive = letter;
    return DRIVE_READY;
}

}  // namespace

DriveCheck check_drive(char letter) {
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (letter == 'A' || letter == 'B') return check_floppy(letter);
    platform::dos_select_drive(letter);
    if (platform::dos_current_drive() != letter) return DRIVE_MISSING;
    platform::DiskFree free;
    if (platform::dos_disk_free(letter, free) != 0) return DRIVE_UNREADABLE;
    cur_drive = letter;
    return DRIVE_READY;
}

const DiskSpace& query_disk_space(char letter) {
    check_drive(letter);
    platform::DiskFree f;
    if (platform::dos_disk_free(platform::dos_current_drive(), f) != 0) return disk_space;
    DiskSpace& d = disk_space;
    d.bytes_per_sector = f.bytes_per_sector;
    d.sectors_per_cluster = f.sectors_per_cluster;
    d.free_clusters = static_cast<int64_t>(f.free_clusters);
    d.total_clusters = static_cast<int64_t>(f.total_clusters);
    // Products are taken in 64 bits: 512-byte sectors, 8 per cluster and 1000 free clusters give
    // 4096-byte clusters and 4,096,000 free bytes.
    d.cluster_bytes = d.bytes_per_sector * d.sectors_per_cluster;
    d.free_space = d.cluster_bytes * d.free_clusters;
    d.total_space = d.cluster_bytes * d.total_clusters;
    return disk_space;
}

const DiskSpace& query_disk_space_afresh(char letter) {
    disk_space = {};
    return query_disk_space(letter);
}

std::string read_volume_label(char letter) {
    const std::string& active_path = panel[active_panel].path;
    char active_drive = active_path.empty() ? cur_drive : active_path[0];
    if (check_drive(letter) != DRIVE_READY) {
        check_drive(active_drive);
        return " <NOT READY>";
    }
    check_drive(active_drive);
    platform::FindData f;
    std::string pattern = std::string(1, letter) + ":/*.*";
    if (platform::dos_find_first(pattern.c_str(), platform::ATTR_VOLUME, f) != 0)
        return " <UNLABELED>";
    platform::dos_find_close(f);
    std::string label = " " + std::string(f.name);
    size_t dot = label.find('.');
    // Only the first dot goes, so a label found as "MYDISK.01" comes back as " MYDISK01".
    if (dot != std::string::npos) label.erase(dot, 1);
    return label;
}

void build_drive_list() {
    drive_letters = "A";
    for (char letter = 'B'; letter <= 'Z'; ++letter)
        if (check_drive(letter) != DRIVE_MISSING) drive_letters += letter;
}

}  // namespace panels
