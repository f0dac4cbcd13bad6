// Counting the lines of a file as the viewer reads them: text mode, where a carriage return and
// line feed pair is one line break, and at most LINE_READ_CHARS characters a read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "viewer/line_index.h"

namespace viewer {

// The bytes of the line at the start of `text`, its line break included. `text` holds at least
// LINE_READ_CHARS + 1 bytes unless the file ends within them; 0 when it is empty.
size_t next_line_bytes(const uint8_t* text, size_t size);

enum class CountEnd {
    end_of_file,    // every line is indexed (a read error ends the counting here too)
    stopped,        // `stop` answered true
    out_of_memory,  // the lines before are indexed
};

// Reads the file from its start through `buffer` and indexes its lines. `stop` is asked after
// each buffer read.
CountEnd count_lines(int handle, LineIndex& index, uint8_t* buffer, size_t buffer_size,
                     const std::function<bool()>& stop);

}  // namespace viewer
