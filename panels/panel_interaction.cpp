/*
 * Handles mouse presses in a panel's list and scroll track, each handler looping on poll_mouse
 * until the left button is released. list_click spots a double click through dclick_count and
 * last_row. Otherwise it marks a stretch of rows with one mode, scrolling when the pointer leaves
 * the list. track_click pages toward a press beside the thumb or drags the thumb. Rows count from
 * the panel's top, so scrolling shifts which entries they name.
 */
#include "panels/panel_interaction.h"

#include <algorithm>

#include "config/settings.h"
#include "panels/open_entry.h"
#include "panels/panel_display.h"
#include "panels/panel_state.h"
#include "screen/display.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/skin_sheet.h"
#include "ui/pressed_button.h"

namespace panels {
namespace {

using screen::pointer;

int last_row = 0;  // the row under the pointer at the last step of the last list click

int raw_row() {
    // Rows are 12 pixels apart from y 52. The division truncates toward zero, so y 41 to 51 still
    // give row 0 and only y 40 or less is negative.
    return (pointer.mouse_y - 52) / 12;
}
int held_row() {
    return std::clamp(raw_row(), 0, ROWS - 1);
}
bool left_down() {
    return (pointer.mouse_buttons & 1) != 0;
}

// The rows and, when the top moved since it was last drawn, the scroll bar.
void redraw_for_drag(int p) {
    PanelState& s = panel[p];
    screen::hide_pointer();
    draw_entry_list(p, s.top);
    Thumb thumb = compute_thumb(s.count, s.top);
    if (s.top != s.last_thumb_top) {
        draw_scrollbar(p, thumb, THUMB_NORMAL);
        s.last_thumb_top = s.top;
    }
}

// Marks rows lo..hi; true when an entry changed.
bool apply_mode(PanelState& s, int lo, int hi, bool select) {
    bool changed = false;
    for (int row = lo; row <= hi; ++row) {
        DirEntry& e = s.at(s.top + row);
        char before = e.kind();
        if (select)
            select_entry(e);
        else
            unselect_entry(e);
        changed = changed || e.kind() != before;
    }
    return changed;
}

// The thumb as drawn after the page.
Thumb page(int p, int delta) {
    PanelState& s = panel[p];
    // Keeps the top within 0..count-ROWS: 60 entries at top 30, paging down by 25, stop at 35.
    s.top = std::clamp(s.top + delta, 0, std::max(0, s.count - ROWS));
    screen::hide_pointer();
    Thumb thumb = compute_thumb(s.count, s.top);
    draw_scrollbar(p, thumb, THUMB_NORMAL);
    draw_entry_list(p, s.top);
    screen::draw_pointer();
    return thumb;
}

// Pages at once, then after 20 frames of holding once a frame while the pointer stays beyond
// the thumb on that side.
void page_while_held(int p, int delta, int& steps) {
    Thumb thumb = page(p, delta);
    auto beyond = [delta, &thumb] {
        return delta < 0 ? pointer.mouse_y < thumb.top : pointer.mouse_y > thumb.top + thumb.length;
    };
    while (left_down()) {
        screen::wait_frame();
        screen::poll_mouse();
        ++steps;
        if (!beyond()) break;
        // Each page refreshes the thumb that beyond() tests, so holding stops once the thumb
        // reaches the pointer.
        if (steps > 20) thumb = page(p, delta);
    }
    screen::wait_release();
}

void drag_thumb(int p, const Thumb& thumb) {
    PanelState& s = panel[p];
    int y0 = thumb.top, length = thumb.length;
    draw_scrollbar(p, y0, length, THUMB_PRESSED);
    // grab keeps the point of the thumb that was pressed under the pointer while it moves.
    int grab = pointer.mouse_y - y0;
    float scale = 294.0f / static_cast<float>(s.count + 1);
    int last_y = y0, last_mouse_y = pointer.mouse_y;
    screen::hide_pointer();
    screen::draw_pointer();
    while (left_down()) {
        screen::poll_mouse();
        int y = std::clamp(pointer.mouse_y - grab, 49, 343 - length);
        // Maps the thumb's offset to a top. With 1025 entries the scale is 294/1026, and a thumb
        // 10 long reaches offset 284 at most, which maps to about 991, short of the last top of
        // 1000 that the next line supplies.
        s.top = std::clamp(static_cast<int>(static_cast<float>(y - 49) / scale), 0, s.count - ROWS);
        // The scale stops short of the end for long lists; the track's end is the last page.
        if (y == 343 - length) s.top = s.count - ROWS;
        screen::wait_frame();
        bool moved = pointer.mouse_y != last_mouse_y;
        last_mouse_y = pointer.mouse_y;
        if (moved && y != last_y) {
            last_y = y;
            screen::hide_pointer();
            draw_scrollbar(p, y, length, THUMB_PRESSED);
            // Over the panel's own columns the pointer is drawn after the rows so they do not
            // paint over it; elsewhere it is drawn first.
            bool over_columns =
                p == 1 ? pointer.mouse_x < 294 : pointer.mouse_x >= 323 && pointer.mouse_x <= 628;
            if (!over_columns) screen::draw_pointer();
            draw_entry_list(p, s.top);
            if (over_columns) screen::draw_pointer();
        } else if (moved) {
            screen::draw_pointer();
        }
    }
    screen::hide_pointer();
    // The released thumb stays where it was last drawn, not where compute_thumb would put it.
    draw_scrollbar(p, last_y, length, THUMB_NORMAL);
    screen::draw_pointer();
    draw_entry_list(p, s.top);
}

void jump(int p, bool to_first, const ui::ButtonArt& arrow) {
    ui::run_pressed(arrow, [p, to_first] {
        PanelState& s = panel[p];
        s.top = to_first ? 0 : std::max(0, s.count - ROWS);
        draw_entry_list(p, s.top);
        Thumb thumb = compute_thumb(s.count, s.top);
        screen::wait_retrace();
        draw_scrollbar(p, thumb, THUMB_NORMAL);
    });
}

}  // namespace

OpenResult list_click(int p) {
    PanelState& s = panel[p];
    int row0 = held_row();
    int& dclick = dclick_count;
    OpenResult opened = OpenResult::stay;
    // A second press on the same row while passes remain opens that row; otherwise a new count
    // starts.
    if (dclick > 0 && row0 == last_row) {
        opened = open_entry(p, row0);
        dclick = 0;
    } else {
        dclick = config::current().settings.Double_click_time;
    }
    // The first row's state chooses the mode for the whole drag: pressing a selected row
    // unselects.
    bool select = !s.at(s.top + row0).is_selected();
    int anchor = row0;
    while (left_down()) {
        screen::poll_mouse();
        int raw = raw_row(), cur = held_row();
        last_row = cur;
        bool changed = apply_mode(s, std::min(anchor, cur), std::max(anchor, cur), select);
        // The anchor only moves down, so moving back up marks from the pointer to the lowest row
        // reached.
        anchor = std::max(anchor, cur);
        screen::wait_retrace();
        if (changed) redraw_for_drag(p);
        // Holding below or above the list scrolls one entry per pass while there is more to show.
        if (raw > ROWS - 1 && s.top < s.count - ROWS) {
            ++s.top;
            redraw_for_drag(p);
        }
        if (raw < 0 && s.top > 0) {
            --s.top;
            redraw_for_drag(p);
        }
        if (dclick > 0) --dclick;
        screen::draw_pointer();
    }
    draw_selection_counters(p);
    return opened;
}

void track_click(int p) {
    PanelState& s = panel[p];
    // A list that fits has no thumb to page or drag.
    if (s.count <= ROWS) return;
    screen::hide_pointer();
    Thumb thumb = compute_thumb(s.count, s.top);
    int steps = 0;
    if (pointer.mouse_y < thumb.top)
        page_while_held(p, -ROWS, steps);
    else if (pointer.mouse_y > thumb.top + thumb.length)
        page_while_held(p, ROWS, steps);
    else
        drag_thumb(p, thumb);
}

void jump_to_first(int p, const ui::ButtonArt& button) {
    jump(p, true, button);
}
void jump_to_last(int p, const ui::ButtonArt& button) {
    jump(p, false, button);
}

}  // namespace panels
