// PCX run-length pixel data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Decodes run-length data into `out` until `out_size` pixels are stored; a run that would pass
// the end is cut there. Returns the number of input bytes consumed; input that ends early
// leaves the rest of `out` as it was.
size_t pcx_decode(const uint8_t* in, size_t in_size, uint8_t* out, size_t out_size);
// Encodes pixels row by row (runs never cross a row of `pitch` bytes).
std::vector<uint8_t> pcx_encode(const uint8_t* pixels, size_t width, size_t height);

}  // namespace platform
