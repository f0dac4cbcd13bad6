// The screen's geometry in one place: the rectangles of both skin sheets, the places on the
// 640x480 screen, and the palette roles. The skin generator draws to these names and the program
// draws, hit-tests and builds its dialogs from them. No dependencies, so both can include it.
#pragma once

#include <cstdint>

namespace skin {

struct Rect {
    int x, y, w, h;
    constexpr int right() const { return x + w; }   // exclusive
    constexpr int bottom() const { return y + h; }  // exclusive
    constexpr bool contains(const Rect& o) const {
        return o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
    }
};

// Where a picture's top left corner goes.
struct Point {
    int x, y;
};

// Rectangles of sheet 1, the main screen; a rectangle here that is also a place on the screen
// (every button of the main screen) is drawn at the same coordinates.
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
constexpr Rect ENTRY_LEFT_END{338, 213, 100, 69};  // Ok and Cancel: the command-line dialog's ends
constexpr Rect ENTRY_RIGHT_END{528, 213, 30, 69};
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
// The desktop icon: the kestrel of the About picture and the sky around it.
constexpr Rect ICON{506, 6, 128, 128};
}  // namespace s2

// Places on the main screen where the pointer is tested: the hot regions.
namespace place {
constexpr Rect LEFT_LIST{2, 49, 292, 306};
constexpr Rect RIGHT_LIST{337, 49, 292, 306};
constexpr Rect CENTRE_CHANGE_DRIVE{305, 326, 30, 57};
constexpr Rect CLONE_RIGHT{305, 144, 30, 23};
constexpr Rect CLONE_LEFT{305, 244, 30, 23};
constexpr Rect SWAP{305, 167, 30, 77};
constexpr Rect ALL{305, 37, 30, 20};
constexpr Rect NONE_SELECTED{305, 57, 30, 20};
constexpr Rect INVERT{305, 77, 30, 20};
constexpr Rect PATTERN{305, 97, 30, 20};
constexpr Rect LEFT_REFRESH{264, 17, 41, 20};
constexpr Rect CLOSE_BOX{0, 0, 17, 17};
constexpr Rect LEFT_TOP_ARROW{294, 37, 11, 10};
constexpr Rect LEFT_BOTTOM_ARROW{294, 345, 11, 10};
constexpr Rect LEFT_PATH{0, 17, 264, 20};
constexpr Rect RIGHT_PATH{336, 17, 264, 20};
constexpr Rect RIGHT_REFRESH{599, 17, 41, 20};
constexpr Rect RIGHT_TOP_ARROW{629, 37, 11, 10};
constexpr Rect RIGHT_BOTTOM_ARROW{629, 345, 11, 10};
constexpr Rect LEFT_SCROLL_BAR{296, 49, 7, 294};
constexpr Rect RIGHT_SCROLL_BAR{631, 49, 7, 294};
constexpr Rect CHANGE_DRIVE{0, 384, 127, 18};
constexpr Rect ROOT{0, 403, 127, 18};
constexpr Rect RELABEL{0, 422, 127, 18};
constexpr Rect OPTIONS{0, 441, 127, 18};
constexpr Rect EXIT{0, 460, 127, 18};
constexpr Rect READ{128, 384, 127, 18};
constexpr Rect SHOW{128, 403, 127, 18};
constexpr Rect PLAY{128, 422, 127, 18};
constexpr Rect EDIT_TEXT{128, 441, 127, 18};
constexpr Rect EDIT_BINARY{128, 460, 127, 18};
constexpr Rect COPY{256, 384, 101, 18};
constexpr Rect COPY_AS{358, 384, 26, 18};
constexpr Rect RENAME{256, 403, 127, 18};
constexpr Rect DELETE{256, 422, 127, 18};
constexpr Rect MOVE{256, 441, 127, 18};
constexpr Rect MAKE_DIR{256, 460, 127, 18};
constexpr Rect ATTRIBUTES{384, 384, 127, 18};
constexpr Rect FIND{384, 403, 127, 18};
constexpr Rect LIST_ARCHIVE{384, 422, 127, 18};
constexpr Rect EXTRACT_ARCHIVE{384, 441, 127, 18};
constexpr Rect MAKE_ARCHIVE{384, 460, 127, 18};
constexpr Rect DIR_SIZE{512, 384, 128, 18};
constexpr Rect DRIVE_INFO{512, 403, 128, 18};
constexpr Rect RUN{512, 422, 128, 18};
constexpr Rect SHELL{512, 441, 128, 18};
constexpr Rect FORMAT{512, 460, 128, 18};
constexpr Rect ABOUT{594, 0, 46, 17};

// Places that are drawn to but are no hot region of their own.
// The right path picture starts one column left of its hot region.
constexpr Rect LEFT_PATH_LINE{0, 17, 264, 20};
constexpr Rect RIGHT_PATH_LINE{335, 17, 264, 20};
constexpr Rect STATUS_LINE{18, 1, 575, 15};
constexpr Rect READING{513, 1, 80, 15};  // "Reading..." at the status line's right end
constexpr Rect ABOUT_BOX{196, 142, 248, 180};
// COPY and AS share one cell of the command grid; the busy pictures cover both.
constexpr Rect COPY_CELL{256, 384, 127, 18};
// The value boxes under the panels.
constexpr Rect LEFT_TOTALS{50, 357, 112, 24};
constexpr Rect LEFT_SELECTED{204, 357, 99, 24};
constexpr Rect RIGHT_TOTALS{384, 357, 112, 24};
constexpr Rect RIGHT_SELECTED{538, 357, 99, 24};
constexpr Rect RIGHT_SELECTED_CLEAR{537, 356, 102, 26};  // its groove lies outside
// The text-entry dialog, also the frame of DELETE's question.
constexpr Rect ENTRY_DIALOG{210, 125, 220, 69};
constexpr Rect ENTRY_INSIDE{214, 129, 212, 61};
constexpr Rect ENTRY_OK{217, 132, 69, 25};
constexpr Rect ENTRY_CANCEL{217, 161, 69, 25};
constexpr Rect ENTRY_FIELD{300, 168, 115, 13};
constexpr Rect ENTRY_MORE_LEFT{300, 159, 35, 5};
// MAKE/ADD ARCHIVE's caption inside the text-entry dialog.
constexpr Point ARCHIVE_PROMPT{310, 131};
constexpr Rect ENTRY_MORE_RIGHT{380, 159, 35, 5};
constexpr Point DELETE_QUESTION{306, 140};
constexpr Point FIND_PROMPT{298, 134};  // FIND's caption inside the text-entry dialog
// The drive dialog and its error box.
constexpr Rect DRIVE_DIALOG{200, 200, 240, 69};
constexpr Rect DRIVE_OK{207, 207, 69, 25};
constexpr Rect DRIVE_CANCEL{207, 236, 69, 25};
constexpr Rect DRIVE_UP{281, 208, 23, 17};
constexpr Rect DRIVE_DOWN{281, 244, 23, 17};
constexpr Rect DRIVE_NAME{285, 229, 136, 12};
constexpr Rect DRIVE_ERROR{210, 215, 220, 39};
constexpr Rect DRIVE_ERROR_OK{217, 223, 69, 25};
constexpr Rect DRIVE_ERROR_OK_PRESSED{217, 222, 69, 25};  // drawn a row above its region
constexpr Point DRIVE_ERROR_TEXT{307, 229};
// The text viewer: its buttons, the page of text and the position text.
constexpr Rect VIEW_EXIT{4, 451, 69, 25};
constexpr Rect VIEW_LINE_UP{128, 440, 23, 17};
constexpr Rect VIEW_LINE_DOWN{128, 460, 24, 17};
constexpr Rect VIEW_PAGE_UP{161, 440, 47, 17};
constexpr Rect VIEW_PAGE_DOWN{161, 460, 47, 17};
constexpr Rect VIEW_FIRST_PAGE{219, 440, 47, 17};
constexpr Rect VIEW_LAST_PAGE{219, 460, 47, 17};
constexpr Rect VIEW_AREA{0, 17, 640, 463};
constexpr Rect VIEW_PAGE{5, 23, 632, 408};
constexpr int VIEW_POSITION_X = 272, VIEW_POSITION_Y = 444;
// The command-line dialog of RUN.
constexpr Rect RUN_DIALOG{120, 220, 400, 69};
constexpr Rect RUN_OK{127, 227, 69, 25};
constexpr Rect RUN_CANCEL{127, 256, 69, 25};
constexpr Rect RUN_FIELD{212, 264, 293, 12};
constexpr Rect RUN_STRIPES{220, 220, 270, 69};  // between the two ends
constexpr Rect RUN_CAPTION{300, 238, 87, 11};
// The attributes dialog: its buttons and the five boxes.
constexpr Rect ATTR_DIALOG{228, 185, 220, 101};
constexpr Rect ATTR_OK{235, 192, 69, 25};
constexpr Rect ATTR_ALL{235, 223, 69, 25};
constexpr Rect ATTR_CANCEL{235, 254, 69, 25};
constexpr Rect ATTR_SUBDIRECTORIES{319, 195, 12, 12};
constexpr Rect ATTR_READ_ONLY{319, 213, 12, 12};
constexpr Rect ATTR_SYSTEM{319, 230, 12, 12};
constexpr Rect ATTR_HIDDEN{319, 247, 12, 12};
constexpr Rect ATTR_ARCHIVE{319, 264, 12, 12};
constexpr int ATTR_ABORT_HINT_X = 460;
// The format dialog: the drive arrows and letter, the four option boxes, the label field.
constexpr Rect FORMAT_DIALOG{210, 138, 220, 165};
constexpr Rect FORMAT_UP{230, 165, 23, 17};
constexpr Rect FORMAT_UP_DRAWN{230, 163, 23, 17};  // its pictures go two rows higher
constexpr Rect FORMAT_DOWN{230, 199, 23, 17};
constexpr Rect FORMAT_QUICK{282, 150, 12, 12};
constexpr Rect FORMAT_SYSTEM{282, 168, 12, 12};
constexpr Rect FORMAT_UNCONDITIONAL{282, 186, 12, 12};
constexpr Rect FORMAT_BAD_CLUSTERS{282, 204, 12, 12};
constexpr Rect FORMAT_CANCEL{217, 271, 69, 25};
constexpr Rect FORMAT_GO{348, 271, 75, 25};
constexpr Point FORMAT_DRIVE_LETTER{234, 184};
constexpr Rect FORMAT_LABEL_FIELD{262, 247, 116, 13};
constexpr Point FORMAT_LABEL_TEXT{264, 248};
// RELABEL's caption in the text-entry dialog.
constexpr Point RELABEL_CAPTION{300, 144};
}  // namespace place

// Palette indices.
namespace col {
// Roles the program relies on.
constexpr uint8_t BLACK = 0;        // transparent in keyed drawing, black of fields
constexpr uint8_t DIR_TEXT = 5;     // directory rows; also the outer line of dialogs
constexpr uint8_t PARENT_TEXT = 6;  // ".." and "." rows
constexpr uint8_t WHITE = 15;       // counters
constexpr uint8_t LIST_BG = 21;     // lists, glyph cell background
constexpr uint8_t DARK_OUT = 26;    // outer dark bevel
constexpr uint8_t SELECTED_BG = 28;
constexpr uint8_t DARK_IN = 29;  // inner dark bevel
constexpr uint8_t THUMB_PRESSED = 31;
constexpr uint8_t FACE = 32;
constexpr uint8_t LIGHT_IN = 35;   // inner light bevel
constexpr uint8_t LIGHT_OUT = 40;  // outer light bevel
constexpr uint8_t STATUS_TEXT = 47;
constexpr uint8_t GLYPH = 255;

// The generator's own.
constexpr uint8_t INK = 1;       // captions on faces
constexpr uint8_t INK_SOFT = 2;  // second caption tone
constexpr uint8_t SHADOW = 3;    // gaps between buttons, drop shadows
constexpr uint8_t DEEP = 4;      // dark frames
constexpr uint8_t FACE_DARK = 30;
constexpr uint8_t FACE_LIGHT = 34;
constexpr uint8_t HILITE = 42;  // lighter than the outer bevel
constexpr uint8_t GREEN_DARK = 49;
constexpr uint8_t GREEN = 50;
constexpr uint8_t GREEN_LIGHT = 51;
constexpr uint8_t RED_DARK = 56;
constexpr uint8_t RED = 57;
constexpr uint8_t RED_LIGHT = 58;
constexpr uint8_t AMBER = 61;
constexpr uint8_t AMBER_LIGHT = 62;
constexpr uint8_t ACCENT_BLUE = 63;
constexpr uint8_t SKY = 64;     // 64 steps, dusk sky, top to horizon
constexpr uint8_t HILLS = 128;  // 32 steps, far to near
constexpr uint8_t BIRD = 160;   // 32 steps, dark to light rufous
constexpr uint8_t GOLD = 192;   // 32 steps, dark to light
}  // namespace col

}  // namespace skin
