// Drive readiness, free space, volume labels and the list of drives.
#pragma once

#include <cstdint>
#include <string>

namespace panels {

inline char cur_drive = 'C';       // the drive last selected successfully
inline int disk_retry_count = 2;   // attempts of the floppy test; 5 once start-up is done
inline std::string drive_letters;  // existing drives, A and B always first
inline std::string volume_label;   // " LABEL", " <NOT READY>" or " <UNLABELED>"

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
inline DiskSpace disk_space;

enum DriveCheck { DRIVE_READY = 0, DRIVE_UNREADABLE = 1, DRIVE_NO_DISK = 2, DRIVE_MISSING = 3 };

// Makes the drive current when it is ready.
int check_drive(char letter);
void query_disk_space(char letter);
void read_volume_label(char letter);
void build_drive_list();

}  // namespace panels
