// Reading a directory into an entry array, and the order the entries are held in.
#pragma once

#include <cstdint>
#include <vector>

#include "panels/dir_entry.h"

namespace panels {

// Fills `entries` (every slot first made free) from the listing of `path`; at most
// entries.size() - 1 entries are stored. Returns the count, or -1 when the directory cannot be
// opened (the totals are then left as they were).
int read_directory(const std::string& path, std::vector<DirEntry>& entries, int64_t& total_bytes,
                   int& dir_count, int& file_count);

// Orders slots 0 .. count - 1 by their first 37 bytes as unsigned bytes, stably.
void sort_entries(std::vector<DirEntry>& entries, int count);

}  // namespace panels
