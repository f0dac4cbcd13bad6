// Reading archives with libarchive (zip, rar, lha/lzh and more): a listing a person can read,
// and unpacking into a directory through SafeTarget.
#pragma once

#include <cstdio>
#include <string>

namespace archive_kit {

// Name, size and date of every entry and the totals, written to `out`. False when the file
// cannot be read as an archive (the reason is written too).
bool list_archive(const std::string& host_archive, const std::string& shown_name, FILE* out);

struct UnpackCounts {
    int done = 0, kept = 0, refused = 0, failed = 0;
};

// Unpacks every entry it may into `host_target`, naming on `report` each entry refused, kept
// or failed. `replace`: existing files are replaced.
UnpackCounts unpack_archive(const std::string& host_archive, const std::string& host_target,
                            bool replace, FILE* report);

// Moves a tree that a tool unpacked into `staging` (a directory inside the target) into the
// target with the same rules, then removes what is left of `staging`.
UnpackCounts move_unpacked_tree(const std::string& staging, const std::string& host_target,
                                bool replace, FILE* report);

// A fresh directory of a free name inside `dir`; empty when none could be made.
std::string make_staging_dir(const std::string& dir);

// Prints what an unpacking did; the exit status of the helper.
int report_counts(const UnpackCounts& c, FILE* report);

}  // namespace archive_kit
