// Copies one file: under its own host name or under a new name through a temporary file of a
// free name. The data goes through work_buffer, read to the end of the file; a link is copied as
// a link.
#pragma once

#include <cstdint>
#include <string>

namespace fileops {

enum CopyOutcome {
    COPIED = 0,
    SOURCE_NOT_OPENED = 1,
    TARGET_NOT_CREATED = 2,
    NO_FREE_SPACE = 3,
    WRITE_ERROR = 11,
    READ_ERROR = 12,
    ESCAPED = 15,
    NOT_RENAMED = 20,
};

constexpr int64_t COPY_CHUNK = 1024000;

// What a copy did besides its outcome.
struct CopyReport {
    uint64_t bytes = 0;  // what was copied; for a copy that failed, the size when opened
};

// `name` is the 8.3 name (as the panel or a listing gives it). The copy takes the file as it is
// when opened, to its end, whatever size the listing showed. Its target is the entry of the
// source's own host name in `target_dir`, never one that only answers to it by alias or case.
int copy_file(const std::string& name, const std::string& source_dir, const std::string& target_dir,
              CopyReport* report = nullptr);
// `new_name` is the host name of the copy in `target_dir`.
int copy_file_as(const std::string& name, const std::string& new_name,
                 const std::string& source_dir, const std::string& target_dir,
                 CopyReport* report = nullptr);

// The status-line column of the percentage: one cell after a name shown at (135,3).
inline int progress_column(const std::string& name) {
    return 143 + 8 * static_cast<int>(name.size());
}

}  // namespace fileops
