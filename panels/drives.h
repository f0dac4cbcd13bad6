// Drive readiness, free space, volume labels and the list of drives.
#pragma once

#include <cstdint>
#include <string>

namespace panels {

inline char cur_drive = 'C';       // the drive last selected successfully
inline int disk_retry_count = 2;   // attempts of the floppy test; 5 once start-up is done
inline std::string drive_letters;  // existing drives, A and B always first

// Figures in 64 bits: nothing wraps on large disks.
struct DiskSpace {
    int64_t bytes_per_sector = 0;
    int64_t sectors_per_cluster = 0;
    int64_t free_clusters = 0;
    int64_t total_clusters = 0;
    int64_t cluster_bytes = 0;
    int64_t free_space = 0;
    int64_t total_space = 0;
};

enum DriveCheck : int {
    DRIVE_READY = 0,
    DRIVE_UNREADABLE = 1,
    DRIVE_NO_DISK = 2,
    DRIVE_MISSING = 3
};

// Makes the drive current when it is ready.
DriveCheck check_drive(char letter);
// Checks the drive, then measures the current drive. A drive that gives no figures leaves the
// last measured ones, as one record shared by every caller.
const DiskSpace& query_disk_space(char letter);
// As query_disk_space, but a drive that gives no figures leaves zeros instead.
const DiskSpace& query_disk_space_afresh(char letter);
// " LABEL", " <NOT READY>" or " <UNLABELED>".
std::string read_volume_label(char letter);
void build_drive_list();

}  // namespace panels
