// The main screen's hot-region table.
#pragma once

#include "ui/hot_region.h"

namespace core {

// 48 regions in priority order, then the end record: the places of the command table's rows.
extern const ui::HotRegion (&main_hot_regions)[49];

}  // namespace core
