// The one large work area that commands take turns to use: screen backups, the copy buffer,
// the floppy test buffer and the viewer's tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ui {

constexpr size_t WORK_BUFFER_BYTES = 1030000;
inline std::vector<uint8_t> work_buffer;
bool allocate_work_buffer();

// The whole screen into work_buffer (pointer hidden first), and back after the mode was left.
void save_screen();
void restore_screen();

}  // namespace ui
