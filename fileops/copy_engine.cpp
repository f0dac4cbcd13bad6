#include "fileops/copy_engine.h"

#include <algorithm>
#include <cstring>

#include "config/settings.h"
#include "fileops/long_names.h"
#include "fileops/paths.h"
#include "panels/drives.h"
#include "platform/dos.h"
#include "platform/dos_identity.h"
#include "platform/lfn.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/text.h"
#include "ui/status_line.h"
#include "ui/work_buffer.h"

namespace fileops {
namespace {

constexpr uint8_t COPIED_ATTRIBUTES = 0x27;  // read-only, hidden, system, archive
constexpr uint8_t FACE = 32, TEXT_COLOUR = 47;
constexpr int MAX_ALIAS_BUMPS = 64;
// The temporary file of a copy under a new name: aswap_x.tmp, aswap_x1.tmp, aswap_x2.tmp ...
constexpr const char* TEMPORARY_STEM = "aswap_x";
constexpr const char* TEMPORARY_EXTENSION = ".tmp";
constexpr int MAX_TEMPORARY_NUMBER = 10000;

char drive_of(const std::string& path) {
    char c = path.empty() ? 0 : path[0];
    return c >= 'a' && c <= 'z' ? char(c - 32) : c;
}

void draw_progress(int x, int64_t pos, int64_t size) {
    int percent = static_cast<int>(100.0f * static_cast<float>(pos) / static_cast<float>(size));
    std::string text = std::to_string(percent) + "%  ";
    screen::hide_pointer();
    screen::fill_rect(x, 1, 140, 15, FACE);
    screen::draw_text(x, 3, text.c_str(), TEXT_COLOUR, FACE);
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

// Moves the data from `source_path` into `write_path` (created or truncated; only created when
// `fresh`) and gives it the source's attributes. The steps every copy shares: open, free-space
// test, chunks to the end of the file, ESC.
int copy_data(const std::string& source_path, const std::string& write_path, bool fresh,
              int progress_x, CopyReport& report) {
    const char source_drive = drive_of(source_path), target_drive = drive_of(write_path);
    OpenPair files;
    panels::check_drive(source_drive);
    files.source = platform::dos_open(source_path.c_str(), platform::OPEN_READ);
    if (files.source < 0) return SOURCE_NOT_OPENED;
    // The size as opened, not as listed, for the free-space test and the percentage. Kernel
    // files list 0 or a page and some cannot seek to their end: the data is read to its end
    // whatever this says.
    const int64_t size =
        std::max<int64_t>(platform::dos_seek(files.source, 0, platform::SEEK_FROM_END), 0);
    if (platform::dos_seek(files.source, 0, platform::SEEK_FROM_START) != 0) return READ_ERROR;
    report.bytes = static_cast<uint64_t>(size);
    uint8_t attributes = platform::ATTR_ARCHIVE;
    platform::dos_get_attributes(source_path.c_str(), attributes);
    attributes &= COPIED_ATTRIBUTES;
    uint8_t old_attributes = 0;
    bool replacing = platform::dos_get_attributes(write_path.c_str(), old_attributes) == 0;
    if (replacing) {
        if (fresh) return TARGET_NOT_CREATED;
        // One file under two paths (a link, two drives on one directory): truncating the
        // target would destroy the source.
        if (platform::dos_same_file(source_path.c_str(), write_path.c_str()))
            return TARGET_NOT_CREATED;
        // A link in the target's place is replaced, never written through.
        if (old_attributes & platform::ATTR_LINK)
            platform::dos_delete(write_path.c_str());
        else
            platform::dos_set_attributes(write_path.c_str(), 0);
    }
    files.target = platform::dos_create(write_path.c_str());
    if (files.target < 0) return TARGET_NOT_CREATED;
    panels::query_disk_space(target_drive);  // selects the target drive
    if (panels::disk_space.free_space < size) return NO_FREE_SPACE;

    // Up to one chunk a read: a file of at most a chunk takes one read and one write, and only
    // a larger one shows its percentage and looks for ESC.
    uint8_t* buffer = ui::work_buffer.data();
    int64_t pos = 0;
    for (;;) {
        if (size > COPY_CHUNK && pos < size) draw_progress(progress_x, pos, size);
        panels::check_drive(source_drive);
        const int64_t got = platform::dos_read(files.source, buffer, size_t(COPY_CHUNK));
        if (got < 0) return READ_ERROR;
        if (got == 0) break;
        panels::check_drive(target_drive);
        if (platform::dos_write(files.target, buffer, size_t(got)) < got) return WRITE_ERROR;
        pos += got;
        if ((size > COPY_CHUNK || pos > COPY_CHUNK) && ui::escape_pressed()) {
            files.close();
            panels::check_drive(target_drive);
            platform::dos_delete(write_path.c_str());
            panels::check_drive(source_drive);
            return ESCAPED;
        }
        // A short read is the end, or a failure that the next read shows; a file that ends
        // where it was expected to needs no further read.
        if (got < COPY_CHUNK && pos >= size) break;
    }
    files.close();
    panels::check_drive(source_drive);
    report.bytes = static_cast<uint64_t>(pos);
    // A new file already reads as archive only: no need to store that.
    if (!replacing && attributes == platform::ATTR_ARCHIVE) return COPIED;
    platform::dos_set_attributes(write_path.c_str(), attributes);
    return COPIED;
}

// A link is copied as a link: a new one with the same target text, never what it leads to.
int copy_link(const std::string& source_path, const std::string& write_path, bool fresh) {
    std::string text;
    if (platform::dos_read_link(source_path.c_str(), text) != 0) return SOURCE_NOT_OPENED;
    uint8_t old = 0;
    if (platform::dos_get_attributes(write_path.c_str(), old) == 0) {
        // The link itself under another path, or a directory: neither can be replaced.
        if (fresh || platform::dos_same_entry(source_path.c_str(), write_path.c_str()) ||
            (old & (platform::ATTR_DIRECTORY | platform::ATTR_LINK)) == platform::ATTR_DIRECTORY)
            return TARGET_NOT_CREATED;
        // A file of its name goes, read-only or not; one that cannot go stays as it was.
        const char* path = write_path.c_str();
        const uint8_t kept = old & COPIED_ATTRIBUTES;
        const bool read_only =
            (old & (platform::ATTR_READONLY | platform::ATTR_LINK)) == platform::ATTR_READONLY;
        if (read_only) platform::dos_set_attributes(path, kept & ~platform::ATTR_READONLY);
        if (platform::dos_delete(path) != 0) {
            if (read_only) platform::dos_set_attributes(path, kept);
            return TARGET_NOT_CREATED;
        }
    }
    return platform::dos_make_link(write_path.c_str(), text) == 0 ? COPIED : TARGET_NOT_CREATED;
}

int copy_entry(const std::string& source_path, const std::string& write_path, bool fresh,
               int progress_x, CopyReport& report) {
    uint8_t a = 0;
    if (platform::dos_get_attributes(source_path.c_str(), a) == 0 && (a & platform::ATTR_LINK))
        return copy_link(source_path, write_path, fresh);
    return copy_data(source_path, write_path, fresh, progress_x, report);
}

// The first temporary name that no entry of the directory answers to (as a host name in any
// case, or as an 8.3 name): a user's own file of that name is never touched. Empty when none
// is free.
std::string free_temporary(const std::string& dir) {
    for (int n = 0; n < MAX_TEMPORARY_NUMBER; ++n) {
        std::string path = dir;
        path_join(path, TEMPORARY_STEM + (n ? std::to_string(n) : "") + TEMPORARY_EXTENSION);
        uint8_t a = 0;
        if (platform::dos_get_attributes(path.c_str(), a) != 0) return path;
    }
    return {};
}

// A scratch file that may carry the read-only attribute of its source.
void discard(const std::string& path) {
    platform::dos_set_attributes(path.c_str(), 0);
    platform::dos_delete(path.c_str());
}

}  // namespace

int copy_file(const std::string& name, const std::string& source_dir, const std::string& target_dir,
              CopyReport* report) {
    CopyReport local;
    CopyReport& r = report ? *report : local;
    r = CopyReport{};
    std::string source_path = source_dir;
    path_join(source_path, name);
    std::string target_path = target_dir;
    path_join(target_path, name);

    // Long-name mode keeps the host name whenever the 8.3 name is not the name itself.
    std::string long_name, alias;
    bool renamed_after = false;
    if (long_names_on() && find_names(source_path, long_name, alias) && long_name != name) {
        std::string wanted = target_dir;
        path_join(wanted, long_name);
        std::string found_long, found_alias;
        bool plain = long_name.find_first_of("\\/") == std::string::npos;
        // Written straight under the long name when that names no other entry (a case twin,
        // an alias owner); otherwise under a free 8.3 name, renamed at the end.
        if (plain && (!find_names(wanted, found_long, found_alias) || found_long == long_name)) {
            target_path = wanted;
        } else {
            renamed_after = true;
            for (int i = 0; config::file_exists(target_path.c_str()); ++i) {
                if (i == MAX_ALIAS_BUMPS) return TARGET_NOT_CREATED;
                target_path.back() = char(target_path.back() + 1);
            }
        }
    }

    int outcome = copy_entry(source_path, target_path, false, progress_column(name), r);
    if (outcome != COPIED || !renamed_after) return outcome;
    std::string wanted = target_dir;
    path_join(wanted, long_name);
    if (platform::lfn_rename(target_path.c_str(), wanted.c_str()) != 0) {
        r.left_as = target_path.substr(target_path.rfind('\\') + 1);
        return NOT_RENAMED;
    }
    return COPIED;
}

int copy_file_as(const std::string& name, const std::string& new_name,
                 const std::string& source_dir, const std::string& target_dir, CopyReport* report) {
    CopyReport local;
    CopyReport& r = report ? *report : local;
    r = CopyReport{};
    std::string source_path = source_dir, new_path = target_dir;
    path_join(source_path, name);
    path_join(new_path, new_name);
    const std::string temporary = free_temporary(target_dir);
    if (temporary.empty()) return TARGET_NOT_CREATED;
    int outcome = copy_entry(source_path, temporary, true, progress_column(name), r);
    // An incomplete copy leaves no scratch file (ESC has removed it already).
    if (outcome == NO_FREE_SPACE || outcome == READ_ERROR || outcome == WRITE_ERROR)
        discard(temporary);
    if (outcome != COPIED) return outcome;
    // Only a complete copy replaces an old file of the new name.
    const bool lfn = long_names_on();
    auto remove = [lfn](const std::string& p) {
        return lfn ? platform::lfn_delete_file(p.c_str()) : platform::dos_delete(p.c_str());
    };
    auto rename = [lfn](const std::string& from, const std::string& to) {
        return lfn ? platform::lfn_rename(from.c_str(), to.c_str())
                   : platform::dos_rename(from.c_str(), to.c_str());
    };
    if (lfn) remove(new_path);
    if (rename(temporary, new_path) == 0) return COPIED;
    remove(new_path);
    if (rename(temporary, new_path) == 0) return COPIED;
    discard(temporary);
    return NOT_RENAMED;
}

}  // namespace fileops
