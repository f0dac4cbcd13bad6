// Screen regions that answer to the pointer; tables end with the id 999.
#pragma once

#include "skin/layout.h"

namespace ui {

struct HotRegion {
    int id, x, y, w, h;
};
constexpr int END_OF_TABLE = 999;
constexpr HotRegion END_RECORD{END_OF_TABLE, 0, 0, 0, 0};

constexpr HotRegion region(int id, const skin::Rect& r) {
    return {id, r.x, r.y, r.w, r.h};
}

// The id of the first region holding the point, 0 when none does.
int hit_test(const HotRegion* table, int px, int py);

}  // namespace ui
