#include "viewer/line_counting.h"

#include <algorithm>
#include <cstring>

#include "platform/dos.h"

namespace viewer {

size_t next_line_bytes(const uint8_t* text, size_t size) {
    size_t window = std::min(size, LINE_READ_CHARS + 1);
    const void* lf = std::memchr(text, '\n', window);
    if (lf) {
        size_t p = static_cast<const uint8_t*>(lf) - text;
        // A carriage return before the line feed is not a character of its own.
        size_t chars = p + 1 - (p > 0 && text[p - 1] == '\r' ? 1 : 0);
        if (chars <= LINE_READ_CHARS) return p + 1;
    }
    // No line break within one read's characters (and no pair in them, as a pair ends the
    // line): the read takes that many bytes, or the rest of the file.
    return std::min(size, LINE_READ_CHARS);
}

CountEnd count_lines(int handle, LineIndex& index, uint8_t* buffer, size_t buffer_size,
                     const std::function<bool()>& stop) {
    index.clear();
    platform::dos_seek(handle, 0, platform::SEEK_FROM_START);
    uint64_t offset = 0;    // file offset of buffer[at]
    size_t at = 0, filled = 0;
    bool at_end = false;
    for (;;) {
        if (!at_end && filled - at <= LINE_READ_CHARS) {
            // Keep the unread tail and fill the buffer behind it.
            std::memmove(buffer, buffer + at, filled - at);
            filled -= at;
            at = 0;
            int64_t got = platform::dos_read(handle, buffer + filled, buffer_size - filled);
            if (got <= 0) at_end = true;
            else filled += static_cast<size_t>(got);
            if (stop && stop()) return CountEnd::stopped;
            continue;
        }
        if (at == filled) return CountEnd::end_of_file;
        // With a full window ahead, lines are split without looking at the end again.
        size_t safe_end = at_end ? filled : filled - LINE_READ_CHARS;
        do {
            size_t n = next_line_bytes(buffer + at, filled - at);
            at += n;
            offset += n;
            if (!index.add_line(offset)) return CountEnd::out_of_memory;
        } while (at < safe_end);
    }
}

}  // namespace viewer
