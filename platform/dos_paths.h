// DOS and host paths resolved to host entries through the 8.3 names of each directory.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct DosPath {
    char drive = 0;                  // 0: a host path that no drive holds
    std::vector<std::string> parts;  // host names below the drive's root (or below "/")
    std::string host;                // the whole host path
    std::string parent;              // host path of the directory holding the last part
    bool exists = false;             // false: the last part is a new name, as the caller gave it
    bool read_only = false;          // on a read-only drive
};

// A DOS path ("C:\DIR\FILE", "..\X", "NAME") or a host path ("/usr/bin/x"). False when the
// path is empty, its drive is unmapped, or a directory on the way does not exist.
bool resolve_path(const char* path, DosPath& out);
// Resolves all but the last component, which comes back as written (a pattern, say).
bool resolve_directory_of(const char* path, DosPath& dir, std::string& last);
// The entry of the directory `dir` whose host name is exactly `host_name`, existing or new: an
// entry that has that name as its 8.3 alias or in another case never stands in for it. False
// when `dir` is not found or `host_name` cannot be the name of an entry.
bool resolve_exact(const char* dir, const std::string& host_name, DosPath& out);

// "DIR\SUB" for host names below a drive's root (8.3 names where the entries exist).
std::string dos_form_of_parts(char drive, const std::vector<std::string>& parts);
// The 8.3 name a host entry shows in its directory; empty when it has none.
std::string short_name_in(const std::string& dir, const std::string& host_name);

}  // namespace platform
