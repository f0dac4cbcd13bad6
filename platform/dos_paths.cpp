/*
 * Turns DOS paths (drive letter, backslashes, current directory) and host paths (leading '/') into
 * DosPath records. A record holds the host path, the drive and its DOS parts, the parent's host
 * path, whether the entry exists and whether its drive is read-only. split_path breaks the text
 * apart, walk matches each component against directory listings and takes the host's spelling, and
 * resolve assembles the record. The other functions build on resolve: they find a search
 * directory, place a name given in exact host spelling, and convert between DOS and host path
 * text.
 */
#include "platform/dos_paths.h"

#include <sys/stat.h>

#include <string_view>

#include "platform/dir_cache.h"
#include "platform/dos.h"
#include "platform/dos_names.h"
#include "platform/drive_map.h"

namespace platform {

namespace {

struct SplitPath {
    bool host = false;
    char drive = 0;
    bool absolute = false;
    std::vector<std::string> parts;
};

// Example: "C:foo\bar" gives drive C, relative, with parts foo and bar, and "\x" is absolute on
// the current drive. "/usr/x" is a host path split on '/' alone, so a backslash there stays inside
// a name. Repeated separators give no empty parts.
bool split_path(const char* text, SplitPath& out) {
    if (!text || !*text) return false;
    std::string_view rest(text);
    const char* separators = "\\/";
    if (rest[0] == '/') {
        out.host = true;
        out.absolute = true;
        separators = "/";
    } else if (rest.size() >= 2 && rest[1] == ':') {
        char letter = rest[0];
        if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
        if (letter < 'A' || letter > 'Z') return false;
        out.drive = letter;
        rest.remove_prefix(2);
    } else {
        out.drive = drive_table().current;
    }
    if (!out.host && !rest.empty() && (rest[0] == '\\' || rest[0] == '/')) out.absolute = true;
    size_t start = 0;
    while (start <= rest.size()) {
        size_t end = rest.find_first_of(separators, start);
        if (end == std::string_view::npos) end = rest.size();
        if (end > start) out.parts.emplace_back(rest.substr(start, end - start));
        start = end + 1;
    }
    return true;
}

// Walks the components from `root`; the last may be missing (a new name).
// `dir` comes back as the host path of `parts`.
bool walk(const std::string& root, std::vector<std::string>& parts,
          const std::vector<std::string>& components, bool last_may_be_new, bool& exists,
          std::string& dir) {
    exists = true;
    dir = join_host_path(root, parts);
    auto go_into = [&](const std::string& name) {
        parts.push_back(name);
        if (dir.back() != '/') dir += '/';
        dir += name;
    };
    for (size_t i = 0; i < components.size(); ++i) {
        const std::string& c = components[i];
        if (c == ".") continue;
        // ".." at the root leaves parts empty, so a path never climbs above root.
        if (c == "..") {
            if (!parts.empty()) parts.pop_back();
            dir = join_host_path(root, parts);
            continue;
        }
        bool last = i + 1 == components.size();
        // A directory passed through is taken as last read when it holds the name; the next
        // level is looked at anyway, so a vanished one still fails there.
        std::shared_ptr<Listing> listing = last ? nullptr : kept_listing(dir);
        const Entry* e = listing ? find_entry(*listing, c) : nullptr;
        if (!e) {
            listing = get_listing(dir);
            e = listing ? find_entry(*listing, c) : nullptr;
        }
        if (e) {
            // The entry's own name goes into parts and dir, so the host spelling replaces the
            // typed case.
            go_into(e->name);
            continue;
        }
        struct stat st {};
        std::string direct = dir + (parts.empty() && root == "/" ? "" : "/") + c;
        if (!listing && lstat(direct.c_str(), &st) == 0) {
            // A directory we may pass through but not read: the name must be exact.
            go_into(c);
            continue;
        }
        // A missing component fails unless it is the last and the caller allows a new name, in
        // which case exists turns false.
        if (!last || !last_may_be_new) return false;
        go_into(c);
        exists = false;
    }
    return true;
}

bool resolve(const char* path, DosPath& out, bool last_may_be_new) {
    SplitPath split;
    if (!split_path(path, split)) return false;
    out = DosPath{};
    if (split.host) {
        std::string normal = normal_host_path(path);
        struct stat st {};
        std::vector<std::string> parts;
        // An existing host path keeps its own components without any walk.
        if (lstat(normal.c_str(), &st) == 0) {
            std::string_view rest(normal);
            size_t start = 1;
            while (start < rest.size()) {
                size_t end = rest.find('/', start);
                if (end == std::string_view::npos) end = rest.size();
                parts.emplace_back(rest.substr(start, end - start));
                start = end + 1;
            }
            out.exists = true;
        } else {
            // Folding ".." first keeps the walk lexical, as for DOS paths.
            std::vector<std::string> components;
            std::string_view rest(normal);
            size_t start = 1;
            while (start < rest.size()) {
                size_t end = rest.find('/', start);
                if (end == std::string_view::npos) end = rest.size();
                components.emplace_back(rest.substr(start, end - start));
                start = end + 1;
            }
            std::string walked;
            if (!walk("/", parts, components, last_may_be_new, out.exists, walked)) return false;
        }
        out.host = join_host_path("/", parts);
        char letter = 0;
        // A host path under a mapped drive's root is reported with that drive letter and its DOS
        // parts.
        if (drive_of_host_path(out.host, letter, out.parts)) {
            out.drive = letter;
            out.read_only = mapped_drive(letter)->read_only;
        } else {
            out.parts = parts;
        }
        std::vector<std::string> up(parts.begin(), parts.end() - (parts.empty() ? 0 : 1));
        out.parent = join_host_path("/", up);
        return true;
    }
    Drive* d = mapped_drive(split.drive);
    if (!d) return false;
    out.drive = split.drive;
    out.read_only = d->read_only;
    // A relative path starts from the drive's current directory.
    if (!split.absolute) out.parts = d->cwd;
    if (!walk(d->root, out.parts, split.parts, last_may_be_new, out.exists, out.host)) return false;
    // At the drive root or one level below it, the parent is the drive root itself.
    if (out.parts.size() <= 1) {
        out.parent = join_host_path(d->root, {});
    } else {
        // The host path less its last part and the separator before it.
        out.parent = out.host.substr(0, out.host.size() - out.parts.back().size() - 1);
    }
    return true;
}

}  // namespace

bool resolve_path(const char* path, DosPath& out) {
    return resolve(path, out, true);
}

// Splits off the last part as a pattern and resolves the rest, which must exist. "C:*.TXT" gives
// "C:" and "*.TXT", "DIR\*.*" gives "DIR\" and "*.*", and "*.*" alone searches ".".
bool resolve_directory_of(const char* path, DosPath& dir, std::string& last) {
    if (!path || !*path) return false;
    std::string text(path);
    bool host = text[0] == '/';
    size_t cut = text.find_last_of(host ? "/" : "\\/");
    std::string head;
    if (cut == std::string::npos) {
        if (!host && text.size() >= 2 && text[1] == ':') {
            head = text.substr(0, 2);
            last = text.substr(2);
        } else {
            head = ".";
            last = text;
        }
    } else {
        head = text.substr(0, cut + 1);
        last = text.substr(cut + 1);
    }
    if (!resolve(head.c_str(), dir, false)) return false;
    return dir.exists;
}

bool resolve_exact(const char* dir, const std::string& host_name, DosPath& out) {
    // host_name must be one plain component: an empty name, ".", "..", and any name holding '/' or
    // NUL are refused.
    if (host_name.empty() || host_name == "." || host_name == ".." ||
        host_name.find('/') != std::string::npos || host_name.find('\0') != std::string::npos)
        return false;
    DosPath d;
    if (!resolve_path(dir, d) || !d.exists) return false;
    out = d;
    out.parent = d.host;
    out.parts.push_back(host_name);
    // The name is appended as given, without the walk's lookup that takes a listed entry's
    // spelling.
    out.host = d.host + (d.host == "/" ? "" : "/") + host_name;
    // A trusted listing that holds no entry of the name in any case answers alone. Otherwise
    // the file system decides: where it ignores case itself, the other case is the same entry.
    if (std::shared_ptr<Listing> known = lookup_listing(d.host)) {
        const Entry* e = find_host_entry(*known, host_name);
        if (!e || (e->name == host_name && !e->gone)) {
            out.exists = e != nullptr;
            return true;
        }
    }
    struct stat st {};
    out.exists = lstat(out.host.c_str(), &st) == 0;
    return true;
}

bool dos_exact_path(const char* dir, const std::string& host_name, std::string& out) {
    DosPath p;
    if (!resolve_exact(dir, host_name, p) || !p.exists) return false;
    if (dir[0] == '/') {
        // A host path takes an existing name exactly.
        out = p.host;
        return true;
    }
    std::shared_ptr<Listing> listing = get_listing(p.parent);
    const Entry* e = listing ? find_exact_entry(*listing, host_name) : nullptr;
    // Its 8.3 name is unique in the directory and found before any other reading of the name.
    if (!e || e->short_name.empty()) return false;
    out = dir;
    // A separator is added unless dir already ends in one or in a drive colon, so "C:" gives
    // "C:NAME" and "C:\DIR" gives "C:\DIR\NAME".
    if (out.back() != '\\' && out.back() != '/' && out.back() != ':') out += '\\';
    out += e->short_name;
    return true;
}

// The name is looked up with find_host_entry, and the host spelling of the entry found is
// returned.
bool dos_host_name_in(const char* dir, const std::string& name, std::string& host_name) {
    DosPath d;
    if (!resolve_path(dir, d) || !d.exists) return false;
    std::shared_ptr<Listing> listing = get_listing(d.host);
    const Entry* e = listing ? find_host_entry(*listing, name) : nullptr;
    if (!e) return false;
    host_name = e->name;
    return true;
}

std::string short_name_in(const std::string& dir, const std::string& host_name) {
    std::shared_ptr<Listing> listing = get_listing(dir);
    const Entry* e = listing ? find_exact_entry(*listing, host_name) : nullptr;
    // Empty when the directory can't be read or has no entry found for that exact host name.
    return e ? e->short_name : std::string();
}

std::string dos_form_of_parts(char drive, const std::vector<std::string>& parts) {
    Drive* d = mapped_drive(drive);
    std::string out;
    std::vector<std::string> walked;
    for (const std::string& part : parts) {
        // Each part's 8.3 name comes from its parent's listing; a part without one falls back to
        // its upper case when valid, else to the host name unchanged.
        std::string name = d ? short_name_in(join_host_path(d->root, walked), part) : "";
        if (name.empty()) name = is_valid_short_name(part) ? ascii_upper(part) : part;
        if (!out.empty()) out += '\\';
        out += name;
        walked.push_back(part);
    }
    return out;
}

// No existence check: a path whose last part is new still gives its host path.
bool host_path_from_dos(const std::string& dos_path, std::string& out) {
    DosPath p;
    if (!resolve_path(dos_path.c_str(), p)) return false;
    out = p.host;
    return true;
}

// Only host paths under a mapped drive convert, and the result is always absolute, like
// "C:\DIR\FILE.TXT".
bool dos_path_from_host(const std::string& host_path, std::string& out) {
    char letter = 0;
    std::vector<std::string> parts;
    if (!drive_of_host_path(normal_host_path(host_path), letter, parts)) return false;
    out = std::string(1, letter) + ":\\" + dos_form_of_parts(letter, parts);
    return true;
}

}  // namespace platform
