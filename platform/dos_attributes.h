// DOS attribute bytes and date words of host entries.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace platform {

// The hidden, system and archive bits kept in user.DOSATTRIB ("0xNN"), or -1 when the
// entry holds no value the layer understands.
int read_stored_attributes(const std::string& host_path);
// The bits a host entry shows without a stored value: archive for files, system for
// special files, nothing for directories.
uint8_t default_stored_attributes(mode_t mode);

// The attribute byte of an entry. `target` is the entry's own status, or that of the file a
// link points to; `is_link` marks a link (whose target may be missing: `resolved` false).
uint8_t entry_attributes(std::string_view name, const struct stat& target, bool is_link,
                         bool resolved, int stored);

// Local time as DOS date and time words, years held to 1980..2107.
void dos_date_time(time_t when, uint16_t& date, uint16_t& time);

}  // namespace platform
