#include "viewer/line_counting.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/dos.h"

namespace viewer {
namespace {

constexpr size_t STOP_CHECK_BYTES = 4 << 20;

// The line feeds among 64 bytes as bits, lowest byte first.
inline uint64_t line_feed_mask(const uint8_t* text) {
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i* p = reinterpret_cast<const __m128i*>(text);
    uint64_t m0 = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(p), lf)));
    uint64_t m1 =
        static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(p + 1), lf)));
    uint64_t m2 =
        static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(p + 2), lf)));
    uint64_t m3 =
        static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(p + 3), lf)));
    return m0 | m1 << 16 | m2 << 32 | m3 << 48;
#else
    uint64_t mask = 0;
    for (int i = 0; i < 64; ++i) mask |= uint64_t{text[i] == '\n'} << i;
    return mask;
#endif
}

// The offset of the first line feed in text[from, size), or size when there is none.
size_t find_line_feed(const uint8_t* text, size_t from, size_t size) {
    const void* hit = std::memchr(text + from, '\n', size - from);
    return hit ? static_cast<size_t>(static_cast<const uint8_t*>(hit) - text) : size;
}

// Characters of text[at, end] read in text mode, where end holds a line feed.
size_t chars_to_line_feed(const uint8_t* text, size_t at, size_t end) {
    return end + 1 - at - (end > at && text[end - 1] == '\r' ? 1 : 0);
}

}  // namespace

size_t next_line_bytes(const uint8_t* text, size_t size) {
    size_t window = std::min(size, LINE_READ_CHARS + 1);
    size_t p = find_line_feed(text, 0, window);
    if (p < window && chars_to_line_feed(text, 0, p) <= LINE_READ_CHARS) return p + 1;
    // No line break within one read's characters (and no pair in them, as a pair ends the
    // line): the read takes that many bytes, or the rest of the file.
    return std::min(size, LINE_READ_CHARS);
}

CountEnd count_lines(int handle, LineIndex& index, uint8_t* buffer, size_t buffer_size,
                     const std::function<bool()>& stop) {
    index.clear();
    platform::dos_seek(handle, 0, platform::SEEK_FROM_START);
    uint64_t base = 0;  // file offset of buffer[0]
    size_t at = 0, filled = 0, since_stop_check = STOP_CHECK_BYTES;
    for (;;) {
        // The tail that holds no line feed moves to the front and the buffer fills behind it.
        std::memmove(buffer, buffer + at, filled - at);
        base += at;
        filled -= at;
        at = 0;
        int64_t got = platform::dos_read(handle, buffer + filled, buffer_size - filled);
        bool at_end = got <= 0;
        if (!at_end) filled += static_cast<size_t>(got);
        // The keyboard is looked at every few megabytes.
        since_stop_check += static_cast<size_t>(std::max<int64_t>(got, 0));
        if (stop && (since_stop_check >= STOP_CHECK_BYTES || at_end)) {
            since_stop_check = 0;
            if (stop()) return CountEnd::stopped;
        }

        // Each line feed ends a line; a line longer than one read is read as several.
        auto line_ends_at = [&](size_t lf) {
            if (lf - at >= LINE_READ_CHARS) {
                while (chars_to_line_feed(buffer, at, lf) > LINE_READ_CHARS) {
                    at += LINE_READ_CHARS;
                    if (!index.add_line(base + at)) return false;
                }
            }
            at = lf + 1;
            return index.add_line(base + at);
        };
        // The buffer is looked at 64 bytes a step, every line feed of a step in one mask.
        size_t i = at;
        for (; i + 64 <= filled; i += 64)
            for (uint64_t mask = line_feed_mask(buffer + i); mask; mask &= mask - 1)
                if (!line_ends_at(i + static_cast<size_t>(__builtin_ctzll(mask))))
                    return CountEnd::out_of_memory;
        for (size_t lf; (lf = find_line_feed(buffer, i, filled)) < filled; i = lf + 1)
            if (!line_ends_at(lf)) return CountEnd::out_of_memory;
        // Reads of whole length within a tail without a line feed; a shorter rest waits for
        // more of the file, or is the last line.
        while (filled - at > LINE_READ_CHARS || (at_end && filled > at)) {
            at += std::min(filled - at, LINE_READ_CHARS);
            if (!index.add_line(base + at)) return CountEnd::out_of_memory;
        }
        if (at_end) return CountEnd::end_of_file;
    }
}

}  // namespace viewer
