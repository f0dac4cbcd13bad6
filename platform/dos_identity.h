// Whether two DOS paths lead to the same host file or directory, links followed: two drives
// or a link can show one directory under different DOS paths.
#pragma once

namespace platform {

// Both exist and are one and the same host file.
bool dos_same_file(const char* a, const char* b);
// Both exist and are one host entry, links not followed: a link seen through two drives.
bool dos_same_entry(const char* a, const char* b);
// `path` (which must exist) is the directory `dir` or lies somewhere below it.
bool dos_within(const char* path, const char* dir);

}  // namespace platform
