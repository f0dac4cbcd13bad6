// Copies one file: under its own host name or under a new name through a temporary file of a
// free name. The data moves a chunk at a time (in the host's kernel where it can, else through
// work_buffer), to the end of the file; a link is copied as a link. The engine works on absolute
// DOS paths through the platform alone: what it shows and when it stops is the business of the
// CopyProgress its caller gives it.
#pragma once

#include <cstdint>
#include <string>

namespace fileops {

enum CopyOutcome : int {
    COPIED = 0,
    SOURCE_NOT_OPENED = 1,
    TARGET_NOT_CREATED = 2,
    NO_FREE_SPACE = 3,
    WRITE_ERROR = 11,
    READ_ERROR = 12,
    ESCAPED = 15,
    NOT_RENAMED = 20,
    NOT_MOVED = 30,  // MOVE's own: the rename into the target failed (never the engine's)
};

constexpr int64_t COPY_CHUNK = 1024000;

// What a copy did besides its outcome.
struct CopyReport {
    uint64_t bytes = 0;  // what was copied; for a copy that failed, the size when opened
};

// How a copy of more than one chunk reports its progress and learns that it should stop. The
// default shows nothing and never stops.
class CopyProgress {
  public:
    virtual ~CopyProgress() = default;
    // Before each chunk: `pos` of `size` bytes are copied.
    virtual void show(int64_t /*pos*/, int64_t /*size*/) {}
    // After each chunk; true ends the copy (ESCAPED) and removes the partial target.
    virtual bool stop_requested() { return false; }
};

// `name` is the 8.3 name (as the panel or a listing gives it). The copy takes the file as it is
// when opened, to its end, whatever size the listing showed. Its target is the entry of the
// source's own host name in `target_dir`, never one that only answers to it by alias or case.
CopyOutcome copy_file(const std::string& name, const std::string& source_dir,
                      const std::string& target_dir, CopyReport* report = nullptr,
                      CopyProgress* progress = nullptr);
// What a listing just gave of the source (a walk's entry): its host name and attributes, which
// the copy then need not look up again.
struct ListedSource {
    std::string host_name;
    uint8_t attributes = 0;
};
CopyOutcome copy_listed_file(const std::string& name, const ListedSource& listed,
                             const std::string& source_dir, const std::string& target_dir,
                             CopyReport* report = nullptr, CopyProgress* progress = nullptr);
// `new_name` is the host name of the copy in `target_dir`.
CopyOutcome copy_file_as(const std::string& name, const std::string& new_name,
                         const std::string& source_dir, const std::string& target_dir,
                         CopyReport* report = nullptr, CopyProgress* progress = nullptr);

}  // namespace fileops
