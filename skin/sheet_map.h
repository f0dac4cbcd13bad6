// Where everything lies in the two sheets: the rectangles the program copies from.
#pragma once

#include <string>
#include <vector>

#include "skin/canvas.h"
#include "skin/layout.h"

namespace skin {

struct Sprite {
    std::string name;
    Rect rect;
    int shown_h;  // rows ever shown: fewer when its screen place runs off the bottom edge
};

// Every sprite of sheet 1 (outside the background itself).
std::vector<Sprite> sheet1_sprites();
// The areas of sheet 1 that start-up covers, where sprites may lie.
std::vector<Rect> covered_areas();
// Sprites that do not lie inside one covered area, and pairs that overlap, as readable lines.
std::vector<std::string> check_sprite_places();

}  // namespace skin
