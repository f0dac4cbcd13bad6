// The search of FIND: the panel's entries, then each directory's tree on the one tree walk,
// with the hit lines and the summary written into the swap file.
#pragma once

#include <cstdint>
#include <string>

#include "viewer/swap_file.h"

namespace viewer {

enum class FindResult {
    completed = 0,
    listing_failed = 1,
    not_ready = 3,
    write_failed = 4,
    not_created = 5,
    aborted = 999,
};

struct FindCounts {
    int64_t files = 0;       // files examined, matched or not
    int64_t dirs = 0;        // directories finished below the panel's own
    int64_t hits = 0;        // files that matched
    int64_t unreadable = 0;  // directories whose listing could not be read, passed over
};

// Searches the active panel's tree for `pattern` (as typed) into `swap`, created here, and
// writes the summary whatever the result.
FindResult find_in_active_panel(const std::string& pattern, SwapFile& swap, FindCounts& counts);

// The status line's last message; `drive` is the panel's.
std::string find_message(FindResult result, const FindCounts& counts, const SwapFile& swap,
                         char drive);
// The summary that ends the swap file.
std::string find_summary(const FindCounts& counts);
// The line of a directory that could not be read.
std::string unreadable_line(const std::string& path);

}  // namespace viewer
