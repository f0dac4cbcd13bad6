/*
 * Keeps host directory listings by path, each with its entries in host name byte order and the 8.3
 * names assigned to them. get_listing reuses a kept listing when the directory's device, inode and
 * modification time still match, or without asking the host at all inside a DirectoryTrust span
 * where it was already checked; otherwise it reads the directory again, carrying earlier short
 * names over so aliases stay stable. Entry details are taken lazily by ensure_details and expire
 * after a second or when the epoch advances. The layer's own additions and removals patch a
 * listing instead of rereading it, and least recently used listings are evicted past fixed limits.
 */
#include "platform/dir_cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <list>

#include "platform/dos.h"
#include "platform/dos_attributes.h"
#include "platform/dos_names.h"

namespace platform {

namespace {

// Past either limit the least recently used listings are evicted, though never the one just read.
constexpr size_t kMaxCachedEntries = 400000;
constexpr size_t kMaxCachedDirectories = 20000;
// Age in coarse monotonic milliseconds after which ensure_details takes details again.
constexpr int64_t kDetailsLifetimeMs = 1000;

using NameMap = std::unordered_map<std::string, std::string>;

// The iterator lets a hit move its directory to the front of the recency list in constant time.
struct Slot {
    std::shared_ptr<Listing> listing;
    std::list<std::string>::iterator recent;
};

struct Cache {
    std::unordered_map<std::string, Slot> slots;
    std::list<std::string> recent;  // most recently used first
    size_t total_entries = 0;
    // Names of evicted directories that took entries after their first reading: a fresh
    // assignment would not give the same aliases.
    std::unordered_map<std::string, NameMap> retained;
    // Listing details count only while their details_epoch equals this; raising it invalidates
    // them all at once.
    uint64_t epoch = 1;
    uint64_t reads = 0;
    uint64_t trust = 0;  // the open DirectoryTrust span; 0: none
    // Each outermost DirectoryTrust takes the next number, so no span number repeats.
    uint64_t last_trust = 0;
    // Only the outermost DirectoryTrust opens and closes a span.
    int trust_depth = 0;
};

Cache& cache() {
    static Cache c;
    return c;
}

int64_t monotonic_ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return int64_t(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

bool same_time(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// True when a is at or after b.
bool not_before(const timespec& a, const timespec& b) {
    return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec >= b.tv_nsec);
}

// The host name to short name pairs that assign_short_names takes as earlier names; entries
// without a short name are left out.
NameMap names_of(const Listing& listing) {
    NameMap out;
    out.reserve(listing.entries.size());
    for (const Entry& e : listing.entries)
        if (!e.short_name.empty()) out.emplace(e.name, e.short_name);
    return out;
}

struct ReadName {
    std::string name;
    uint8_t type;
    // Byte order, which the binary searches over entries rely on.
    bool operator<(const ReadName& other) const { return name < other.name; }
};

bool read_names(const std::string& dir, std::vector<ReadName>& names, Listing& out) {
    timespec started{};
    // Taken before reading, to judge below whether the directory changed during the read.
    clock_gettime(CLOCK_REALTIME_COARSE, &started);
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // The same descriptor is both stat'ed and read, so identity and names describe one directory.
    DIR* d = fstat(fd, &st) == 0 ? fdopendir(fd) : nullptr;
    if (!d) {
        // close could overwrite errno, and callers of get_listing read it to learn why.
        int saved = errno;
        close(fd);
        errno = saved;
        return false;
    }
    // readdir returns null both at the end and on error; clearing errno first tells them apart.
    errno = 0;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.' &&
            (e->d_name[1] == 0 || (e->d_name[1] == '.' && e->d_name[2] == 0)))
            continue;
        names.push_back(ReadName{e->d_name, e->d_type});
    }
    int failure = errno;
    closedir(d);
    if (failure) {
        errno = failure;
        return false;
    }
    out.device = st.st_dev;
    out.inode = st.st_ino;
    out.modified = st.st_mtim;
    // A change in the same clock tick as the reading could carry the same time stamp.
    timespec future = started;
    future.tv_sec += 2;
    // Racy when the directory's time lies in [started, started + 2 s): with started 100.5 s, an
    // mtime of 101.2 s is racy and the listing is read again next time.
    out.racy = not_before(st.st_mtim, started) && !not_before(st.st_mtim, future);
    dos_date_time(st.st_mtim.tv_sec, out.date, out.time);
    return true;
}

// The previous listing, or retained names of an evicted directory, give the earlier short names so
// existing aliases stay the same.
std::shared_ptr<Listing> read_listing(const std::string& dir, const Listing* previous) {
    auto listing = std::make_shared<Listing>();
    listing->path = dir;
    std::vector<ReadName> read;
    ++cache().reads;
    if (!read_names(dir, read, *listing)) return nullptr;
    std::sort(read.begin(), read.end());
    std::vector<std::string> names;
    names.reserve(read.size());
    for (ReadName& r : read) names.push_back(std::move(r.name));

    Cache& c = cache();
    NameMap earlier;
    if (previous) {
        earlier = names_of(*previous);
        listing->grew = previous->grew;
    } else if (auto kept = c.retained.find(dir); kept != c.retained.end()) {
        earlier = std::move(kept->second);
        c.retained.erase(kept);
        // Retained names exist only for listings that grew, so this one counts as grown and is
        // retained again when evicted.
        listing->grew = true;
    }
    std::vector<std::string> shorts = assign_short_names(names, earlier);
    listing->entries.resize(names.size());
    listing->by_short.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        Entry& e = listing->entries[i];
        // A name absent from the earlier set means the directory took entries after its first
        // reading.
        if (!earlier.empty() && !earlier.count(names[i])) listing->grew = true;
        e.name = std::move(names[i]);
        e.type = read[i].type;
        e.short_name = std::move(shorts[i]);
        if (!e.short_name.empty()) listing->by_short.emplace(e.short_name, uint32_t(i));
    }
    return listing;
}

// Keeps total_entries and the recency list in step with slots, saving the names first when the
// listing grew.
void evict(std::unordered_map<std::string, Slot>::iterator it) {
    Cache& c = cache();
    if (it->second.listing->grew) c.retained[it->first] = names_of(*it->second.listing);
    c.total_entries -= it->second.listing->entries.size();
    c.recent.erase(it->second.recent);
    c.slots.erase(it);
}

void evict_if_full(const std::string& keep) {
    Cache& c = cache();
    while ((c.total_entries > kMaxCachedEntries || c.slots.size() > kMaxCachedDirectories) &&
           c.recent.size() > 1) {
        // The listing just read stays even when the limits are still exceeded.
        if (c.recent.back() == keep) break;
        evict(c.slots.find(c.recent.back()));
    }
}

// A failed lstat marks the entry gone. xattrs turns false at the first unsupported answer, so the
// rest of the pass skips the extended attribute read.
void take_details(int dir_fd, const std::string& dir, Entry& e, bool& xattrs) {
    struct stat own {
    }, target{};
    if (fstatat(dir_fd, e.name.c_str(), &own, AT_SYMLINK_NOFOLLOW) != 0) {
        e.gone = true;
        return;
    }
    e.gone = false;
    bool is_link = S_ISLNK(own.st_mode);
    bool resolved = !is_link || fstatat(dir_fd, e.name.c_str(), &target, 0) == 0;
    if (!is_link) target = own;
    int stored = -1;
    if (!is_link && xattrs) {
        std::string path = dir + (dir.back() == '/' ? "" : "/") + e.name;
        errno = 0;
        stored = read_stored_attributes(path);
        if (stored < 0 && (errno == ENOTSUP || errno == ENOSYS)) xattrs = false;
    }
    e.attributes = entry_attributes(e.name, target, is_link, resolved, stored);
    // Only regular files and links to them have a size; directories, special files and dangling
    // links give 0.
    e.size = (resolved && S_ISREG(target.st_mode)) ? uint64_t(target.st_size) : 0;
    // A dangling link takes its own time, since it has no target.
    dos_date_time(resolved ? target.st_mtim.tv_sec : own.st_mtim.tv_sec, e.date, e.time);
}

}  // namespace

std::shared_ptr<Listing> get_listing(const std::string& dir) {
    Cache& c = cache();
    auto it = c.slots.find(dir);
    if (it != c.slots.end()) {
        Listing& known = *it->second.listing;
        // Checked in this same span: returned without asking the host anything.
        if (!known.racy && c.trust && known.trusted_in == c.trust) {
            c.recent.splice(c.recent.begin(), c.recent, it->second.recent);
            return it->second.listing;
        }
        struct stat st {};
        // On failure errno tells why, and the kept listing stays in its slot.
        if (stat(dir.c_str(), &st) != 0) return nullptr;
        // Same device, inode and time: the kept listing still holds and is marked checked in this
        // span.
        if (!known.racy && st.st_dev == known.device && st.st_ino == known.inode &&
            same_time(st.st_mtim, known.modified)) {
            known.trusted_in = c.trust;
            c.recent.splice(c.recent.begin(), c.recent, it->second.recent);
            return it->second.listing;
        }
    }
    std::shared_ptr<Listing> fresh =
        read_listing(dir, it != c.slots.end() ? it->second.listing.get() : nullptr);
    if (!fresh) return nullptr;
    fresh->trusted_in = c.trust;
    if (it != c.slots.end()) {
        // The old count leaves the total before the new one is added, keeping total_entries the
        // sum over all slots.
        c.total_entries -= it->second.listing->entries.size();
        it->second.listing = fresh;
        c.recent.splice(c.recent.begin(), c.recent, it->second.recent);
    } else {
        c.recent.push_front(dir);
        c.slots.emplace(dir, Slot{fresh, c.recent.begin()});
    }
    c.total_entries += fresh->entries.size();
    evict_if_full(dir);
    return fresh;
}

std::shared_ptr<Listing> kept_listing(const std::string& dir) {
    Cache& c = cache();
    auto it = c.slots.find(dir);
    if (it == c.slots.end() || it->second.listing->racy) return nullptr;
    return it->second.listing;
}

std::shared_ptr<Listing> trusted_listing(const std::string& dir) {
    Cache& c = cache();
    if (!c.trust) return nullptr;
    auto it = c.slots.find(dir);
    if (it == c.slots.end()) return nullptr;
    const Listing& known = *it->second.listing;
    return !known.racy && known.trusted_in == c.trust ? it->second.listing : nullptr;
}

// Without a trust span, nullptr, so the caller asks the host about the single name.
std::shared_ptr<Listing> lookup_listing(const std::string& dir) {
    return cache().trust ? get_listing(dir) : nullptr;
}

const Entry* trusted_details(const std::string& dir, std::string_view host_name) {
    std::shared_ptr<Listing> known = trusted_listing(dir);
    // Details count only when taken in this epoch and within the open span, not merely in a
    // listing checked now.
    if (!known || !known->has_details || known->details_epoch != cache().epoch ||
        known->details_trusted_in != cache().trust)
        return nullptr;
    const Entry* e = find_exact_entry(*known, host_name);
    return e && !e->gone ? e : nullptr;
}

const Entry* find_exact_entry(const Listing& listing, std::string_view host_name) {
    auto it = std::lower_bound(
        listing.entries.begin(), listing.entries.end(), host_name,
        [](const Entry& e, std::string_view name) { return std::string_view(e.name) < name; });
    // Removed entries count as absent.
    return (it != listing.entries.end() && it->name == host_name && !it->removed) ? &*it : nullptr;
}

const Entry* find_entry(const Listing& listing, std::string_view name) {
    // An 8.3 name has at most 12 characters (8, a dot, 3), so longer names are only tried as host
    // names.
    if (name.size() <= 12) {
        auto it = listing.by_short.find(ascii_upper(name));
        if (it != listing.by_short.end() && !listing.entries[it->second].removed)
            return &listing.entries[it->second];
    }
    return find_host_entry(listing, name);
}

const Entry* find_host_entry(const Listing& listing, std::string_view name) {
    if (const Entry* e = find_exact_entry(listing, name)) return e;
    // Built once per listing; emplace keeps the first index, so README and readme both map to
    // README, which sorts first.
    if (!listing.has_upper_index) {
        listing.by_upper.reserve(listing.entries.size());
        for (size_t i = 0; i < listing.entries.size(); ++i)
            listing.by_upper.emplace(ascii_upper(listing.entries[i].name), uint32_t(i));
        listing.has_upper_index = true;
    }
    auto it = listing.by_upper.find(ascii_upper(name));
    if (it == listing.by_upper.end() || listing.entries[it->second].removed) return nullptr;
    return &listing.entries[it->second];
}

void ensure_details(Listing& listing) {
    Cache& c = cache();
    int64_t now = monotonic_ms();
    // Reused only when from this epoch and younger than a second.
    if (listing.has_details && listing.details_epoch == c.epoch &&
        now - listing.details_taken < kDetailsLifetimeMs)
        return;
    // If the directory cannot be opened, every entry is marked gone.
    int fd = open(listing.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool xattrs = true;
    for (Entry& e : listing.entries) {
        if (fd >= 0) {
            take_details(fd, listing.path, e, xattrs);
        } else {
            e.gone = true;
        }
    }
    if (fd >= 0) {
        struct stat st {};
        if (fstat(fd, &st) == 0) dos_date_time(st.st_mtim.tv_sec, listing.date, listing.time);
        close(fd);
    }
    listing.has_details = true;
    listing.details_taken = now;
    listing.details_epoch = c.epoch;
    listing.details_trusted_in = c.trust;
}

uint8_t kind_attributes(const Listing& listing, Entry& entry) {
    uint8_t a = (!entry.name.empty() && entry.name[0] == '.') ? ATTR_HIDDEN : 0;
    // Other kinds are decided by d_type alone; only unknown kinds and links cost host calls.
    if (entry.type == DT_UNKNOWN || entry.type == DT_LNK) {
        std::string path = listing.path + (listing.path.back() == '/' ? "" : "/") + entry.name;
        struct stat st {};
        if (entry.type == DT_UNKNOWN) {
            if (lstat(path.c_str(), &st) != 0) return a;
            // Only a file system that leaves kinds out of its listing gets here: keep the answer.
            if (S_ISLNK(st.st_mode)) {
                entry.type = DT_LNK;
            } else {
                // Every kind other than a link or directory counts as a regular file here.
                entry.type = S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
            }
        }
        if (entry.type == DT_LNK) {
            // A link shows what it leads to, as it does now.
            bool to_dir = stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
            return a | ATTR_LINK | (to_dir ? ATTR_DIRECTORY : ATTR_ARCHIVE);
        }
    }
    return a | (entry.type == DT_DIR ? ATTR_DIRECTORY : 0);
}

void release_listing(const std::string& dir) {
    Cache& c = cache();
    auto it = c.slots.find(dir);
    if (it != c.slots.end()) evict(it);
}

void refresh_entry(const std::string& dir, const std::string& name) {
    Cache& c = cache();
    auto it = c.slots.find(dir);
    // A listing without details will take them all in ensure_details, so nothing is done here.
    if (it == c.slots.end() || !it->second.listing->has_details) return;
    Listing& listing = *it->second.listing;
    auto found = std::lower_bound(listing.entries.begin(), listing.entries.end(), name,
                                  [](const Entry& e, const std::string& n) { return e.name < n; });
    if (found == listing.entries.end() || found->name != name) return;
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        found->gone = true;
        return;
    }
    // A single entry: the extended attribute is always tried.
    bool xattrs = true;
    take_details(fd, dir, *found, xattrs);
    close(fd);
}

void forget_listing(const std::string& dir) {
    Cache& c = cache();
    auto it = c.slots.find(dir);
    // Being racy makes the next get_listing read it again, passing this listing so short names
    // carry over.
    if (it != c.slots.end()) it->second.listing->racy = true;
}

timespec directory_modified(const std::string& dir) {
    // The layer's own change keeps the time it was seen with: the first check after the span
    // finds the directory changed and reads it again.
    if (std::shared_ptr<Listing> known = trusted_listing(dir)) return known->modified;
    struct stat st {};
    return stat(dir.c_str(), &st) == 0 ? st.st_mtim : timespec{};
}

namespace {

// Whether the layer's own change is the only one since the listing was read.
Listing* listing_changed_only_by_us(const std::string& dir, const timespec& before, timespec& now) {
    // Only a kept listing can be patched; otherwise the next get_listing reads the directory
    // anyway.
    Cache& c = cache();
    auto it = c.slots.find(dir);
    if (it == c.slots.end()) return nullptr;
    Listing& listing = *it->second.listing;
    // This time becomes the listing's modified time once the change is applied.
    now = directory_modified(dir);
    // A listing read in the same clock tick as a change stays trusted through the layer's own
    // changes; otherwise a directory being filled would be read again for every new entry.
    if (!same_time(before, listing.modified) || now.tv_sec == 0) {
        listing.racy = true;
        return nullptr;
    }
    listing.racy = false;
    return &listing;
}

// A short name held only by a removed entry can be given again.
bool short_name_free(const Listing& listing, const std::string& name) {
    auto it = listing.by_short.find(name);
    return it == listing.by_short.end() || listing.entries[it->second].removed;
}

// The upper-cased host name when it is a valid 8.3 name and free, else the first free alias
// numbered from 1 up; empty when none is free.
std::string new_short_name(const Listing& listing, const std::string& host_name) {
    std::string upper = ascii_upper(host_name);
    if (is_valid_short_name(host_name) && short_name_free(listing, upper)) return upper;
    AliasStem stem = alias_stem(host_name);
    for (int n = 1; n < 1000000; ++n) {
        std::string alias = alias_with_number(stem, n);
        if (short_name_free(listing, alias)) return alias;
    }
    return {};
}

// Positions shifted after an insert: by_short is rebuilt, and the upper-case index is dropped to
// be rebuilt on its next use.
void index_entries(Listing& listing) {
    listing.by_short.clear();
    for (size_t i = 0; i < listing.entries.size(); ++i)
        if (!listing.entries[i].short_name.empty() && !listing.entries[i].removed)
            listing.by_short[listing.entries[i].short_name] = uint32_t(i);
    listing.by_upper.clear();
    listing.has_upper_index = false;
}

}  // namespace

void drop_entry(const std::string& dir, const std::string& host_name, const timespec& before) {
    timespec now{};
    Listing* listing = listing_changed_only_by_us(dir, before, now);
    if (!listing) return;
    auto found = std::lower_bound(listing->entries.begin(), listing->entries.end(), host_name,
                                  [](const Entry& e, const std::string& n) { return e.name < n; });
    // A name the listing lacks means it is out of step with the directory, so it is read again.
    if (found == listing->entries.end() || found->name != host_name) {
        listing->racy = true;
        return;
    }
    // The entry stays in place, so indexes keep valid positions and the same name can return with
    // its 8.3 name.
    found->removed = true;
    found->gone = true;
    listing->modified = now;
}

void add_entry(const std::string& dir, const std::string& host_name, const timespec& before) {
    timespec now{};
    Listing* listing = listing_changed_only_by_us(dir, before, now);
    if (!listing) return;
    auto at = std::lower_bound(listing->entries.begin(), listing->entries.end(), host_name,
                               [](const Entry& e, const std::string& n) { return e.name < n; });
    if (at != listing->entries.end() && at->name == host_name) {
        // Made again under a name removed before: it keeps its 8.3 name.
        at->removed = at->gone = false;
        // Points the 8.3 name back at this entry, which another new entry may have been mapped
        // over while it was removed.
        listing->by_short[at->short_name] = uint32_t(at - listing->entries.begin());
    } else {
        Entry e;
        e.name = host_name;
        e.short_name = new_short_name(*listing, host_name);
        bool at_end = at == listing->entries.end();
        if (!at_end) {
            // Entries move: searches still running keep the listing as it was.
            auto copy = std::make_shared<Listing>(*listing);
            size_t offset = size_t(at - listing->entries.begin());
            // Replaces the slot's pointer; holders of the old listing keep it alive and unchanged.
            cache().slots[dir].listing = copy;
            listing = copy.get();
            at = listing->entries.begin() + long(offset);
        }
        at = listing->entries.insert(at, std::move(e));
        // Keeps total_entries the sum over slots, as eviction expects.
        ++cache().total_entries;
        listing->grew = true;
        if (!at_end) {
            index_entries(*listing);
        } else {
            // Appended at the end: no index shifts, so only the new entry joins each index.
            uint32_t i = uint32_t(at - listing->entries.begin());
            if (!at->short_name.empty()) listing->by_short[at->short_name] = i;
            if (listing->has_upper_index) listing->by_upper.emplace(ascii_upper(host_name), i);
        }
    }
    listing->modified = now;
    // Takes the new entry's details now when the listing already has details.
    refresh_entry(dir, host_name);
}

DirectoryTrust::DirectoryTrust() {
    Cache& c = cache();
    // Only the outermost constructor opens a span, with a number never used before.
    if (c.trust_depth++ == 0) c.trust = ++c.last_trust;
}

DirectoryTrust::~DirectoryTrust() {
    Cache& c = cache();
    // With trust 0, no listing counts as checked and every get_listing looks at the directory
    // again.
    if (--c.trust_depth == 0) c.trust = 0;
}

uint64_t directory_reads() {
    return cache().reads;
}

void forget_all_details() {
    // Names stay; only details are taken again.
    ++cache().epoch;
}

void dos_flush_cache() {
    Cache& c = cache();
    // Every directory is checked by reading it again, which keeps its short names since its
    // listing is passed as the previous one.
    for (auto& [path, slot] : c.slots) slot.listing->racy = true;
    ++c.epoch;
}

void forget_all_listings() {
    Cache& c = cache();
    c.slots.clear();
    c.recent.clear();
    // Retained names go too, so later readings assign aliases afresh.
    c.retained.clear();
    c.total_entries = 0;
    ++c.epoch;
}

}  // namespace platform
