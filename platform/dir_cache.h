// What host directories listed, with the 8.3 names given to their entries. A listing is kept
// until the directory changes (the layer's own writes or the host directory's modification
// time); its entries' sizes, dates and attributes are taken again when older than a second.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

struct Entry {
    std::string name;        // host name
    std::string short_name;  // 8.3 name, upper case; empty when none could be given
    uint8_t attributes = 0;
    uint16_t date = 0;
    uint16_t time = 0;
    uint64_t size = 0;
    uint8_t type = 0;      // d_type the directory read gave (DT_UNKNOWN when it gave none)
    bool gone = false;     // vanished since the directory was read
    bool removed = false;  // removed by the layer itself: no longer listed or found
};

struct Listing {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    bool racy = false;  // changed while it was read: read again next time
    bool grew = false;  // took new entries after its first reading
    bool has_details = false;
    uint64_t trusted_in = 0;    // the DirectoryTrust span it was last checked in
    int64_t details_taken = 0;  // monotonic milliseconds
    uint64_t details_epoch = 0;
    // The DirectoryTrust span the details were taken in.
    uint64_t details_trusted_in = 0;
    uint16_t date = 0;  // of the directory itself, for "." and ".."
    uint16_t time = 0;
    std::vector<Entry> entries;                          // host name byte order
    std::unordered_map<std::string, uint32_t> by_short;  // 8.3 name -> index
    // Upper-case host name -> first index; built on the first lookup that needs it.
    mutable std::unordered_map<std::string, uint32_t> by_upper;
    mutable bool has_upper_index = false;
};

// The listing of a host directory, read again when it changed; nullptr when it cannot be
// read (errno tells why).
std::shared_ptr<Listing> get_listing(const std::string& dir);
// The listing as last read, without looking at the directory again; nullptr when none is kept
// or it is known to be stale. For passing through directories on the way to a name: what lies
// below is looked at when it is reached.
std::shared_ptr<Listing> kept_listing(const std::string& dir);
// The listing when it was checked in the DirectoryTrust span now open; nullptr otherwise. Asks
// nothing of the host.
std::shared_ptr<Listing> trusted_listing(const std::string& dir);
// Under a DirectoryTrust, the listing to look names up in, read when it is not kept: a command
// that makes many entries in a directory reads it once instead of asking for each name.
// nullptr without a trust or when it cannot be read.
std::shared_ptr<Listing> lookup_listing(const std::string& dir);
// The entry of that exact host name with its details, when the listing and the details were
// both taken in the DirectoryTrust span now open; nullptr otherwise. Asks nothing of the host.
const Entry* trusted_details(const std::string& dir, std::string_view host_name);
// An entry by 8.3 name (any case), exact host name, or host name in any case, in that order.
const Entry* find_entry(const Listing& listing, std::string_view name);
const Entry* find_exact_entry(const Listing& listing, std::string_view host_name);
// An entry by host name: the exact one, else one that differs only in ASCII case; never by alias.
const Entry* find_host_entry(const Listing& listing, std::string_view name);
// Sizes, dates and attributes of every entry, taken again when older than a second.
void ensure_details(Listing& listing);
// The attributes an entry's name and kind decide (directory, link, hidden for a dot name),
// without its stored ones: what a walk needs, mostly from the directory read alone.
uint8_t kind_attributes(const Listing& listing, Entry& entry);
// The caller is done with a directory (a walk left it): its listing need not be kept. The
// names it gave stay theirs when it is read again.
void release_listing(const std::string& dir);
// The layer changed one entry's data (written, attributes set): take it again.
void refresh_entry(const std::string& dir, const std::string& name);
// The layer changed a directory's names: read it again next time.
void forget_listing(const std::string& dir);
// The modification time of a host directory now (zero when it cannot be read); for a trusted
// listing, the time it was last seen with.
timespec directory_modified(const std::string& dir);
// The layer removed an entry itself. When nothing else changed the directory since it was read
// (its time was still `before` just ahead of the removal), the listing stays and only loses the
// entry, so removing many entries does not read the directory again each time.
void drop_entry(const std::string& dir, const std::string& host_name, const timespec& before);
// The layer made an entry itself: under the same condition it joins the listing with the 8.3
// name a new entry takes (its own name when valid and free, else the lowest free ~N alias).
void add_entry(const std::string& dir, const std::string& host_name, const timespec& before);
// Something outside the layer may have changed files (a program ran): take details again.
void forget_all_details();
void forget_all_listings();
// How many times a host directory was read since the start (for tests of the cache).
uint64_t directory_reads();

}  // namespace platform
