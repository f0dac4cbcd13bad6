// Screens composed from the finished sheets the way the program draws them, for looking at.
#pragma once

#include <string>

#include "skin/canvas.h"
#include "skin/palette.h"

namespace skin {

// Writes main.png, dialog.png, about.png, viewer.png and run.png into `dir`.
void write_previews(const std::string& dir, const Canvas& sheet1, const Canvas& sheet2,
                    const Palette& p);

}  // namespace skin
