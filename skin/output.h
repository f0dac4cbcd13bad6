// Writing the sheets: PCX for the program, PNG previews for people.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "skin/canvas.h"
#include "skin/palette.h"

namespace skin {

// A complete PCX file: 128-byte header, run-length pixels, 0x0C and the palette.
std::vector<uint8_t> pcx_file(const Canvas& c, const Palette& p);
// An 8-bit RGB PNG of the canvas, `scale` times enlarged.
std::vector<uint8_t> png_file(const Canvas& c, const Palette& p, int scale = 1);
// Reads a PCX file written by pcx_file back into a canvas and palette.
bool read_pcx(const std::vector<uint8_t>& file, Canvas& c, Palette& p);

void write_file(const std::string& path, const std::vector<uint8_t>& data);
std::vector<uint8_t> read_file(const std::string& path);

}  // namespace skin
