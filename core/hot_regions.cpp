#include "core/hot_regions.h"

#include "core/command_ids.h"

namespace core {

// Order matters: the first region holding the point wins (the right path line covers the
// column x = 599 of the right REFRESH button).
const ui::HotRegion main_hot_regions[49] = {
    {CMD_LEFT_LIST, 2, 49, 292, 306},
    {CMD_RIGHT_LIST, 337, 49, 292, 306},
    {CMD_CENTRE_CHANGE_DRIVE, 305, 326, 30, 57},
    {CMD_CLONE_RIGHT, 305, 144, 30, 23},
    {CMD_CLONE_LEFT, 305, 244, 30, 23},
    {CMD_SWAP, 305, 167, 30, 77},
    {CMD_ALL, 305, 37, 30, 20},
    {CMD_NONE_SELECTED, 305, 57, 30, 20},
    {CMD_INVERT, 305, 77, 30, 20},
    {CMD_PATTERN, 305, 97, 30, 20},
    {CMD_LEFT_REFRESH, 264, 17, 41, 20},
    {CMD_CLOSE_BOX, 0, 0, 17, 17},
    {CMD_LEFT_TOP_ARROW, 294, 37, 11, 10},
    {CMD_LEFT_BOTTOM_ARROW, 294, 345, 11, 10},
    {CMD_LEFT_PATH, 0, 17, 264, 20},
    {CMD_RIGHT_PATH, 336, 17, 264, 20},
    {CMD_RIGHT_REFRESH, 599, 17, 41, 20},
    {CMD_RIGHT_TOP_ARROW, 629, 37, 11, 10},
    {CMD_RIGHT_BOTTOM_ARROW, 629, 345, 11, 10},
    {CMD_LEFT_SCROLL_BAR, 296, 49, 7, 294},
    {CMD_RIGHT_SCROLL_BAR, 631, 49, 7, 294},
    {CMD_CHANGE_DRIVE, 0, 384, 127, 18},
    {CMD_ROOT, 0, 403, 127, 18},
    {CMD_RELABEL, 0, 422, 127, 18},
    {CMD_OPTIONS, 0, 441, 127, 18},
    {CMD_EXIT, 0, 460, 127, 18},
    {CMD_READ, 128, 384, 127, 18},
    {CMD_SHOW, 128, 403, 127, 18},
    {CMD_PLAY, 128, 422, 127, 18},
    {CMD_EDIT_TEXT, 128, 441, 127, 18},
    {CMD_EDIT_BINARY, 128, 460, 127, 18},
    {CMD_COPY, 256, 384, 101, 18},
    {CMD_COPY_AS, 358, 384, 26, 18},
    {CMD_RENAME, 256, 403, 127, 18},
    {CMD_DELETE, 256, 422, 127, 18},
    {CMD_MOVE, 256, 441, 127, 18},
    {CMD_MAKE_DIR, 256, 460, 127, 18},
    {CMD_ATTRIBUTES, 384, 384, 127, 18},
    {CMD_FIND, 384, 403, 127, 18},
    {CMD_LIST_ARCHIVE, 384, 422, 127, 18},
    {CMD_EXTRACT_ARCHIVE, 384, 441, 127, 18},
    {CMD_MAKE_ARCHIVE, 384, 460, 127, 18},
    {CMD_DIR_SIZE, 512, 384, 128, 18},
    {CMD_DRIVE_INFO, 512, 403, 128, 18},
    {CMD_RUN, 512, 422, 128, 18},
    {CMD_SHELL, 512, 441, 128, 18},
    {CMD_FORMAT, 512, 460, 128, 18},
    {CMD_ABOUT, 594, 0, 46, 17},
    {ui::END_OF_TABLE, 0, 0, 0, 0},
};

}  // namespace core
