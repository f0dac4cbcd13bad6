/*
 * Runs DOS find-first/find-next searches over cached directory listings, or answers a volume-label
 * query from the drive root. find_first resolves the pattern's directory, takes its listing and
 * claims a slot in a fixed table of searches. next_match gives "." and ".." below a drive root,
 * then each entry whose 8.3 name fits the pattern and attribute mask, saving its position for
 * later calls. Callers hold only a handle joining slot and generation, so a handle to a closed or
 * reused slot is refused.
 */
#include <sys/xattr.h>

#include <algorithm>
#include <cstring>

#include "platform/dir_cache.h"
#include "platform/dos.h"
#include "platform/dos_names.h"
#include "platform/dos_paths.h"
#include "platform/drive_map.h"
#include "platform/utf8.h"

namespace platform {

namespace {

constexpr size_t kMaxSearches = 256;
constexpr uint8_t kFilteredBits = ATTR_HIDDEN | ATTR_SYSTEM | ATTR_DIRECTORY;

struct Search {
    bool used = false;
    // Counts 1..0x7FFF so it fits the low 15 bits of a handle; each reuse of the slot changes it,
    // so older handles stop matching.
    uint16_t generation = 0;
    // use_clock at the last touch; when no slot is free, the smallest value marks the one taken
    // back.
    uint64_t last_used = 0;
    std::shared_ptr<Listing> listing;
    int dots = 0;         // "." and ".." still to give
    size_t position = 0;  // next entry of the listing
    ShortPattern pattern;
    bool exact = false;  // no wildcards: one name looked up
    const Entry* target = nullptr;
    uint8_t mask = 0;
    bool names_only = false;  // attributes from the names and kinds alone; no details taken
    std::string last_long_name;
};

std::vector<Search> searches(kMaxSearches);
uint64_t use_clock = 0;

int open_search() {
    size_t chosen = 0;
    for (size_t i = 0; i < searches.size(); ++i) {
        if (!searches[i].used) {
            chosen = i;
            break;
        }
        // Searches that were never closed are taken back oldest first.
        if (searches[i].last_used < searches[chosen].last_used) chosen = i;
    }
    Search& s = searches[chosen];
    // Example: a slot last at 0x7FFF gets 0x8000 & 0x7FFF = 0, which the next line turns into 1,
    // so a live slot's generation is never 0.
    uint16_t generation = uint16_t((s.generation + 1) & 0x7FFF);
    s = Search{};
    s.used = true;
    s.generation = generation ? generation : 1;
    s.last_used = ++use_clock;
    return int(chosen);
}

int handle_of(int slot) {
    // Slot in the high part, generation in the low 15 bits: slot 3 with generation 5 gives 3 *
    // 0x8000 + 5 = 98309.
    return slot * 0x8000 + searches[slot].generation;
}

Search* search_of(int handle) {
    if (handle < 0) return nullptr;
    size_t slot = size_t(handle) / 0x8000;
    if (slot >= searches.size()) return nullptr;
    Search& s = searches[slot];
    // A handle from before the slot was closed or reused fails here; a lookup that succeeds counts
    // as use for the oldest-first reclaim.
    if (!s.used || s.generation != (handle & 0x7FFF)) return nullptr;
    s.last_used = ++use_clock;
    return &s;
}

void close_search(Search& s) {
    s.used = false;
    s.listing.reset();
    s.target = nullptr;
}

bool fits_mask(uint8_t attributes, uint8_t mask) {
    // Only the hidden, system and directory bits can exclude: a hidden directory fails a mask of
    // ATTR_DIRECTORY alone, since ATTR_HIDDEN is left over, and passes once the mask also holds
    // ATTR_HIDDEN.
    return (attributes & kFilteredBits & ~mask) == 0;
}

void fill(FindData& out, uint8_t attributes, uint16_t date, uint16_t time, uint64_t size,
          const std::string& name) {
    out.attributes = attributes;
    out.date = date;
    out.time = time;
    out.size = size;
    std::memset(out.name, 0, sizeof out.name);
    std::memcpy(out.name, name.data(), std::min(name.size(), sizeof out.name - 1));
}

bool next_match(Search& s, FindData& out) {
    Listing& l = *s.listing;
    while (s.dots > 0) {
        // dots counts down from 2, so "." comes before ".."; each is given only when the mask asks
        // for directories and the pattern matches it.
        std::string dot = s.dots == 2 ? "." : "..";
        --s.dots;
        if ((s.mask & ATTR_DIRECTORY) && match_short_pattern(s.pattern, dot)) {
            fill(out, ATTR_DIRECTORY, l.date, l.time, 0, dot);
            s.last_long_name = dot;
            return true;
        }
    }
    while (s.position < l.entries.size()) {
        Entry& e = l.entries[s.position++];
        // An exact search starts at its target's index and looks at that one entry only.
        if (s.exact) s.position = l.entries.size();
        if (e.removed || e.short_name.empty()) continue;
        // names_only is set only when the mask holds every filtered bit, so fits_mask would pass
        // anyway; entries marked gone are still listed by name in that mode.
        if (!s.names_only && (e.gone || !fits_mask(e.attributes, s.mask))) continue;
        if (s.exact ? &e != s.target : !match_short_pattern(s.pattern, e.short_name)) continue;
        if (s.names_only) {
            fill(out, kind_attributes(l, e), 0, 0, 0, e.short_name);
        } else {
            fill(out, e.attributes, e.date, e.time, e.size, e.short_name);
        }
        s.last_long_name = e.name;
        return true;
    }
    return false;
}

// The label of a drive in the 8.3 form a directory entry gives it (DISK1234.56).
bool volume_label_entry(const DosPath& dir, FindData& out) {
    Drive* d = dir.drive ? mapped_drive(dir.drive) : nullptr;
    if (!d) return false;
    char buffer[64];
    ssize_t n = getxattr(d->root.c_str(), "user.dos.volume_label", buffer, sizeof buffer - 1);
    if (n <= 0) return false;
    std::string label(buffer, size_t(n));
    while (!label.empty() && (label.back() == '\0' || label.back() == '\n' || label.back() == ' '))
        label.pop_back();
    if (label.empty()) return false;
    // Cut by whole characters, so a UTF-8 label never ends in half a letter.
    if (label.find('.') == std::string::npos) {
        // A label without a dot is read as 8.3 text: cut to 11 bytes, then split after 8, so
        // "BACKUPDRIVE" becomes "BACKUPDR.IVE" and a label of 8 bytes or fewer gets no dot.
        label.resize(utf8_fit_bytes(label, 11));
        size_t base = utf8_fit_bytes(label, 8);
        if (label.size() > base) label = label.substr(0, base) + "." + label.substr(base);
    } else {
        label.resize(utf8_fit_bytes(label, sizeof out.name - 1));
    }
    std::shared_ptr<Listing> root = get_listing(d->root);
    fill(out, ATTR_VOLUME, root ? root->date : 0, root ? root->time : 0, 0, label);
    return true;
}

}  // namespace

namespace {

int find_first(const char* pattern, uint8_t attribute_mask, bool names_only, FindData& found) {
    found.search = -1;
    DosPath dir;
    std::string last;
    if (!resolve_directory_of(pattern, dir, last)) return -1;
    // Read-only, archive and link bits don't choose a kind, so a mask like ATTR_VOLUME |
    // ATTR_ARCHIVE still asks for the label.
    uint8_t kind = attribute_mask & ~(ATTR_READONLY | ATTR_ARCHIVE | ATTR_LINK);
    // A label is a single answer: no search slot is opened and found.search stays -1.
    if (kind == ATTR_VOLUME) return volume_label_entry(dir, found) ? 0 : -1;
    if (last.empty()) return -1;
    std::shared_ptr<Listing> listing = get_listing(dir.host);
    if (!listing) return -1;
    // Without every filtered kind asked for, the stored attributes decide what is listed.
    names_only = names_only && (attribute_mask & kFilteredBits) == kFilteredBits;
    if (!names_only) ensure_details(*listing);
    int slot = open_search();
    Search& s = searches[slot];
    s.listing = listing;
    s.names_only = names_only;
    s.pattern = prepare_short_pattern(last);
    s.mask = attribute_mask;
    s.dots = dir.parts.empty() ? 0 : 2;
    // A name without wildcards is looked up directly; "." and ".." stay pattern searches so the
    // dot entries can answer them.
    if (!has_wildcards(last) && last != "." && last != "..") {
        s.exact = true;
        s.dots = 0;
        s.target = find_entry(*listing, last);
        if (!s.target) {
            close_search(s);
            return -1;
        }
        s.position = size_t(s.target - listing->entries.data());
    }
    if (!next_match(s, found)) {
        close_search(s);
        return -1;
    }
    found.search = handle_of(slot);
    return 0;
}

}  // namespace

int dos_find_first(const char* pattern, uint8_t attribute_mask, FindData& found) {
    return find_first(pattern, attribute_mask, false, found);
}

int dos_find_first_names(const char* pattern, uint8_t attribute_mask, FindData& found) {
    return find_first(pattern, attribute_mask, true, found);
}

void dos_release_directory(const char* path) {
    DosPath dir;
    if (resolve_path(path, dir) && dir.exists) release_listing(dir.host);
}

// At the end the search is closed and found.search set to -1, so further calls fail at once.
int dos_find_next(FindData& found) {
    Search* s = search_of(found.search);
    if (!s) return -1;
    if (next_match(*s, found)) return 0;
    close_search(*s);
    found.search = -1;
    return -1;
}

void dos_find_close(FindData& found) {
    if (Search* s = search_of(found.search)) close_search(*s);
    found.search = -1;
}

// Moves the search to the first entry whose host name sorts after host_name and continues as
// dos_find_next; the dot entries are not given again.
int dos_find_next_after(FindData& found, const std::string& host_name) {
    Search* s = search_of(found.search);
    if (!s) return -1;
    const std::vector<Entry>& entries = s->listing->entries;
    s->dots = 0;
    if (s->exact) {
        s->position =
            s->target->name > host_name ? size_t(s->target - entries.data()) : entries.size();
    } else {
        // A binary search: resuming costs the same however far into the listing it is.
        auto after =
            std::upper_bound(entries.begin(), entries.end(), host_name,
                             [](const std::string& name, const Entry& e) { return name < e.name; });
        s->position = size_t(after - entries.begin());
    }
    return dos_find_next(found);
}

bool dos_find_long_name(const FindData& found, std::string& out) {
    Search* s = search_of(found.search);
    if (!s) return false;
    out = s->last_long_name;
    return true;
}

}  // namespace platform
