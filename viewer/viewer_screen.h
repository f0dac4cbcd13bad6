// The viewer's screen: its frame and buttons, the page image and the position text.
#pragma once

#include <cstdint>
#include <string>

#include "skin/layout.h"
#include "ui/hot_region.h"

namespace viewer {

constexpr int PAGE_LINES = 34;
constexpr int LINE_ROWS = 12;
// The page image in work_buffer: PAGE_LINES text lines of 640-byte rows.
constexpr size_t PAGE_IMAGE_OFFSET = 700000;
constexpr size_t PAGE_IMAGE_BYTES = 640 * LINE_ROWS * PAGE_LINES;
// Room in work_buffer between the screen backup and the page image, for reading the file.
constexpr size_t READ_AREA_OFFSET = 307200 + 4000;
constexpr size_t READ_AREA_BYTES = PAGE_IMAGE_OFFSET - READ_AREA_OFFSET;

enum ViewerButton {
    VB_NONE = 0,
    VB_EXIT = 1,
    VB_LINE_UP = 2,
    VB_LINE_DOWN = 3,
    VB_PAGE_UP = 4,
    VB_PAGE_DOWN = 5,
    VB_FIRST_PAGE = 6,
    VB_LAST_PAGE = 7,
    VB_CLOSE_BOX = 8,
};
extern const ui::HotRegion viewer_regions[];

// The background, the frame and the seven buttons released.
void draw_viewer_frame();
// A scroll button (VB_LINE_UP..VB_LAST_PAGE) pressed or released.
void draw_scroll_button(int id, bool pressed);
void draw_exit_pressed();
void draw_close_box_pressed();

uint8_t* page_image();
// A text line into row n of the page image, and the image to the screen.
void clear_page_rows(int first, int count);
void render_page_row(int n, const std::string& codes);
void show_page_image();
// The page image moved by one line: down (a new first row) or up (a new last row).
void shift_page_image(bool down);

// "Position: top/lines " at its place; `shown` is the length drawn last, which the new text
// covers with blanks.
void draw_position(int64_t top, int64_t lines, size_t& shown);

}  // namespace viewer
