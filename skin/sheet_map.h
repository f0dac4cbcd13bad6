// Where everything lies in the two sheets: the rectangles the program copies from.
#pragma once

#include <string>
#include <vector>

#include "skin/canvas.h"

namespace skin {

namespace s1 {
// Pressed looks and button states.
constexpr Rect PRESSED_CMD{7, 96, 127, 18};
constexpr Rect PRESSED_CMD5{7, 116, 128, 18};
constexpr Rect PRESSED_DIALOG{559, 239, 69, 25};
constexpr Rect REFRESH_PRESSED{25, 55, 41, 20};
constexpr Rect CLOSE_PRESSED{6, 56, 17, 17};
constexpr Rect ABOUT_PRESSED{6, 77, 46, 17};
constexpr Rect TOP_ARROW_PRESSED{115, 58, 11, 10};
constexpr Rect BOTTOM_ARROW_PRESSED{128, 58, 11, 10};
constexpr Rect ALL_PRESSED{200, 51, 30, 20};
constexpr Rect NONE_PRESSED{200, 71, 30, 20};
constexpr Rect INV_PRESSED{200, 91, 30, 20};
constexpr Rect PAT_PRESSED{200, 111, 30, 20};
constexpr Rect CLONE_RIGHT_PRESSED{166, 51, 30, 23};
constexpr Rect CLONE_LEFT_PRESSED{166, 76, 30, 23};
constexpr Rect SWAP_PRESSED{231, 51, 30, 77};
constexpr Rect SWAP_LEFT_ACTIVE{262, 51, 30, 77};
constexpr Rect DRIVE_PRESSED{596, 295, 30, 57};
constexpr Rect PATH_ACTIVE{5, 138, 264, 20};
constexpr Rect PATH_INACTIVE{5, 159, 264, 20};
// Dialogs and dialog buttons.
constexpr Rect ENTRY_DIALOG{338, 213, 220, 69};
constexpr Rect ATTR_DIALOG{338, 50, 220, 101};
constexpr Rect MESSAGE_BOX{338, 152, 220, 39};
constexpr Rect DRIVE_DIALOG{339, 284, 240, 69};
constexpr Rect SMALL_UP{420, 292, 23, 17};
constexpr Rect SMALL_DOWN{420, 328, 23, 17};
constexpr Rect SMALL_UP_PRESSED{140, 97, 23, 17};
constexpr Rect SMALL_DOWN_PRESSED{140, 116, 23, 17};
constexpr Rect CANCEL_BUTTON{559, 50, 69, 25};
constexpr Rect YES_BUTTON{559, 77, 69, 25};
constexpr Rect OK_BUTTON{559, 104, 69, 25};
constexpr Rect NO_BUTTON{559, 131, 69, 25};
constexpr Rect ALL_BUTTON{559, 158, 69, 25};
constexpr Rect EXIT_BUTTON{559, 212, 69, 25};
// Prompt labels.
constexpr Rect NEW_FILE_NAME{5, 180, 86, 12};
constexpr Rect NEW_VOLUME_NAME{5, 193, 112, 12};
constexpr Rect RENAME{95, 208, 50, 12};
constexpr Rect NEW_DIR_NAME{192, 208, 84, 12};
constexpr Rect ENTER_PATTERN{99, 221, 79, 15};
constexpr Rect COMMAND_LINE{180, 221, 87, 11};
constexpr Rect NO_DISK{5, 235, 93, 12};
constexpr Rect NOT_READY{5, 248, 92, 15};
constexpr Rect FIND_PROMPT{99, 236, 116, 28};
// Small sprites.
constexpr Rect POINTER{105, 72, 16, 16};
constexpr Rect MORE_LEFT{164, 101, 35, 5};
constexpr Rect MORE_RIGHT{164, 107, 35, 5};
constexpr Rect THUMB_TOP{144, 58, 7, 5};
constexpr Rect THUMB_BOTTOM{144, 64, 7, 5};
constexpr Rect CROSS{429, 78, 12, 12};
constexpr Rect TICK{429, 95, 12, 12};
constexpr Rect VIEW_TOP_LEFT{284, 305, 4, 4};
constexpr Rect VIEW_TOP_RIGHT{289, 305, 4, 4};
constexpr Rect VIEW_BOTTOM_LEFT{284, 310, 4, 46};
constexpr Rect VIEW_BOTTOM_RIGHT{289, 310, 4, 46};
constexpr Rect PAGE_UP{338, 194, 47, 17};
constexpr Rect PAGE_DOWN{386, 194, 47, 17};
constexpr Rect PAGE_UP_PRESSED{434, 194, 47, 17};
constexpr Rect PAGE_DOWN_PRESSED{482, 194, 47, 17};
constexpr Rect FIRST_PAGE{55, 361, 47, 17};
constexpr Rect LAST_PAGE{103, 361, 47, 17};
constexpr Rect FIRST_PAGE_PRESSED{206, 361, 47, 17};
constexpr Rect LAST_PAGE_PRESSED{254, 361, 47, 17};
constexpr Rect FONT{24, 266, 240, 84};
}  // namespace s1

namespace s2 {
constexpr Rect FORMAT_DIALOG{0, 0, 220, 165};
constexpr Rect FORMAT_BUTTON{138, 133, 75, 25};
constexpr Rect FORMAT_PRESSED{222, 0, 75, 25};
constexpr Rect ARCHIVE_PROMPT{298, 0, 89, 32};
constexpr Rect COPY_BUSY{261, 33, 127, 18};
constexpr Rect COPY_AS_BUSY{261, 53, 127, 18};
constexpr Rect DELETE_QUESTION{286, 98, 104, 40};
constexpr Rect ABOUT{392, 0, 248, 180};
}  // namespace s2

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
