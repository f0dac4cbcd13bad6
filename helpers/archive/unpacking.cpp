/*
 * Lists and unpacks archives through libarchive, and moves a tree that an outside tool unpacked
 * into a staging directory. Both ways of writing run entries through SafeTarget. unpack_archive
 * checks each name with check_entry_name and hands it to unpack_entry. count tallies each outcome
 * and names on the report the entries that were not done. move_unpacked_tree walks the staging
 * tree with move_tree and then removes what is left of it, and report_counts turns the tallies
 * into a summary and the helper's exit status.
 */
#include "helpers/archive/unpacking.h"

#include <archive.h>
#include <archive_entry.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <vector>

#include "helpers/archive/entry_names.h"
#include "helpers/archive/safe_target.h"

namespace archive_kit {
namespace {

// The next entry; false at the end or on a fatal error (`status` tells which).
bool next_header(archive* a, archive_entry** e, int& status) {
    // ARCHIVE_WARN still yields a usable header, so only worse codes and ARCHIVE_EOF end the loop;
    // callers check status afterwards to tell a clean end from damage.
    status = archive_read_next_header(a, e);
    return status == ARCHIVE_OK || status == ARCHIVE_WARN;
}

struct Reader {
    archive* a = archive_read_new();
    ~Reader() { archive_read_free(a); }
    bool open(const std::string& path) {
        // Every format and filter libarchive knows is enabled before opening, and the file is read
        // in 64 KiB blocks.
        archive_read_support_format_all(a);
        archive_read_support_filter_all(a);
        return archive_read_open_filename(a, path.c_str(), 1 << 16) == ARCHIVE_OK;
    }
};

std::string name_of(archive_entry* e) {
    // The UTF-8 form of the name is preferred; the raw one is the fallback, and a missing name
    // becomes empty.
    const char* utf8 = archive_entry_pathname_utf8(e);
    const char* raw = utf8 ? utf8 : archive_entry_pathname(e);
    return raw ? raw : "";
}

std::string date_of(time_t t) {
    char text[32] = "                ";
    struct tm local;
    if (localtime_r(&t, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

void name_entry(FILE* report, const char* what, const std::string& name, const std::string& why) {
    std::fprintf(report, "%s %s%s%s\n", what, printable(name).c_str(), why.empty() ? "" : " - ",
                 why.c_str());
}

// DONE is counted silently; a kept entry gets a fixed reason, while refused and failed ones carry
// the outcome's own.
void count(UnpackCounts& c, const Outcome& o, const std::string& name, FILE* report) {
    switch (o.kind) {
        case Outcome::DONE:
            ++c.done;
            break;
        case Outcome::KEPT:
            ++c.kept;
            name_entry(report, "Kept:     ", name, "a file of that name exists");
            break;
        case Outcome::REFUSED:
            ++c.refused;
            name_entry(report, "Refused:  ", name, o.why);
            break;
        case Outcome::FAILED:
            ++c.failed;
            name_entry(report, "Failed:   ", name, o.why);
            break;
    }
}

mode_t file_mode(archive_entry* e) {
    mode_t perm = archive_entry_perm(e) & 0777;  // never set-user-id and the like
    // An unset mode becomes 0644; any other keeps its bits but always gains owner read, so 0200
    // becomes 0600.
    return perm == 0 ? 0644 : perm | 0400;
}

Outcome write_data(archive* a, archive_entry* e, SafeTarget& target,
                   const std::vector<std::string>& parts) {
    SafeTarget::Pending p;
    // When begin_file does not return DONE, nothing is read, and the next header call skips the
    // entry's data.
    Outcome o = target.begin_file(parts, p);
    if (o.kind != Outcome::DONE) return o;
    const void* block;
    size_t size;
    la_int64_t offset;
    for (;;) {
        int r = archive_read_data_block(a, &block, &size, &offset);
        if (r == ARCHIVE_EOF) break;
        if (r < ARCHIVE_WARN) {
            const char* why = archive_error_string(a);
            target.abandon(p);
            return {Outcome::FAILED, why ? why : "cannot read its data"};
        }
        // Sparse blocks come with their offset; a hole stays a hole.
        if (lseek(p.fd, offset, SEEK_SET) != offset) {
            target.abandon(p);
            return {Outcome::FAILED, "cannot write it"};
        }
        const char* at = static_cast<const char*>(block);
        // write may take fewer bytes than asked, so the loop goes on from where it stopped; zero
        // or an error abandons the file.
        while (size > 0) {
            ssize_t n = write(p.fd, at, size);
            if (n <= 0) {
                target.abandon(p);
                return {Outcome::FAILED, "cannot write it (disk full?)"};
            }
            at += n;
            size -= static_cast<size_t>(n);
        }
    }
    off_t end = lseek(p.fd, 0, SEEK_END);
    // When the data ends before the declared size (a trailing hole), the file is extended: with a
    // size of 10000 and data ending at 8192, it is truncated up to 10000.
    if (archive_entry_size_is_set(e) && end < archive_entry_size(e) &&
        ftruncate(p.fd, archive_entry_size(e)) != 0) {
        target.abandon(p);
        return {Outcome::FAILED, "cannot write it"};
    }
    return target.commit_file(p, file_mode(e), archive_entry_mtime(e));
}

Outcome unpack_entry(archive* a, archive_entry* e, SafeTarget& target, const EntryPath& path) {
    // A refused name wins over every other check, and hard links are refused before the type is
    // read.
    if (!path.refused.empty()) return {Outcome::REFUSED, path.refused};
    if (archive_entry_hardlink(e)) return {Outcome::REFUSED, "hard link"};
    switch (archive_entry_filetype(e)) {
        case AE_IFDIR:
            return target.make_directory(path.parts);
        case AE_IFLNK: {
            const char* text = archive_entry_symlink(e);
            return target.make_link(path.parts, text ? text : "");
        }
        case AE_IFREG:
        case 0:
            return write_data(a, e, target, path.parts);
        default:
            return {Outcome::REFUSED, "special file"};
    }
}

void remove_tree(int dir, const char* name) {
    // The directory is opened without following links; a link or a plain file fails here and is
    // unlinked itself, never its target.
    int fd = openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        if (DIR* d = fdopendir(fd)) {
            while (dirent* e = readdir(d)) {
                std::string n = e->d_name;
                if (n != "." && n != "..") remove_tree(fd, n.c_str());
            }
            closedir(d);
        } else {
            close(fd);
        }
        unlinkat(dir, name, AT_REMOVEDIR);
    } else {
        unlinkat(dir, name, 0);
    }
}

void move_tree(int dir, std::vector<std::string>& parts, SafeTarget& target, UnpackCounts& c,
               FILE* report) {
    // fdopendir gets a duplicate because closedir closes it, while dir itself is still needed for
    // fstatat and openat below.
    int fd = dup(dir);
    DIR* d = fd >= 0 ? fdopendir(fd) : nullptr;
    if (!d) return;
    // All names are read before anything is moved, so the directory stream never sees its own
    // changes.
    std::vector<std::string> names;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != "..") names.push_back(n);
    }
    closedir(d);
    for (const std::string& n : names) {
        parts.push_back(n);
        std::string shown;
        for (const std::string& p : parts) shown += (shown.empty() ? "" : "/") + p;
        struct stat st;
        Outcome o;
        if (fstatat(dir, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            o = {Outcome::FAILED, "vanished"};
        } else if (S_ISDIR(st.st_mode)) {
            o = target.make_directory(parts);
            int sub = openat(dir, n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            // A directory whose creation was not DONE, or that cannot be opened, is not descended
            // into; its contents stay in staging and go with remove_tree.
            if (o.kind == Outcome::DONE && sub >= 0) move_tree(sub, parts, target, c, report);
            if (sub >= 0) close(sub);
        } else if (S_ISLNK(st.st_mode)) {
            std::vector<char> text(static_cast<size_t>(st.st_size) + 2);
            // readlinkat adds no terminator, so the text is cut at n_read; a failed read passes an
            // empty text to make_link.
            ssize_t n_read = readlinkat(dir, n.c_str(), text.data(), text.size() - 1);
            o = target.make_link(parts, n_read < 0 ? "" : std::string(text.data(), n_read));
        } else if (S_ISREG(st.st_mode)) {
            o = target.move_in(dir, n.c_str(), parts);
        } else {
            o = {Outcome::REFUSED, "special file"};
        }
        // Moved directories are not counted, only their entries; a directory is named only when
        // its outcome was not DONE.
        if (!S_ISDIR(st.st_mode) || o.kind != Outcome::DONE) count(c, o, shown, report);
        parts.pop_back();
    }
}

}  // namespace

bool list_archive(const std::string& host_archive, const std::string& shown_name, FILE* out) {
    Reader r;
    std::fprintf(out, "Archive: %s\n\n", printable(shown_name).c_str());
    if (!r.open(host_archive)) {
        std::fprintf(out, "Cannot read it: %s\n", archive_error_string(r.a));
        return false;
    }
    std::fprintf(out, "%14s  %-16s  %s\n", "Size", "Date", "Name");
    std::fprintf(out, "%14s  %-16s  %s\n", "--------------", "----------------", "----");
    uint64_t bytes = 0;
    int files = 0, dirs = 0;
    archive_entry* e;
    int status;
    while (next_header(r.a, &e, status)) {
        bool dir = archive_entry_filetype(e) == AE_IFDIR;
        std::string name = name_of(e);
        if (archive_entry_filetype(e) == AE_IFLNK && archive_entry_symlink(e))
            name += std::string(" -> ") + archive_entry_symlink(e);
        int64_t size = archive_entry_size_is_set(e) ? archive_entry_size(e) : 0;
        std::fprintf(out, "%14s  %s  %s\n", dir ? "<DIR>" : std::to_string(size).c_str(),
                     date_of(archive_entry_mtime(e)).c_str(), printable(name).c_str());
        // Every entry that is not a directory, links included, counts as a file and adds its size.
        if (dir) {
            ++dirs;
        } else {
            ++files;
            bytes += static_cast<uint64_t>(size);
        }
        archive_read_data_skip(r.a);
    }
    std::fprintf(out, "%14s  %-16s  %s\n", "--------------", "", "----");
    std::fprintf(out, "%14llu  %-16s  %d file%s, %d director%s\n",
                 static_cast<unsigned long long>(bytes), "", files, files == 1 ? "" : "s", dirs,
                 dirs == 1 ? "y" : "ies");
    // Only a clean ARCHIVE_EOF means every entry was listed; the totals above are printed either
    // way.
    if (status != ARCHIVE_EOF) {
        std::fprintf(out, "\nThe archive is damaged: %s\n", archive_error_string(r.a));
        return false;
    }
    return true;
}

UnpackCounts unpack_archive(const std::string& host_archive, const std::string& host_target,
                            bool replace, FILE* report) {
    UnpackCounts c;
    Reader r;
    SafeTarget target(host_target, replace);
    // The target is checked before the archive is opened; either failure counts as one failed
    // entry, and nothing is unpacked.
    if (!target.ok()) {
        std::fprintf(report, "Cannot open the target directory\n");
        ++c.failed;
        return c;
    }
    if (!r.open(host_archive)) {
        std::fprintf(report, "Cannot read the archive: %s\n", archive_error_string(r.a));
        ++c.failed;
        return c;
    }
    archive_entry* e;
    int status;
    while (next_header(r.a, &e, status)) {
        std::string name = name_of(e);
        Outcome o = unpack_entry(r.a, e, target, check_entry_name(name));
        if (o.kind == Outcome::DONE)
            std::fprintf(report, "Unpacked: %s\n", printable(name).c_str());
        count(c, o, name, report);
    }
    if (status != ARCHIVE_EOF) {
        std::fprintf(report, "The archive is damaged: %s\n", archive_error_string(r.a));
        ++c.failed;
    }
    return c;
}

UnpackCounts move_unpacked_tree(const std::string& staging, const std::string& host_target,
                                bool replace, FILE* report) {
    UnpackCounts c;
    SafeTarget target(host_target, replace);
    int dir = open(staging.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (target.ok() && dir >= 0) {
        std::vector<std::string> parts;
        move_tree(dir, parts, target, c, report);
    } else {
        ++c.failed;
    }
    if (dir >= 0) close(dir);
    // The staging tree is removed whether or not the move worked; a relative staging path is
    // resolved from the current directory.
    remove_tree(AT_FDCWD, staging.c_str());
    return c;
}

std::string make_staging_dir(const std::string& dir) {
    for (int n = 0; n < 100000; ++n) {
        std::string path =
            dir + "/.unpack" + std::to_string(getpid()) + "_" + std::to_string(n) + ".dir";
        // mkdir creates or fails atomically, so a name another process took gives EEXIST and the
        // next number; any other error ends the search.
        if (mkdir(path.c_str(), 0700) == 0) return path;
        if (errno != EEXIST) break;
    }
    return {};
}

int report_counts(const UnpackCounts& c, FILE* report) {
    std::fprintf(report, "%d unpacked", c.done);
    if (c.kept) std::fprintf(report, ", %d kept (already there)", c.kept);
    if (c.refused) std::fprintf(report, ", %d refused (named above)", c.refused);
    if (c.failed) std::fprintf(report, ", %d failed", c.failed);
    std::fprintf(report, ".\n");
    // Kept entries alone still give status 0; refused or failed ones give 1.
    if (!c.refused && !c.failed) return 0;
    // Named entries would vanish with the text screen: a person at a terminal reads them first.
    if (isatty(0) && isatty(1)) {
        std::fprintf(report, "Press Enter to go on...");
        std::fflush(report);
        for (int ch; (ch = std::getchar()) != EOF && ch != '\n';) {
        }
    }
    return 1;
}

}  // namespace archive_kit
