/*
 * Long-name services over the directory cache. Making, deleting and renaming go straight to the
 * DOS calls. lfn_find_names returns the first listing entry that matches a pattern by long or
 * short name, writing the long name and, when it differs ignoring case, the 8.3 alias. Search
 * handles come from one ring of 64 slots shared by all searches, and lfn_find_close frees a slot.
 * lfn_probe always reports long names as supported.
 */
#include "platform/lfn.h"

#include <array>
#include <cstring>

#include "platform/dir_cache.h"
#include "platform/dos.h"
#include "platform/dos_names.h"
#include "platform/dos_paths.h"

namespace platform {

namespace {

// The system closes every name search at once and never asks for a next match, so a
// handle only has to be valid until it is closed.
std::array<bool, 64> open_handles{};
// Where the next search for a free slot begins, so handles rotate instead of reusing the lowest
// free one.
size_t next_handle = 0;

int take_handle() {
    for (size_t i = 0; i < open_handles.size(); ++i) {
        size_t h = (next_handle + i) % open_handles.size();
        if (!open_handles[h]) {
            open_handles[h] = true;
            next_handle = h + 1;
            return int(h);
        }
    }
    // Searches left open are reclaimed rather than refusing new ones.
    size_t h = next_handle++ % open_handles.size();
    return int(h);
}

void give(const std::string& long_name, const std::string& short_name, char* long_out,
          char* short_out) {
    // The alias is left empty when the names match ignoring case: a long name "Readme.txt" with
    // short "README.TXT" gets no alias.
    std::string alias =
        ascii_equal_ignoring_case(long_name, short_name) ? std::string() : short_name;
    // The copies stop at 259 and 13 characters plus the terminator, which fit the 260- and 14-byte
    // buffers the caller must supply.
    size_t n = std::min<size_t>(long_name.size(), 259);
    std::memcpy(long_out, long_name.data(), n);
    long_out[n] = 0;
    n = std::min<size_t>(alias.size(), 13);
    std::memcpy(short_out, alias.data(), n);
    short_out[n] = 0;
}

}  // namespace

int lfn_make_dir(const char* path) {
    return dos_make_dir(path);
}

int lfn_delete_file(const char* path) {
    return dos_delete(path);
}

int lfn_find_names(const char* pattern, char* long_out, char* short_out) {
    if (!long_out || !short_out) return -1;
    DosPath dir;
    std::string last;
    if (!resolve_directory_of(pattern, dir, last) || last.empty()) return -1;
    std::shared_ptr<Listing> listing = get_listing(dir.host);
    if (!listing) return -1;
    if (!has_wildcards(last)) {
        // "." and ".." are answered from the name alone, only below the root, and with no alias.
        if (last == "." || last == "..") {
            if (dir.parts.empty()) return -1;
            give(last, "", long_out, short_out);
            return take_handle();
        }
        const Entry* e = find_entry(*listing, last);
        if (!e) return -1;
        give(e->name, e->short_name, long_out, short_out);
        return take_handle();
    }
    // A wildcard pattern that matches "." is answered with "." before any entry, again only below
    // the root.
    if (!dir.parts.empty() && match_long_pattern(last, ".")) {
        give(".", "", long_out, short_out);
        return take_handle();
    }
    for (const Entry& e : listing->entries) {
        // Entries without an alias are never returned by a wildcard search.
        if (e.short_name.empty()) continue;
        if (match_long_pattern(last, e.name) || match_short_pattern(last, e.short_name)) {
            give(e.name, e.short_name, long_out, short_out);
            return take_handle();
        }
    }
    return -1;
}

int lfn_find_close(int handle) {
    // An out-of-range or already closed handle gives -1, so closing twice fails the second time.
    if (handle < 0 || size_t(handle) >= open_handles.size() || !open_handles[handle]) return -1;
    open_handles[handle] = false;
    return 0;
}

int lfn_rename(const char* old_name, const char* new_name) {
    return dos_rename(old_name, new_name);
}

int lfn_probe() {
    return 0;
}

}  // namespace platform
