// The drive table: letters mapped to host directories, the current drive and the current
// directory of every drive. Initialised from HALCYON_DRIVES on first use.
#pragma once

#include <array>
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
};

struct DriveTable {
    std::array<Drive, 26> drives;
    char current = 'C';
    std::string removed;  // default letters that the mapping took away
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

// Points the process's working directory at the current drive's current directory.
void follow_current_directory();

}  // namespace platform
