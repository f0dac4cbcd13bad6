#include "fileops/copy_engine.h"

#include <algorithm>
#include <cstring>

#include "fileops/long_names.h"
#include "fileops/paths.h"
#include "panels/drives.h"
#include "platform/dos.h"
#include "platform/dos_identity.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/text.h"
#include "ui/status_line.h"
#include "ui/work_buffer.h"

namespace fileops {
namespace {

constexpr uint8_t COPIED_ATTRIBUTES = 0x27;  // read-only, hidden, system, archive
constexpr uint8_t FACE = 32, TEXT_COLOUR = 47;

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

// Moves the data from `source_path` into the entry `target_name` (a host name, created or
// truncated) of `target_dir` and gives it the source's attributes. The steps every copy
// shares: open, free-space test, chunks, ESC.
int copy_data(const std::string& source_path, const std::string& target_dir,
              const std::string& target_name, int progress_x, CopyReport& report) {
    const char source_drive = drive_of(source_path), target_drive = drive_of(target_dir);
    OpenPair files;
    panels::check_drive(source_drive);
    files.source = platform::dos_open(source_path.c_str(), platform::OPEN_READ);
    if (files.source < 0) return SOURCE_NOT_OPENED;
    // The size as opened, not as listed: a file that changed since is still copied whole.
    const int64_t size = platform::dos_seek(files.source, 0, platform::SEEK_FROM_END);
    if (size < 0 || platform::dos_seek(files.source, 0, platform::SEEK_FROM_START) != 0)
        return READ_ERROR;
    report.bytes = static_cast<uint64_t>(size);
    uint8_t attributes = platform::ATTR_ARCHIVE;
    platform::dos_get_attributes(source_path.c_str(), attributes);
    attributes &= COPIED_ATTRIBUTES;
    // The target's own 8.3 path: it names that entry and no other.
    std::string write_path;
    uint8_t old_attributes = 0;
    bool replacing = platform::dos_exact_path(target_dir.c_str(), target_name, write_path) &&
                     platform::dos_get_attributes(write_path.c_str(), old_attributes) == 0;
    const bool link = old_attributes & platform::ATTR_LINK;
    if (replacing) {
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
    platform::dos_exact_path(target_dir.c_str(), target_name, write_path);
    panels::query_disk_space(target_drive);  // selects the target drive
    if (panels::disk_space.free_space < size) return NO_FREE_SPACE;

    uint8_t* buffer = ui::work_buffer.data();
    if (size <= COPY_CHUNK) {
        // One read and one write; a drive that became unready shows as a short count.
        int64_t got = std::max<int64_t>(platform::dos_read(files.source, buffer, size_t(size)), 0);
        int64_t put = std::max<int64_t>(platform::dos_write(files.target, buffer, size_t(got)), 0);
        panels::check_drive(source_drive);
        files.close();
        if (got < size) return READ_ERROR;
        if (put < got) return WRITE_ERROR;
    } else {
        for (int64_t pos = 0; pos < size; pos += COPY_CHUNK) {
            draw_progress(progress_x, pos, size);
            const int64_t chunk = std::min(size - pos, COPY_CHUNK);
            panels::check_drive(source_drive);
            if (platform::dos_read(files.source, buffer, size_t(chunk)) < chunk) return READ_ERROR;
            panels::check_drive(target_drive);
            if (platform::dos_write(files.target, buffer, size_t(chunk)) < chunk)
                return WRITE_ERROR;
            if (ui::escape_pressed()) {
                files.close();
                panels::check_drive(target_drive);
                platform::dos_delete(write_path.c_str());
                panels::check_drive(source_drive);
                return ESCAPED;
            }
        }
        files.close();
        panels::check_drive(source_drive);
    }
    // A new file already reads as archive only: no need to store that.
    if (!replacing && attributes == platform::ATTR_ARCHIVE) return COPIED;
    platform::dos_set_attributes(write_path.c_str(), attributes);
    return COPIED;
}

}  // namespace

int copy_file(const std::string& name, const std::string& source_dir, const std::string& target_dir,
              CopyReport* report) {
    CopyReport local;
    CopyReport& r = report ? *report : local;
    r = CopyReport{};
    std::string source_path = source_dir;
    path_join(source_path, name);
    // The copy is the entry of the source's own host name, in either mode: an 8.3 alias or a
    // case twin in the target directory is another entry.
    return copy_data(source_path, target_dir, long_name_of(source_path, name),
                     progress_column(name), r);
}

int copy_file_as(const std::string& name, const std::string& new_name,
                 const std::string& source_dir, const std::string& target_dir, CopyReport* report) {
    CopyReport local;
    CopyReport& r = report ? *report : local;
    r = CopyReport{};
    std::string source_path = source_dir, temporary;
    path_join(source_path, name);
    int outcome = copy_data(source_path, target_dir, TEMPORARY_NAME, progress_column(name), r);
    if (outcome != COPIED) return outcome;
    platform::dos_exact_path(target_dir.c_str(), TEMPORARY_NAME, temporary);
    // Only a complete copy replaces an old file of the new name.
    auto put_in_place = [&] {
        return platform::dos_rename_exact(temporary.c_str(), target_dir.c_str(), new_name) == 0;
    };
    if (put_in_place()) return COPIED;
    std::string old_path;
    if (platform::dos_exact_path(target_dir.c_str(), new_name, old_path))
        platform::dos_delete(old_path.c_str());
    if (put_in_place()) return COPIED;
    platform::dos_delete(temporary.c_str());
    return NOT_RENAMED;
}

}  // namespace fileops
