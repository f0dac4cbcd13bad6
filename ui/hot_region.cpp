/*
 * Finds which region of an END_OF_TABLE-terminated table holds a screen point.
 */
#include "ui/hot_region.h"

namespace ui {

int hit_test(const HotRegion* table, int px, int py) {
    for (const HotRegion* r = table; r->id != END_OF_TABLE; ++r)
        if (r->x <= px && px <= r->x + r->w - 1 && r->y <= py && py <= r->y + r->h - 1)
            return r->id;
    return 0;
}

}  // namespace ui
