// Screen regions that answer to the pointer; tables end with the id 999.
#pragma once

namespace ui {

struct HotRegion {
    int id, x, y, w, h;
};
constexpr int END_OF_TABLE = 999;

// The id of the first region holding the point, 0 when none does.
int hit_test(const HotRegion* table, int px, int py);

}  // namespace ui
