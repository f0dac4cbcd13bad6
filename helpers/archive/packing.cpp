/*
 * Builds a zip by writing a whole new archive into a scratch file beside the old one. Entries of
 * the old archive that no item replaces are copied first, block by block; then each gathered item
 * is packed from the host. Only when every step succeeded does the scratch file take the archive's
 * place. gather supplies items depth-first in sorted name order, and all headers go through
 * write_header, so names that are not UTF-8 keep their bytes in copied and new entries alike.
 */
#include "helpers/archive/packing.h"

#include <archive.h>
#include <archive_entry.h>
#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <set>

#include "helpers/archive/entry_names.h"
#include "helpers/archive/scratch_file.h"

namespace archive_kit {
namespace {

// The next entry; false at the end or on a fatal error (`status` tells which).
bool next_header(archive* a, archive_entry** e, int& status) {
    // ARCHIVE_WARN still yields an entry; any other status ends the loop and stays in `status`, so
    // the caller can tell the end (ARCHIVE_EOF) from a fatal error.
    status = archive_read_next_header(a, e);
    return status == ARCHIVE_OK || status == ARCHIVE_WARN;
}

std::string directory_of(const std::string& path) {
    size_t slash = path.rfind('/');
    // "a.zip" gives ".", "/a.zip" gives "/", "/x/a.zip" gives "/x".
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool is_utf8(const char* text) {
    mbstate_t state{};
    const size_t size = std::strlen(text);
    for (size_t at = 0; at < size;) {
        // Decoding uses the current locale, so this means UTF-8 only once use_utf8 has set a UTF-8
        // locale; an invalid (-1) or cut-off (-2) sequence makes the name not UTF-8.
        size_t n = mbrtowc(nullptr, text + at, size - at, &state);
        if (n == static_cast<size_t>(-1) || n == static_cast<size_t>(-2)) return false;
        at += n == 0 ? 1 : n;
    }
    return true;
}

// Writes an entry's header. A name that is no UTF-8 keeps its bytes and goes without the
// archive's UTF-8 mark (which the C locale leaves off), so that it is read back as it was.
int write_header(archive* w, archive_entry* e) {
    const char* name = archive_entry_pathname(e);
    if (!name) return ARCHIVE_FAILED;
    if (is_utf8(name)) return archive_write_header(w, e);
    // uselocale changes only this thread's locale, and the previous one is restored after the
    // header; if the C locale cannot be made, the header is written under the current one.
    locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t(0));
    locale_t before = plain ? uselocale(plain) : locale_t(0);
    int r = archive_write_header(w, e);
    if (plain) {
        uselocale(before);
        freelocale(plain);
    }
    return r;
}

struct Writer {
    archive* a = archive_write_new();
    ~Writer() { archive_write_free(a); }
};

bool copy_blocks(archive* from, archive* to) {
    const void* block;
    size_t size;
    la_int64_t offset;
    int r;
    // Only a clean end of the entry's data counts: ARCHIVE_WARN or a failure from the reader
    // returns false just as a failed write does.
    while ((r = archive_read_data_block(from, &block, &size, &offset)) == ARCHIVE_OK)
        if (archive_write_data(to, block, size) < 0) return false;
    return r == ARCHIVE_EOF;
}

// The old archive's entries that stay, copied into the new one.
bool keep_old_entries(const std::string& host_archive, const std::set<std::string>& replaced,
                      archive* w, FILE* report) {
    archive* r = archive_read_new();
    archive_read_support_format_all(r);
    archive_read_support_filter_all(r);
    bool ok = archive_read_open_filename(r, host_archive.c_str(), 1 << 16) == ARCHIVE_OK;
    if (!ok) std::fprintf(report, "Cannot read the archive: %s\n", archive_error_string(r));
    archive_entry* e;
    int status = ARCHIVE_OK;
    while (ok && next_header(r, &e, status)) {
        if (!archive_entry_pathname(e)) {
            std::fprintf(report, "The archive holds a name that cannot be read: %s\n",
                         archive_error_string(r) ? archive_error_string(r) : "");
            ok = false;
            break;
        }
        std::string name = archive_entry_pathname(e);
        // Trailing slashes are cut so that a directory entry stored as "dir/" is dropped when an
        // item is stored as "dir".
        std::string key = name;
        while (!key.empty() && key.back() == '/') key.pop_back();
        if (replaced.count(key)) continue;
        ok = write_header(w, e) >= ARCHIVE_WARN && copy_blocks(r, w);
        if (!ok)
            std::fprintf(report, "Cannot copy %s: %s\n", printable(name).c_str(),
                         archive_error_string(w));
    }
    // Leaving the loop without ARCHIVE_EOF means the reader hit a fatal error midway.
    if (ok && status != ARCHIVE_EOF) {
        std::fprintf(report, "The archive is damaged: %s\n", archive_error_string(r));
        ok = false;
    }
    archive_read_free(r);
    return ok;
}

bool pack_one(const PackItem& item, archive* w, FILE* report) {
    struct stat st;
    // lstat, so a link is packed as itself and never followed.
    if (lstat(item.host.c_str(), &st) != 0) {
        std::fprintf(report, "Cannot find %s\n", printable(item.host).c_str());
        return false;
    }
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode)) {
        std::fprintf(report, "Skipped (special file): %s\n", printable(item.stored).c_str());
        return true;
    }
    archive_entry* e = archive_entry_new();
    archive_entry_copy_stat(e, &st);
    archive_entry_set_uid(e, 0);
    archive_entry_set_gid(e, 0);
    // A name that is no UTF-8 is stored as the bytes it is.
    if (!archive_entry_update_pathname_utf8(e, item.stored.c_str()))
        archive_entry_copy_pathname(e, item.stored.c_str());
    int fd = -1;
    bool ok = true;
    if (S_ISLNK(st.st_mode)) {
        // readlink does not end the text with a NUL, so its returned length n gives the text; a
        // failed read stores an empty link text.
        std::vector<char> text(static_cast<size_t>(st.st_size) + 2);
        ssize_t n = readlink(item.host.c_str(), text.data(), text.size() - 1);
        const std::string target = n < 0 ? "" : std::string(text.data(), static_cast<size_t>(n));
        if (!archive_entry_update_symlink_utf8(e, target.c_str()))
            archive_entry_copy_symlink(e, target.c_str());
    } else if (S_ISREG(st.st_mode)) {
        // O_NOFOLLOW makes the open fail if the file became a link after the lstat above.
        fd = open(item.host.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            std::fprintf(report, "Cannot read %s: %s\n", printable(item.host).c_str(),
                         std::strerror(errno));
            archive_entry_free(e);
            return false;
        }
    }
    if (write_header(w, e) < ARCHIVE_WARN) ok = false;
    static char buffer[1 << 16];
    // Exactly the size lstat reported is read, the size the header already states; a file that
    // grew since is cut at that size.
    int64_t left = S_ISREG(st.st_mode) ? st.st_size : 0;
    while (ok && fd >= 0 && left > 0) {
        ssize_t n = read(fd, buffer, static_cast<size_t>(std::min<int64_t>(left, sizeof buffer)));
        if (n <= 0) {
            ok = false;  // the file shrank or cannot be read: the archive would lie
            break;
        }
        if (archive_write_data(w, buffer, static_cast<size_t>(n)) < 0) ok = false;
        left -= n;
    }
    if (!ok)
        std::fprintf(report, "Cannot pack %s: %s\n", printable(item.stored).c_str(),
                     archive_error_string(w) ? archive_error_string(w) : std::strerror(errno));
    else
        std::fprintf(report, "Packed: %s\n", printable(item.stored).c_str());
    if (fd >= 0) close(fd);
    archive_entry_free(e);
    return ok;
}

}  // namespace

void gather(const PackItem& item, bool recurse, std::vector<PackItem>& out) {
    out.push_back(item);
    struct stat st;
    // A link to a directory is not walked into, since lstat sees the link; a directory that cannot
    // be opened is packed without its contents.
    if (!recurse || lstat(item.host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
    DIR* d = opendir(item.host.c_str());
    if (!d) return;
    std::vector<std::string> names;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != "..") names.push_back(n);
    }
    closedir(d);
    // Sorting makes the item order, and so the archive's, independent of the host's listing order;
    // each directory comes before what it holds.
    std::sort(names.begin(), names.end());
    for (const std::string& n : names)
        gather({item.host + "/" + n, item.stored + "/" + n}, true, out);
}

int make_zip(const std::string& host_archive, const std::vector<PackItem>& items, FILE* report) {
    std::set<std::string> replaced;
    for (const PackItem& i : items) replaced.insert(i.stored);
    ScratchFile scratch(directory_of(host_archive));
    if (scratch.fd() < 0) {
        std::fprintf(report, "Cannot write beside %s: %s\n", printable(host_archive).c_str(),
                     std::strerror(errno));
        return 1;
    }
    Writer w;
    archive_write_set_format_zip(w.a);
    archive_write_zip_set_compression_deflate(w.a);
    bool ok = archive_write_open_fd(w.a, scratch.fd()) == ARCHIVE_OK;
    struct stat st;
    // Old entries are copied only when a regular file is there; a missing archive starts empty.
    if (ok && lstat(host_archive.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        ok = keep_old_entries(host_archive, replaced, w.a, report);
    int packed = 0;
    for (const PackItem& i : items) {
        // After the first failure nothing more is packed, and the archive is not replaced.
        if (!ok) break;
        if (i.host == host_archive) continue;  // the archive does not go into itself
        ok = pack_one(i, w.a, report);
        packed += ok;
    }
    // Both closes run even after a failure, and a failed close also leaves the old archive in
    // place.
    if (archive_write_close(w.a) != ARCHIVE_OK) ok = false;
    if (!scratch.close()) ok = false;
    if (ok && !scratch.replace(host_archive)) ok = false;
    if (!ok) {
        std::fprintf(report, "Nothing was changed.\n");
        return 1;
    }
    std::fprintf(report, "%d entr%s packed.\n", packed, packed == 1 ? "y" : "ies");
    return 0;
}

}  // namespace archive_kit
