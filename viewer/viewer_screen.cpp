/*
 * Draws the viewer's frame and buttons straight to the screen, and keeps the text page as an image
 * in work_buffer at PAGE_IMAGE_OFFSET. Text lines are rendered into that image, LINE_ROWS pixel
 * rows of 640 bytes per line, and the image is then copied to VIEW_PAGE in one put.
 * shift_page_image moves the image by one text line, so a one-line scroll renders only the new
 * row. viewer_regions maps screen areas to ViewerButton ids for the hit test.
 */
#include "viewer/viewer_screen.h"

#include <cstring>

#include "screen/display.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/skin_sheet.h"
#include "screen/text.h"
#include "ui/work_buffer.h"

namespace viewer {
namespace {

using skin::Rect;
namespace s1 = skin::s1;
namespace place = skin::place;
namespace col = skin::col;

// One text line of the page image: 12 pixel rows of 640 bytes, which is 7680 bytes.
constexpr size_t LINE_BYTES = 640 * LINE_ROWS;

struct ScrollButton {
    Rect place, released, pressed;
};
// The table runs in the order VB_LINE_UP..VB_LAST_PAGE because draw_scroll_button indexes it by id
// - VB_LINE_UP. Reordering either the table or the enum would mix up the buttons.
const ScrollButton scroll_buttons[] = {
    {place::VIEW_LINE_UP, s1::SMALL_UP, s1::SMALL_UP_PRESSED},
    {place::VIEW_LINE_DOWN, s1::SMALL_DOWN, s1::SMALL_DOWN_PRESSED},
    {place::VIEW_PAGE_UP, s1::PAGE_UP, s1::PAGE_UP_PRESSED},
    {place::VIEW_PAGE_DOWN, s1::PAGE_DOWN, s1::PAGE_DOWN_PRESSED},
    {place::VIEW_FIRST_PAGE, s1::FIRST_PAGE, s1::FIRST_PAGE_PRESSED},
    {place::VIEW_LAST_PAGE, s1::LAST_PAGE, s1::LAST_PAGE_PRESSED},
};

void put(const Rect& sheet_rect, int x, int y) {
    screen::draw_sheet_rect(screen::sheet1, sheet_rect.x, sheet_rect.y, sheet_rect.w, sheet_rect.h,
                            x, y);
}

void hline(int x, int y, int w, uint8_t colour) {
    screen::fill_rect(x, y, w, 1, colour);
}
void vline(int x, int y, int h, uint8_t colour) {
    screen::fill_rect(x, y, 1, h, colour);
}

}  // namespace

namespace {
constexpr ui::HotRegion region(int id, const Rect& r) {
    return {id, r.x, r.y, r.w, r.h};
}
}  // namespace

const ui::HotRegion viewer_regions[] = {
    region(VB_EXIT, place::VIEW_EXIT),
    region(VB_LINE_UP, place::VIEW_LINE_UP),
    region(VB_LINE_DOWN, place::VIEW_LINE_DOWN),
    region(VB_PAGE_UP, place::VIEW_PAGE_UP),
    region(VB_PAGE_DOWN, place::VIEW_PAGE_DOWN),
    region(VB_FIRST_PAGE, place::VIEW_FIRST_PAGE),
    region(VB_LAST_PAGE, place::VIEW_LAST_PAGE),
    region(VB_CLOSE_BOX, place::CLOSE_BOX),
    {ui::END_OF_TABLE, 0, 0, 0, 0},
};

void draw_viewer_frame() {
    const Rect& area = place::VIEW_AREA;
    screen::fill_rect(area.x, area.y, area.w, area.h, col::LIST_BG);
    // The frame uses fixed coordinates: corner pieces at x 0 and 636 on rows 17 and 436,
    // three-line edges 632 pixels long between them, and side bands over rows 21..435 at x 0 and
    // 637.
    put(s1::VIEW_TOP_LEFT, 0, 17);
    put(s1::VIEW_TOP_RIGHT, 636, 17);
    put(s1::VIEW_BOTTOM_LEFT, 0, 436);
    put(s1::VIEW_BOTTOM_RIGHT, 636, 436);
    hline(4, 17, 632, col::LIGHT_OUT);
    hline(4, 18, 632, col::FACE);
    hline(4, 19, 632, col::DARK_OUT);
    hline(4, 437, 632, col::LIGHT_OUT);
    screen::fill_rect(4, 438, 632, 41, col::FACE);
    hline(4, 479, 632, col::DARK_OUT);
    for (int x : {0, 637}) {
        vline(x, 21, 415, col::LIGHT_IN);
        vline(x + 1, 21, 415, col::FACE);
        vline(x + 2, 21, 415, col::DARK_IN);
    }
    put(s1::EXIT_BUTTON, place::VIEW_EXIT.x, place::VIEW_EXIT.y);
    for (int id = VB_LINE_UP; id <= VB_LAST_PAGE; ++id) draw_scroll_button(id, false);
}

void draw_scroll_button(int id, bool pressed) {
    // id must be one of VB_LINE_UP..VB_LAST_PAGE, which gives a table index of 0..5.
    const ScrollButton& b = scroll_buttons[id - VB_LINE_UP];
    put(pressed ? b.pressed : b.released, b.place.x, b.place.y);
}

void draw_exit_pressed() {
    const Rect& f = s1::PRESSED_DIALOG;
    // The pressed Exit image is put keyed over the Exit button's place, rather than copied like
    // the other pieces.
    screen::put_image_keyed(screen::sheet_at(screen::sheet1, f.x, f.y), place::VIEW_EXIT.x,
                            place::VIEW_EXIT.y, f.w, f.h);
}

void draw_close_box_pressed() {
    put(s1::CLOSE_PRESSED, place::CLOSE_BOX.x, place::CLOSE_BOX.y);
}

uint8_t* page_image() {
    return ui::work_buffer.data() + PAGE_IMAGE_OFFSET;
}

void clear_page_rows(int first, int count) {
    // first and count are in text lines, not pixel rows; each line is LINE_BYTES of background
    // colour.
    std::memset(page_image() + first * LINE_BYTES, col::LIST_BG, count * LINE_BYTES);
}

void render_page_row(int n, const std::string& codes) {
    screen::render_text_line(n, codes.c_str(), page_image());
}

void show_page_image() {
    const Rect& p = place::VIEW_PAGE;
    screen::put_image(page_image(), p.x, p.y, p.w, p.h, screen::SCREEN_W);
}

void shift_page_image(bool down) {
    uint8_t* image = page_image();
    // All lines but one are kept. memmove is used because source and destination overlap.
    size_t kept = (PAGE_LINES - 1) * LINE_BYTES;
    if (down) {
        std::memmove(image + LINE_BYTES, image, kept);
        clear_page_rows(0, 1);
    } else {
        std::memmove(image, image + LINE_BYTES, kept);
        clear_page_rows(PAGE_LINES - 1, 1);
    }
}

void draw_position(int64_t top, int64_t lines, size_t& shown) {
    std::string text = "Position: " + std::to_string(top) + "/" + std::to_string(lines) + " ";
    size_t length = text.size();
    // A shorter text than the last one would leave its last digits standing.
    if (length < shown) text.append(shown - length, ' ');
    shown = length;
    screen::draw_text(place::VIEW_POSITION_X, place::VIEW_POSITION_Y, text.c_str(),
                      col::STATUS_TEXT, col::FACE);
}

}  // namespace viewer
