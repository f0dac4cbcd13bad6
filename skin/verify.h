// Checks of the finished sheets against what the program relies on.
#pragma once

#include <string>
#include <vector>

#include "skin/canvas.h"
#include "skin/palette.h"

namespace skin {

// The fixed palette roles, the status line, the special font cells, the pressed overlays and the
// command buttons' bevels; returns the problems found.
std::vector<std::string> check_sheets(const Canvas& sheet1, const Canvas& sheet2, const Palette& p);
// Decodes the two PCX files as the loader does, from their distances to the end of the two
// files laid end to end, and compares them with the sheets.
std::vector<std::string> check_appended(const std::vector<uint8_t>& pcx1,
                                        const std::vector<uint8_t>& pcx2, const Canvas& sheet1,
                                        const Canvas& sheet2, const Palette& p);
// Pairs of glyph cells that are each other's inverse (told apart only by which colour is which).
std::vector<std::string> inverse_cells(const Canvas& sheet1);

}  // namespace skin
