// The drive table: letters mapped to host directories, the current drive and the current
// directory of every drive. Initialised from HALCYON_DRIVES on first use.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Drive {
    bool mapped = false;
    bool read_only = false;
    std::string root;              // host directory; no trailing '/' except for "/"
    std::vector<std::string> cwd;  // host names of the current directory below the root
    std::string cwd_dos;           // the same in DOS form, without "X:\"
    // Free bytes as the host last told them, less what the layer wrote since; -1 unknown.
    int64_t free_bytes = -1;
    int64_t free_taken_ms = 0;
    int64_t cluster = 4096;
};

struct DriveTable {
    std::array<Drive, 26> drives;
    char current = 'C';
    std::string removed;   // default letters that the mapping took away
    std::string followed;  // the host directory the process was last pointed at
};

DriveTable& drive_table();
// The mapped drive of a letter (either case), or nullptr.
Drive* mapped_drive(char letter);

// Absolute, lexically normal form of a host path ("." and ".." folded, no doubled '/').
std::string normal_host_path(std::string_view path);
std::string join_host_path(const std::string& root, const std::vector<std::string>& parts);
// The drive whose directory is the longest prefix of a normal host path, with the parts
// of the path below its root; false when no drive holds it.
bool drive_of_host_path(const std::string& normal_path, char& letter,
                        std::vector<std::string>& below);

// Points the process's working directory at the current drive's current directory (once: a
// directory already followed is not changed to again).
void follow_current_directory();
// The layer wrote `bytes` on the drive (a new entry: 1): the free figure it keeps goes down by
// as much, rounded up to whole clusters.
void note_space_used(char letter, uint64_t bytes);

}  // namespace platform
