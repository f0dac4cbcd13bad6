/*
 * Keeps one drive table, built lazily: drive_table() maps C to a per-user data directory, H to the
 * home directory and Z to "/", applies a "X=path[:ro];..." mapping from the argument or
 * HALCYON_DRIVES, creates C's default directory, then picks the start drive and directory. The
 * other functions read that table: they find drives by letter, normalise host paths lexically and
 * find the drive that holds a host path by its longest root. dos_reset rebuilds it all, and
 * dos_drive_mapping writes the table back as a mapping string.
 */
#include "platform/drive_map.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>

#include "platform/dir_cache.h"
#include "platform/dos.h"
#include "platform/dos_paths.h"

namespace platform {

namespace {

// Empty until the first drive_table() or dos_reset; emplace replaces the whole table at once.
std::optional<DriveTable> table;

// Maps 'a'..'z' and 'A'..'Z' to 0..25 ('d' gives 3), anything else to -1. map_drive indexes
// without checking, so it is only passed letters already known to be valid.
int letter_index(char letter) {
    if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
    return (letter >= 'A' && letter <= 'Z') ? letter - 'A' : -1;
}

// HOME when set and non-empty, else the password entry; empty when neither gives one, and then H
// is not mapped.
std::string home_directory() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

// realpath succeeds only for existing paths; a root whose directory is missing still gets the
// lexical normal form, so it has no "." or ".." parts.
std::string canonical_or_normal(const std::string& path) {
    char buffer[PATH_MAX];
    if (realpath(path.c_str(), buffer)) return buffer;
    return normal_host_path(path);
}

// Creates every prefix that ends before a '/', then the whole path: "/a/b" gives mkdir "/a" and
// "/a/b". Starting at 1 skips the bare "/". Errors such as an existing directory are ignored.
void make_directories(const std::string& path) {
    std::string partial;
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            partial = path.substr(0, i);
            mkdir(partial.c_str(), 0700);
        }
    }
}

// Resets the whole slot, so an earlier cwd and free-space figure of that letter are dropped.
void map_drive(DriveTable& t, char letter, const std::string& host, bool read_only) {
    Drive& d = t.drives[letter_index(letter)];
    d = Drive{};
    d.mapped = true;
    d.read_only = read_only;
    d.root = canonical_or_normal(host);
}

// Items are split on ';' and leading blanks or tabs are trimmed; an item not of the form "L=..."
// is skipped. "D=/tmp:ro; C=" maps D read-only and unmaps C. The loop runs while start <= size, so
// a trailing empty item is reached and skipped.
void apply_mapping(DriveTable& t, std::string_view mapping) {
    size_t start = 0;
    while (start <= mapping.size()) {
        size_t end = mapping.find(';', start);
        if (end == std::string_view::npos) end = mapping.size();
        std::string_view item = mapping.substr(start, end - start);
        start = end + 1;
        while (!item.empty() && (item.front() == ' ' || item.front() == '\t'))
            item.remove_prefix(1);
        if (item.size() < 2 || item[1] != '=' || letter_index(item[0]) < 0) continue;
        char letter = char('A' + letter_index(item[0]));
        std::string host(item.substr(2));
        // ":ro" is stripped before the emptiness test, so "X=:ro" unmaps the letter too.
        bool read_only = host.size() >= 3 && host.compare(host.size() - 3, 3, ":ro") == 0;
        if (read_only) host.resize(host.size() - 3);
        if (host.empty()) {
            t.drives[letter - 'A'] = Drive{};
            // Only the default letters are recorded, so dos_drive_mapping can repeat their
            // removal; a later item that maps the letter again erases it.
            if (letter == 'C' || letter == 'H' || letter == 'Z') t.removed += letter;
            continue;
        }
        map_drive(t, letter, host, read_only);
        if (auto at = t.removed.find(letter); at != std::string::npos) t.removed.erase(at, 1);
    }
}

// The start drive and directory: HALCYON_CWD when it names the working directory (a child
// of this system), else the working directory by the longest prefix.
void take_start_directory(DriveTable& t) {
    // When getcwd fails, the current drive stays as initialise set it.
    char buffer[PATH_MAX];
    if (!getcwd(buffer, sizeof buffer)) return;
    // Comparing device and inode with "." accepts HALCYON_CWD only when it names this very
    // directory, so a stale value is ignored. A host path outside every drive has drive 0 and is
    // refused.
    struct stat here {};
    stat(".", &here);
    if (const char* given = std::getenv("HALCYON_CWD"); given && *given) {
        DosPath p;
        struct stat there {};
        if (resolve_path(given, p) && p.drive && stat(p.host.c_str(), &there) == 0 &&
            there.st_dev == here.st_dev && there.st_ino == here.st_ino) {
            t.current = p.drive;
            t.drives[p.drive - 'A'].cwd = p.parts;
            t.drives[p.drive - 'A'].cwd_dos = dos_form_of_parts(p.drive, p.parts);
            return;
        }
    }
    // If no drive holds the working directory, the current drive and its cwd are left unchanged.
    char letter = 0;
    std::vector<std::string> below;
    if (!drive_of_host_path(normal_host_path(buffer), letter, below)) return;
    t.current = letter;
    t.drives[letter - 'A'].cwd = below;
    t.drives[letter - 'A'].cwd_dos = dos_form_of_parts(letter, below);
}

void initialise(const char* mapping) {
    forget_all_listings();
    // The table exists before it is filled, so drive_table() calls made while building it (through
    // resolve_path and drive_of_host_path) see this table instead of starting initialise again.
    table.emplace();
    DriveTable& t = *table;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string home = home_directory();
    // XDG_DATA_HOME counts only when it is absolute.
    std::string drive_c = (xdg && *xdg == '/') ? std::string(xdg) + "/halcyon/drive_c"
                                               : home + "/.local/share/halcyon/drive_c";
    if (drive_c[0] == '/') map_drive(t, 'C', drive_c, false);
    if (!home.empty()) map_drive(t, 'H', home, false);
    map_drive(t, 'Z', "/", false);
    if (!mapping) mapping = std::getenv("HALCYON_DRIVES");
    if (mapping) apply_mapping(t, mapping);
    Drive& c = t.drives['C' - 'A'];
    // C's directory is created only when C still maps the default directory; a mapping that moved
    // C elsewhere creates nothing. Once the directory exists, realpath succeeds, so the root is
    // taken again.
    if (c.mapped && c.root == canonical_or_normal(drive_c)) {
        make_directories(drive_c);
        c.root = canonical_or_normal(drive_c);
    }
    t.current = c.mapped ? 'C' : 'Z';
    take_start_directory(t);
}

}  // namespace

// The first call takes its mapping from HALCYON_DRIVES.
DriveTable& drive_table() {
    if (!table) initialise(nullptr);
    return *table;
}

// nullptr both for a character that is not a letter and for an unmapped drive.
Drive* mapped_drive(char letter) {
    int i = letter_index(letter);
    if (i < 0) return nullptr;
    Drive& d = drive_table().drives[i];
    return d.mapped ? &d : nullptr;
}

// Relative paths are taken from the process's working directory, or "/" when it cannot be read. A
// ".." at the top is dropped. With cwd "/home/u", "a/../b/./c" gives "/home/u/b/c", and "" gives
// "/home/u".
std::string normal_host_path(std::string_view path) {
    std::string base;
    if (path.empty() || path[0] != '/') {
        char buffer[PATH_MAX];
        base = getcwd(buffer, sizeof buffer) ? buffer : "/";
    }
    std::string whole = base + "/" + std::string(path);
    std::string_view rest = whole;
    std::vector<std::string> kept;
    size_t start = 0;
    while (start < rest.size()) {
        size_t end = rest.find('/', start);
        if (end == std::string_view::npos) end = rest.size();
        std::string_view part = rest.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!kept.empty()) kept.pop_back();
            continue;
        }
        kept.emplace_back(part);
    }
    return join_host_path("/", kept);
}

// A '/' is added only when the text so far does not end in one: root "/" with {"usr","bin"} gives
// "/usr/bin", and an empty root with no parts gives "/".
std::string join_host_path(const std::string& root, const std::vector<std::string>& parts) {
    std::string out = root;
    for (const std::string& part : parts) {
        if (out.empty() || out.back() != '/') out += '/';
        out += part;
    }
    return out.empty() ? "/" : out;
}

// A root holds a path only when the path equals it or goes on with '/', so "/home/ab" is not under
// "/home/a". "/" holds every path with length 0, so any other holder wins. With Z="/" and
// H="/home/u", "/home/u/docs" gives H and {"docs"}. On equal roots the lower letter stays, because
// the comparison is strict.
bool drive_of_host_path(const std::string& normal_path, char& letter,
                        std::vector<std::string>& below) {
    DriveTable& t = drive_table();
    size_t best_length = 0;
    int best = -1;
    for (int i = 0; i < 26; ++i) {
        const Drive& d = t.drives[i];
        if (!d.mapped) continue;
        const std::string& r = d.root;
        bool holds = r == "/" || normal_path == r ||
                     (normal_path.size() > r.size() && normal_path.compare(0, r.size(), r) == 0 &&
                      normal_path[r.size()] == '/');
        size_t length = r == "/" ? 0 : r.size();
        if (holds && (best < 0 || length > best_length)) {
            best = i;
            best_length = length;
        }
    }
    if (best < 0) return false;
    letter = char('A' + best);
    below.clear();
    // Splitting starts after the root; empty parts from doubled '/' are skipped.
    size_t start = best_length;
    while (start < normal_path.size()) {
        if (normal_path[start] == '/') {
            ++start;
            continue;
        }
        size_t end = normal_path.find('/', start);
        if (end == std::string::npos) end = normal_path.size();
        below.push_back(normal_path.substr(start, end - start));
        start = end;
    }
    return true;
}

void follow_current_directory() {
    DriveTable& t = drive_table();
    const Drive& d = t.drives[t.current - 'A'];
    if (!d.mapped) return;
    std::string dir = join_host_path(d.root, d.cwd);
    // Skips the chdir when the process is already there; an empty followed string after a failure
    // makes the next call try again.
    if (dir == t.followed) return;
    // When the directory is gone or closed to us, relative host names keep the old one.
    t.followed = chdir(dir.c_str()) == 0 ? dir : std::string();
}

void note_space_used(char letter, uint64_t bytes) {
    Drive* d = mapped_drive(letter);
    if (!d || d->free_bytes < 0) return;
    // Rounds up to whole clusters and never goes below 0: with 4096-byte clusters, 1 byte takes
    // 4096 and 5000 bytes take 8192. Unknown (-1) stays unknown.
    const uint64_t clusters = (bytes + uint64_t(d->cluster) - 1) / uint64_t(d->cluster);
    d->free_bytes = std::max<int64_t>(0, d->free_bytes - int64_t(clusters) * d->cluster);
}

// Rebuilds the table from this mapping, or from HALCYON_DRIVES when it is null.
void dos_reset(const char* mapping) {
    initialise(mapping);
}

// Writes the form that apply_mapping reads, so the result fed back rebuilds the same letters.
// Removed defaults come out as "C=", which unmaps them again.
std::string dos_drive_mapping() {
    DriveTable& t = drive_table();
    std::string out;
    for (int i = 0; i < 26; ++i) {
        const Drive& d = t.drives[i];
        if (!d.mapped) continue;
        if (!out.empty()) out += ';';
        out += char('A' + i);
        out += '=';
        out += d.root;
        if (d.read_only) out += ":ro";
    }
    for (char letter : t.removed) {
        if (!out.empty()) out += ';';
        out += letter;
        out += '=';
    }
    return out;
}

bool dos_drive_mapped(char letter) {
    return mapped_drive(letter) != nullptr;
}

bool dos_drive_read_only(char letter) {
    Drive* d = mapped_drive(letter);
    return d && d->read_only;
}

}  // namespace platform
