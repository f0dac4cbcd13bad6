// The two skin sheets every pixel of the interface is cut from, and the palette.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace screen {

// 640x480 palette indices, row-major.
using SkinSheet = std::vector<uint8_t>;

inline SkinSheet sheet1, sheet2;
inline std::array<uint8_t, 768> palette{};

// Reserves a sheet's 307200 bytes; false when memory is short.
bool allocate_sheet(SkinSheet& sheet);
// Decodes sheet 1 or 2 from the end of the executable and reads the palette: 0, or 1 when the
// file cannot be opened. Leaves the console in text mode.
int load_sheet(SkinSheet& sheet, std::array<uint8_t, 768>& palette_out, const std::string& exe_path,
               int sheet_number);

// A sheet pixel's address, for drawing a sheet rectangle.
inline const uint8_t* sheet_at(const SkinSheet& sheet, int x, int y) {
    return sheet.data() + y * 640 + x;
}

}  // namespace screen
