/*
 * Converts between pixel bytes and PCX run-length bytes. A byte of C0h or more is a count, held in
 * its low six bits, for the byte that follows it; any other byte is one pixel as it is.
 */
#include "platform/pcx.h"

namespace platform {

size_t pcx_decode(const uint8_t* in, size_t in_size, uint8_t* out, size_t out_size) {
    size_t i = 0, o = 0;
    while (o < out_size && i < in_size) {
        uint8_t b = in[i++];
        // A count byte with no value byte after it ends decoding. C0h is a run of zero and stores
        // nothing.
        if (b >= 0xC0) {
            if (i >= in_size) break;
            uint8_t v = in[i++];
            size_t count = b - 0xC0;
            if (count > out_size - o) count = out_size - o;  // a run past the end is cut there
            for (size_t k = 0; k < count; ++k) out[o++] = v;
        } else {
            out[o++] = b;
        }
    }
    return i;
}

std::vector<uint8_t> pcx_encode(const uint8_t* pixels, size_t width, size_t height) {
    std::vector<uint8_t> out;
    out.reserve(width * height / 2);
    for (size_t y = 0; y < height; ++y) {
        const uint8_t* row = pixels + y * width;
        size_t x = 0;
        while (x < width) {
            uint8_t v = row[x];
            size_t run = 1;
            while (x + run < width && run < 63 && row[x + run] == v) ++run;
            // A lone pixel of C0h or more still needs a count of one, or the decoder would read it
            // as a run: pixel D5h is written as C1h D5h.
            if (run > 1 || v >= 0xC0) out.push_back(static_cast<uint8_t>(0xC0 + run));
            out.push_back(v);
            x += run;
        }
    }
    return out;
}

}  // namespace platform
