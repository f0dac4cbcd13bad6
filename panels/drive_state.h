// The drive the system last selected and the floppy test's patience.
#pragma once

namespace panels {

inline char cur_drive = 'C';
inline int disk_retry_count = 2;

}  // namespace panels
