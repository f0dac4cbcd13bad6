/*
 * Opens a file, tests its start for text unless it is the swap file, counts its lines into a
 * LineIndex while watching for Escape, then shows it a page at a time. The Viewer struct holds the
 * handle, line index and top line shared by render_page, scroll_line, move_page and run_viewer.
 * run_viewer polls mouse and keyboard on each pass and maps the grey cursor keys onto the same
 * button ids the mouse hits. Every way out after the screen is saved goes through leave, which
 * puts the work_buffer image back and closes the file.
 */
#include "viewer/text_viewer.h"

#include <algorithm>
#include <array>

#include "config/settings.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "screen/display.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "ui/hot_region.h"
#include "ui/status_line.h"
#include "ui/work_buffer.h"
#include "viewer/file_text.h"
#include "viewer/line_counting.h"
#include "viewer/line_index.h"
#include "viewer/viewer_screen.h"

namespace viewer {
namespace {

using screen::pointer;

// These are values of pointer.mouse_buttons. Any other nonzero value is accepted only by the page
// buttons, which test for nonzero.
constexpr int LEFT = 1, RIGHT = 2;

struct Viewer {
    int handle = -1;
    bool swap_file = false;
    LineIndex index;
    // Index of the first line shown. run_viewer keeps it between 0 and lines - PAGE_LINES, and at
    // 0 when the file fits on one page.
    int64_t top = 0;
    bool pressed = false;       // a scroll button is shown pressed
    // draw_position pads with blanks up to this length so that old digits are covered.
    size_t position_shown = 0;  // length of the position text on the screen
};

bool passes_text_test(int handle) {
    std::array<char, TEXT_TEST_BYTES> start;
    size_t filled = 0;
    // Short reads are read on, so the test sees what the file holds.
    while (filled < start.size()) {
        int64_t got = platform::dos_read(handle, start.data() + filled, start.size() - filled);
        // A read error or end of file ends the fill. A file shorter than TEXT_TEST_BYTES is judged
        // on the bytes it has.
        if (got <= 0) break;
        filled += static_cast<size_t>(got);
    }
    return looks_like_text(std::string_view(start.data(), filled));
}

// Escape, among the keys typed while the lines are counted; the others are dropped.
bool escape_typed() {
    bool escape = false;
    // Every pending keystroke is consumed, so keys typed during counting do not reach the viewer
    // loop.
    while (platform::bios_key_peek() != 0)
        escape |= platform::bios_key_read() == platform::KEYSTROKE_ESC;
    return escape;
}

void render_page(const Viewer& v) {
    clear_page_rows(0, PAGE_LINES);
    // Rows past the last line stay cleared, so a short file shows blank rows below its end.
    for (int n = 0; n < PAGE_LINES && v.top + n < v.index.lines(); ++n)
        render_page_row(n, read_shown_line(v.handle, v.index, v.top + n));
    show_page_image();
}

void draw_position(Viewer& v) {
    viewer::draw_position(v.top, v.index.lines(), v.position_shown);
}

ViewResult leave(Viewer& v, ViewResult result) {
    screen::hide_pointer();
    // Copies the full-screen image held at the start of work_buffer back onto the screen, covering
    // the viewer.
    screen::put_image(ui::work_buffer.data(), 0, 0, screen::SCREEN_W, screen::SCREEN_H,
                      screen::SCREEN_W);
    platform::dos_close(v.handle);
    return result;
}

void scroll_line(Viewer& v, bool up) {
    screen::hide_pointer();
    draw_scroll_button(up ? VB_LINE_UP : VB_LINE_DOWN, true);
    // Callers only scroll when the move is allowed, so top stays in range.
    v.top += up ? -1 : 1;
    shift_page_image(up);
    int row = up ? 0 : PAGE_LINES - 1;
    render_page_row(row, read_shown_line(v.handle, v.index, v.top + row));
    // With smooth_scroll set to 1, each one-line step first waits a frame, which paces a held
    // button.
    if (config::current().settings.smooth_scroll == 1) screen::wait_frame();
    show_page_image();
    v.pressed = true;
}

// A page move: the new top line and the button shown pressed.
void move_page(Viewer& v, int id, int64_t top) {
    screen::hide_pointer();
    draw_scroll_button(id, true);
    v.top = top;
    // The page itself is not drawn here; run_viewer renders it afterwards because redraw becomes
    // 3.
    v.pressed = true;
}

// The grey cursor keys stand for buttons: the id and the mouse button they act as.
bool key_as_button(uint16_t key, int& id, int& buttons) {
    struct KeyButton {
        uint16_t key;
        int id, buttons;
    };
    // Up, Down, Home and End act as left clicks. PgUp and PgDn act as right clicks, so they page
    // without waiting for a release, as the right mouse button does.
    static const KeyButton keys[] = {
        {platform::GREY_UP, VB_LINE_UP, LEFT},      {platform::GREY_DOWN, VB_LINE_DOWN, LEFT},
        {platform::GREY_PGUP, VB_PAGE_UP, RIGHT},   {platform::GREY_PGDN, VB_PAGE_DOWN, RIGHT},
        {platform::GREY_HOME, VB_FIRST_PAGE, LEFT}, {platform::GREY_END, VB_LAST_PAGE, LEFT},
    };
    for (const KeyButton& k : keys)
        if (k.key == key) {
            id = k.id;
            buttons = k.buttons;
            return true;
        }
    return false;
}

ViewResult run_viewer(Viewer& v) {
    for (;;) {
        int redraw = 0;
        screen::poll_mouse();
        int id = ui::hit_test(viewer_regions, pointer.mouse_x, pointer.mouse_y);
        int buttons = pointer.mouse_buttons;
        // A held scroll button keeps the pointer hidden while the page moves.
        if (!(buttons == LEFT && v.pressed)) {
            screen::wait_retrace();
            screen::draw_pointer();
        }
        if (platform::bios_key_peek() != 0) {
            uint16_t key = platform::bios_key_read();
            while (platform::key_waiting()) platform::read_key_byte();
            if (key == platform::KEYSTROKE_ESC) {
                screen::hide_pointer();
                draw_exit_pressed();
                return leave(v, ViewResult::escaped);
            }
            // Only the six grey keys replace the mouse's id and buttons; any other key leaves them
            // as the mouse set them.
            key_as_button(key, id, buttons);
        }

        const int64_t lines = v.index.lines();
        // With 100 lines, top can go down until it reaches 66; with 34 or fewer lines it cannot
        // move down at all.
        const bool can_go_down = lines > PAGE_LINES && v.top < lines - PAGE_LINES;
        bool asked = false, acted = false;
        switch (id) {
            case VB_LINE_UP:
                // asked means the right mouse button was held over this control, and acted means
                // the move was possible. If asked but not acted, wait_release at the end of the
                // pass blocks until the button is let go.
                if ((asked = buttons == LEFT) && (acted = v.top > 0)) scroll_line(v, true);
                break;
            case VB_LINE_DOWN:
                if ((asked = buttons == LEFT) && (acted = can_go_down)) scroll_line(v, false);
                break;
            case VB_PAGE_UP:
                if ((asked = buttons != 0) && (acted = v.top > 0))
                    move_page(v, id, std::max<int64_t>(0, v.top - PAGE_LINES));
                break;
            case VB_PAGE_DOWN:
                if ((asked = buttons != 0) && (acted = can_go_down))
                    move_page(v, id, std::min(v.top + PAGE_LINES, lines - PAGE_LINES));
                break;
            case VB_FIRST_PAGE:
                if ((asked = buttons == LEFT) && (acted = v.top > 0)) move_page(v, id, 0);
                break;
            case VB_LAST_PAGE:
                if ((asked = buttons == LEFT) && (acted = can_go_down))
                    move_page(v, id, lines - PAGE_LINES);
                break;
            case VB_EXIT:
            case VB_CLOSE_BOX:
                if (buttons == LEFT) {
                    screen::hide_pointer();
                    if (id == VB_EXIT)
                        draw_exit_pressed();
                    else
                        draw_close_box_pressed();
                    screen::wait_release();
                    return leave(v, id == VB_EXIT ? ViewResult::closed : ViewResult::leave_system);
                }
                break;
            default:
                break;
        }
        if (acted) {
            // 1 marks a one-line scroll that scroll_line has already drawn; 3 marks a page move
            // that still needs render_page. Both redraw the position text.
            redraw = id == VB_LINE_UP || id == VB_LINE_DOWN ? 1 : 3;
        } else if (v.pressed && (pointer.mouse_buttons == 0 || id == VB_NONE)) {
            screen::hide_pointer();
            for (int b = VB_LINE_UP; b <= VB_LAST_PAGE; ++b) draw_scroll_button(b, false);
            v.pressed = false;
        }
        if (redraw == 3) {
            render_page(v);
            // A page button held with the left button pages once; the right button repeats.
            if ((id == VB_PAGE_UP || id == VB_PAGE_DOWN) && buttons == LEFT) screen::wait_release();
        }
        if (redraw != 0) draw_position(v);
        if (asked && !acted) screen::wait_release();
    }
}

}  // namespace

ViewResult view_text_file(const std::string& path) {
    Viewer v;
    v.handle = platform::dos_open(path.c_str(), platform::OPEN_READ);
    // The screen is not saved yet, so this early return needs no leave.
    if (v.handle < 0) return ViewResult::cannot_open;
    // The swap file skips the text test and the status-line messages.
    v.swap_file = is_swap_file_path(path);
    if (!v.swap_file) {
        ui::wipe_status_line();
        if (!passes_text_test(v.handle)) {
            platform::dos_close(v.handle);
            return ViewResult::not_text;
        }
    }

    ui::save_screen();
    draw_viewer_frame();
    if (!v.swap_file) ui::status_text("Counting lines...");
    // Counting reads through the work_buffer area between the saved screen and the page image.
    // escape_typed is offered as the way to stop the count.
    CountEnd counted = count_lines(v.handle, v.index, ui::work_buffer.data() + READ_AREA_OFFSET,
                                   READ_AREA_BYTES, escape_typed);
    // Escape during counting shows Exit pressed and returns escaped without showing any page.
    if (counted == CountEnd::stopped) {
        draw_exit_pressed();
        return leave(v, ViewResult::escaped);
    }
    if (!v.swap_file) {
        ui::wipe_status_line();
        ui::status_text(("File name: " + path).c_str());
    }
    draw_position(v);
    render_page(v);
    return run_viewer(v);
}

}  // namespace viewer
