// The three drawing passes: the main screen, the sprites of sheet 1, and sheet 2.
#pragma once

#include <string>
#include <vector>

#include "skin/canvas.h"
#include "skin/fonts.h"

namespace skin {

// Each returns notes about captions that do not fit their places (empty when all is well).
std::vector<std::string> draw_main_screen(Canvas& c, const Fonts& f);
std::vector<std::string> draw_sheet1_sprites(Canvas& c, const Fonts& f);
std::vector<std::string> draw_sheet2(Canvas& c, const Fonts& f);
void draw_about_image(Canvas& c, const Fonts& f, Rect r);

}  // namespace skin
