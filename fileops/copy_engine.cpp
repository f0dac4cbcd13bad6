#include "fileops/copy_engine.h"

#include <algorithm>
#include <cstring>

#include "fileops/long_names.h"
#include "fileops/paths.h"
#include "platform/dos.h"
#include "platform/dos_identity.h"
#include "ui/work_buffer.h"

namespace fileops {
namespace {

// The temporary file of a copy under a new name: aswap_x.tmp, aswap_x1.tmp, aswap_x2.tmp ...
constexpr const char* TEMPORARY_STEM = "aswap_x";
constexpr const char* TEMPORARY_EXTENSION = ".tmp";
constexpr int MAX_TEMPORARY_NUMBER = 10000;

char drive_of(const std::string& path) {
    char c = path.empty() ? 0 : path[0];
    return c >= 'a' && c <= 'z' ? char(c - 32) : c;
}

struct OpenPair {
    int source = -1, target = -1;
    ~OpenPair() { close(); }
    void close() {
        if (source >= 0) platform::dos_close(source);
        if (target >= 0) platform::dos_close(target);
        source = target = -1;
    }
};

// Moves the data from `source_path` into the entry `target_name` (a host name, created or
// truncated; only created when `fresh`) of `target_dir` and gives it the source's attributes.
// The steps every copy shares: open, free-space test, chunks to the end of the file, ESC.
// `attributes` are the source's.
CopyOutcome copy_data(const std::string& source_path, uint8_t attributes,
                      const std::string& target_dir, const std::string& target_name, bool fresh,
                      CopyProgress& progress, CopyReport& report) {
    OpenPair files;
    files.source = platform::dos_open(source_path.c_str(), platform::OPEN_READ);
    if (files.source < 0) return SOURCE_NOT_OPENED;
    // The size as opened, not as listed, for the free-space test and the percentage. Kernel
    // files list 0 or a page: the data is read to its end whatever this says.
    const int64_t size = std::max<int64_t>(platform::dos_opened_size(files.source), 0);
    report.bytes = static_cast<uint64_t>(size);
    attributes &= platform::ATTR_COPIED;
    // The target's own 8.3 path: it names that entry and no other.
    std::string write_path;
    uint8_t old_attributes = 0;
    bool replacing = platform::dos_exact_path(target_dir.c_str(), target_name, write_path) &&
                     platform::dos_get_attributes(write_path.c_str(), old_attributes) == 0;
    const bool link = old_attributes & platform::ATTR_LINK;
    if (replacing) {
        if (fresh) return TARGET_NOT_CREATED;
        // One file under two paths (a link, two drives on one directory): truncating the
        // target would destroy the source. A directory is never replaced: it stays as it is.
        if (platform::dos_same_file(source_path.c_str(), write_path.c_str()) ||
            (!link && (old_attributes & platform::ATTR_DIRECTORY)))
            return TARGET_NOT_CREATED;
        // A link in the target's place is replaced, never written through.
        if (link)
            platform::dos_delete(write_path.c_str());
        else
            platform::dos_set_attributes(write_path.c_str(), 0);
    }
    files.target = platform::dos_create_exact(target_dir.c_str(), target_name);
    if (files.target < 0) {
        // What could not be replaced keeps its attributes.
        if (replacing && !link) platform::dos_set_attributes(write_path.c_str(), old_attributes);
        return TARGET_NOT_CREATED;
    }
    // The new entry's 8.3 path, looked up when something is still to be done to it.
    auto made_path = [&]() -> const std::string& {
        platform::dos_exact_path(target_dir.c_str(), target_name, write_path);
        return write_path;
    };
    // An empty file always fits; a drive that cannot tell its free space is written to and
    // the writes tell.
    if (size > 0) {
        const int64_t free = platform::dos_free_space(drive_of(target_dir), size);
        if (free >= 0 && free < size) return NO_FREE_SPACE;
    }
    // Up to one chunk a step: a file of at most a chunk takes one step, and only a larger one
    // shows its percentage and looks for ESC.
    uint8_t* buffer = ui::work_buffer.data();
    int64_t pos = 0;
    for (;;) {
        if (size > COPY_CHUNK && pos < size) progress.show(pos, size);
        platform::TransferFault fault;
        const int64_t got =
            platform::dos_transfer(files.source, files.target, buffer, size_t(COPY_CHUNK), fault);
        if (got < 0) return fault == platform::TransferFault::Write ? WRITE_ERROR : READ_ERROR;
        if (got == 0) break;
        pos += got;
        if ((size > COPY_CHUNK || pos > COPY_CHUNK) && progress.stop_requested()) {
            files.close();
            platform::dos_delete(made_path().c_str());
            return ESCAPED;
        }
        // A short step is the end, or a failure that the next step shows; a file that ends
        // where it was expected to needs no further step.
        if (got < COPY_CHUNK && pos >= size) break;
    }
    files.close();
    report.bytes = static_cast<uint64_t>(pos);
    // A new file already reads as archive only: no need to store that.
    if (!replacing && attributes == platform::ATTR_ARCHIVE) return COPIED;
    platform::dos_set_attributes(made_path().c_str(), attributes);
    return COPIED;
}

// A link is copied as a link: a new one with the same target text, never what it leads to.
CopyOutcome copy_link(const std::string& source_path, const std::string& target_dir,
                      const std::string& target_name, bool fresh) {
    std::string text;
    if (platform::dos_read_link(source_path.c_str(), text) != 0) return SOURCE_NOT_OPENED;
    std::string write_path;
    uint8_t old = 0;
    if (platform::dos_exact_path(target_dir.c_str(), target_name, write_path) &&
        platform::dos_get_attributes(write_path.c_str(), old) == 0) {
        // The link itself under another path, or a directory: neither can be replaced.
        if (fresh || platform::dos_same_entry(source_path.c_str(), write_path.c_str()) ||
            (old & (platform::ATTR_DIRECTORY | platform::ATTR_LINK)) == platform::ATTR_DIRECTORY)
            return TARGET_NOT_CREATED;
        // A file of its name goes, read-only or not; one that cannot go stays as it was.
        const char* path = write_path.c_str();
        const uint8_t kept = old & platform::ATTR_COPIED;
        const bool read_only =
            (old & (platform::ATTR_READONLY | platform::ATTR_LINK)) == platform::ATTR_READONLY;
        if (read_only) platform::dos_set_attributes(path, kept & ~platform::ATTR_READONLY);
        if (platform::dos_delete(path) != 0) {
            if (read_only) platform::dos_set_attributes(path, kept);
            return TARGET_NOT_CREATED;
        }
    }
    return platform::dos_make_link_exact(target_dir.c_str(), target_name, text) == 0
               ? COPIED
               : TARGET_NOT_CREATED;
}

CopyOutcome copy_entry(const std::string& source_path, uint8_t a, const std::string& target_dir,
                       const std::string& target_name, bool fresh, CopyProgress& progress,
                       CopyReport& report) {
    if (a & platform::ATTR_LINK) return copy_link(source_path, target_dir, target_name, fresh);
    return copy_data(source_path, a, target_dir, target_name, fresh, progress, report);
}

uint8_t attributes_of(const std::string& source_path) {
    uint8_t a = platform::ATTR_ARCHIVE;
    platform::dos_get_attributes(source_path.c_str(), a);
    return a;
}

// The first temporary name that no entry of the directory answers to (as a host name in any
// case, or as an 8.3 name): a user's own file of that name is never touched. Empty when none
// is free.
std::string free_temporary(const std::string& dir) {
    for (int n = 0; n < MAX_TEMPORARY_NUMBER; ++n) {
        std::string name = TEMPORARY_STEM + (n ? std::to_string(n) : "") + TEMPORARY_EXTENSION;
        std::string path = dir;
        path_join(path, name);
        uint8_t a = 0;
        if (platform::dos_get_attributes(path.c_str(), a) != 0) return name;
    }
    return {};
}

// A scratch file that may carry the read-only attribute of its source.
void discard(const std::string& path) {
    platform::dos_set_attributes(path.c_str(), 0);
    platform::dos_delete(path.c_str());
}

}  // namespace

CopyOutcome copy_file(const std::string& name, const std::string& source_dir,
                      const std::string& target_dir, CopyReport* report, CopyProgress* progress) {
    std::string source_path = source_dir;
    path_join(source_path, name);
    // The copy is the entry of the source's own host name, in either mode: an 8.3 alias or a
    // case twin in the target directory is another entry.
    const ListedSource listed{long_name_of(source_path, name), attributes_of(source_path)};
    return copy_listed_file(name, listed, source_dir, target_dir, report, progress);
}

CopyOutcome copy_listed_file(const std::string& name, const ListedSource& listed,
                             const std::string& source_dir, const std::string& target_dir,
                             CopyReport* report, CopyProgress* progress) {
    CopyReport local;
    CopyReport& r = report ? *report : local;
    CopyProgress quiet;
    r = CopyReport{};
    std::string source_path = source_dir;
    path_join(source_path, name);
    return copy_entry(source_path, listed.attributes, target_dir, listed.host_name, false,
                      progress ? *progress : quiet, r);
}

CopyOutcome copy_file_as(const std::string& name, const std::string& new_name,
                         const std::string& source_dir, const std::string& target_dir,
                         CopyReport* report, CopyProgress* progress) {
    CopyReport local;
    CopyReport& r = report ? *report : local;
    CopyProgress quiet;
    r = CopyReport{};
    std::string source_path = source_dir;
    path_join(source_path, name);
    const std::string temporary_name = free_temporary(target_dir);
    if (temporary_name.empty()) return TARGET_NOT_CREATED;
    const CopyOutcome outcome = copy_entry(source_path, attributes_of(source_path), target_dir,
                                           temporary_name, true, progress ? *progress : quiet, r);
    std::string temporary;
    const bool made = platform::dos_exact_path(target_dir.c_str(), temporary_name, temporary);
    // An incomplete copy leaves no scratch file (ESC has removed it already).
    if (outcome == NO_FREE_SPACE || outcome == READ_ERROR || outcome == WRITE_ERROR) {
        if (made) discard(temporary);
    }
    if (outcome != COPIED) return outcome;
    if (!made) return NOT_RENAMED;
    // Only a complete copy replaces an old file of the new name.
    auto put_in_place = [&] {
        return platform::dos_rename_exact(temporary.c_str(), target_dir.c_str(), new_name) == 0;
    };
    if (put_in_place()) return COPIED;
    std::string old_path;
    if (platform::dos_exact_path(target_dir.c_str(), new_name, old_path))
        platform::dos_delete(old_path.c_str());
    if (put_in_place()) return COPIED;
    discard(temporary);
    return NOT_RENAMED;
}

}  // namespace fileops
