// Reads text back from the picture by matching cells with the font's own glyphs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class ScreenText {
  public:
    // The font is taken from a decoded sheet 1 (640x480 bytes): an 8x12 grid at (24,266), code c
    // in column (c - 30) % 30 and row (c - 30) / 30, colour 21 as the cell background.
    explicit ScreenText(const uint8_t* sheet1);
    // The n characters drawn at (x,y) of a 640-wide picture, in UTF-8; '?' for an unknown cell
    // and for a cell not wholly on the picture.
    std::string read(const uint8_t* picture, int x, int y, int n) const;

  private:
    using Mask = std::array<uint16_t, 12>;  // one bit a pixel, 8 bits a row
    int recognise(const uint8_t* picture, long long x, long long y) const;
    std::vector<std::pair<Mask, int>> glyphs_;
};

// Decodes sheet 1 from an executable with the sheets appended; empty when it cannot.
std::vector<uint8_t> load_sheet1_from(const std::string& exe_path);

}  // namespace platform
