/*
 * Draws a panel's parts at fixed screen positions, with geometry choosing the rectangles and x
 * offsets for the left panel (1) or, for any other number, the right one. load_panel rereads a
 * directory and draws it from the top of the list, while reload keeps the old top as far as the
 * new list allows. redraw_active_panel and reload_other_panel end by checking the active panel's
 * drive so it is current again. draw_totals also clears the selection counters' area, so
 * draw_selection_counters comes after it wherever both run.
 */
#include "panels/panel_display.h"

#include <algorithm>
#include <string>

#include "config/settings.h"
#include "panels/directory_reading.h"
#include "panels/drives.h"
#include "panels/panel_state.h"
#include "screen/display.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/skin_sheet.h"
#include "screen/text.h"

namespace panels {
namespace {

using namespace skin::col;
constexpr uint8_t SELECTED_FILE_FG = WHITE, COUNTER_FG = WHITE, PATH_FG = STATUS_TEXT;

struct Geometry {
    skin::Rect list, track, totals, selected, selected_clear;
    int path_x, row_x, clear_x, totals_x, selected_x;
};

const Geometry& geometry(int p) {
    using namespace skin::place;
    static const Geometry left{
        LEFT_LIST, LEFT_SCROLL_BAR, LEFT_TOTALS, LEFT_SELECTED, LEFT_SELECTED, 9, 4, 3, 53, 207};
    static const Geometry right{RIGHT_LIST,
                                RIGHT_SCROLL_BAR,
                                RIGHT_TOTALS,
                                RIGHT_SELECTED,
                                RIGHT_SELECTED_CLEAR,
                                343,
                                339,
                                338,
                                388,
                                542};
    return p == 1 ? left : right;
}

void draw_row(const DirEntry& e, int x, int y) {
    // Takes exactly 36 bytes of the row text, so every row covers the same width; plain files fall
    // to the default and use the raw text call, with no colours passed.
    std::string text(e.row_text(), 36);
    switch (e.kind()) {
        case DirEntry::DIR:
            screen::draw_text(x, y, text.c_str(), DIR_TEXT, LIST_BG);
            break;
        case DirEntry::PARENT:
            screen::draw_text(x, y, text.c_str(), PARENT_TEXT, LIST_BG);
            break;
        case DirEntry::DIR_SELECTED:
            screen::draw_text(x, y, text.c_str(), DIR_TEXT, SELECTED_BG);
            break;
        case DirEntry::FILE_SELECTED:
            screen::draw_text(x, y, text.c_str(), SELECTED_FILE_FG, SELECTED_BG);
            break;
        default:
            screen::draw_text_raw(x, y, text.c_str());
            break;
    }
}

// Builds 44 blanks, writes the path's first two characters, then the name after the last backslash
// from column 2, then the free bytes ending at column 31 over anything beneath them, and keeps 31
// characters. For "C:\GAMES\DOOM" with 1234567 free this gives "C:DOOM", blanks, and the digits in
// columns 24 to 30. The root "C:\" shows only "C:" and the digits, and a one-character path such
// as " " yields just that character.
std::string path_line(const PanelState& s) {
    std::string line(44, ' ');
    const std::string& path = s.path;
    line.replace(0, std::min<size_t>(2, path.size()), path.substr(0, 2));
    size_t slash = path.rfind('\\');
    if (slash != std::string::npos) {
        std::string last = path.substr(slash + 1);
        line.replace(2, std::min<size_t>(last.size(), 42), last.substr(0, 42));
    }
    std::string free = std::to_string(s.free_bytes);
    if (free.size() <= 31) line.replace(31 - free.size(), free.size(), free);
    return line.substr(0, path.size() == 1 ? std::min<size_t>(31, path.size()) : 31);
}

}  // namespace

void clear_list_area(int p) {
    screen::hide_pointer();
    screen::fill_rect(geometry(p).list, LIST_BG);
}

void draw_vline(int x, int y, int length, uint8_t colour) {
    if (length > 0) screen::fill_rect(x, y, 1, length, colour);
}

void draw_entry_list(int p, int top) {
    PanelState& s = panel[p];
    const Geometry& g = geometry(p);
    screen::hide_pointer();
    screen::fill_rect(g.path_x, 21, 31 * 8, 12, BLACK);
    screen::draw_text(g.path_x, 21, path_line(s).c_str(), PATH_FG, BLACK);
    int drawn = 0;
    for (; drawn < ROWS; ++drawn) {
        const DirEntry& e = s.at(top + drawn);
        if (e.is_free()) break;
        draw_row(e, g.row_x, 52 + 12 * drawn);
    }
    // Clears from the first undrawn row down to y 353: with 10 rows drawn it starts at y 172 and
    // is 181 pixels tall.
    if (drawn < ROWS) screen::fill_rect(g.clear_x, 52 + 12 * drawn, 291, 301 - 12 * drawn, LIST_BG);
}

// A list that fits keeps the full-track thumb. Otherwise the thumb shrinks with the rows beyond a
// page, never below 10, and the rest of the 294-pixel track is shared out per hidden row. For
// example, 50 entries give n 25, length 147 and step 5.88, so top 25 puts the thumb at 196 with
// its bottom on the track's end at 343.
Thumb compute_thumb(int count, int top) {
    Thumb thumb;
    if (count <= ROWS) return thumb;
    float n = static_cast<float>(count - ROWS);
    float length = 294.0f / (1.0f + 0.04f * n);
    thumb.length = std::max(10, static_cast<int>(length));
    float step = (294.0f - static_cast<float>(thumb.length)) / n;
    thumb.top = 49 + static_cast<int>(static_cast<float>(top) * step);
    return thumb;
}

void draw_scrollbar(int p, const Thumb& thumb, ThumbStyle style) {
    draw_scrollbar(p, thumb.top, thumb.length, style);
}

void draw_scrollbar(int p, int top_y, int length, ThumbStyle style) {
    const skin::Rect& track = geometry(p).track;
    // end is the bottom cap's height; the side lines run between the caps, and draw_vline drops
    // them when the thumb is no taller than both caps together.
    const int x = track.x, end = skin::s1::THUMB_BOTTOM.h;
    screen::hide_pointer();
    screen::fill_rect(track, BLACK);
    screen::draw_sheet_rect(screen::sheet1, skin::s1::THUMB_TOP, skin::Point{x, top_y});
    screen::draw_sheet_rect(screen::sheet1, skin::s1::THUMB_BOTTOM,
                            skin::Point{x, top_y + length - end});
    draw_vline(x, top_y + end, length - 2 * end, LIGHT_IN);
    draw_vline(x + 6, top_y + end, length - 2 * end, DARK_IN);
    screen::fill_rect(x + 1, top_y + 1, 5, length - 2,
                      style == panels::THUMB_PRESSED ? skin::col::THUMB_PRESSED : FACE);
}

void draw_totals(int p) {
    const PanelState& s = panel[p];
    const Geometry& g = geometry(p);
    screen::hide_pointer();
    screen::fill_rect(g.totals, FACE);
    screen::fill_rect(g.selected, FACE);
    std::string counts = std::to_string(s.file_count) + "/" + std::to_string(s.dir_count);
    screen::draw_text(g.totals_x, 357, counts.c_str(), COUNTER_FG, FACE);
    screen::draw_text(g.totals_x, 370, std::to_string(s.total_bytes).c_str(), COUNTER_FG, FACE);
}

void draw_selection_counters(int p) {
    PanelState& s = panel[p];
    const Geometry& g = geometry(p);
    int files = 0, dirs = 0;
    int64_t bytes = 0;
    for (int i = 0; i < s.count; ++i) {
        const DirEntry& e = s.at(i);
        if (!e.is_selected()) continue;
        (e.kind() == DirEntry::FILE_SELECTED ? files : dirs) += 1;
        // Sizes are parsed back from each entry's text at its SIZE offset and summed in 64 bits.
        bytes += static_cast<int64_t>(size_from_text(e.bytes + DirEntry::SIZE));
    }
    screen::hide_pointer();
    screen::fill_rect(g.selected_clear, FACE);
    std::string counts = std::to_string(files) + "/" + std::to_string(dirs);
    screen::draw_text(g.selected_x, 357, counts.c_str(), COUNTER_FG, FACE);
    screen::draw_text(g.selected_x, 370, std::to_string(bytes).c_str(), COUNTER_FG, FACE);
}

void draw_list_and_scrollbar(int p) {
    PanelState& s = panel[p];
    draw_entry_list(p, s.top);
    Thumb thumb = compute_thumb(s.count, s.top);
    screen::wait_retrace();
    draw_scrollbar(p, thumb, THUMB_NORMAL);
}

void load_panel(int p) {
    PanelState& s = panel[p];
    s.count = read_directory(s.path, s.entries, s.total_bytes, s.dir_count, s.file_count);
    sort_entries(s.entries, s.count);
    // When the read came within two slots of max_DIR_size, the READING area is left as it stands;
    // a failed read with count -1 still clears it.
    if (s.count <= config::current().settings.max_DIR_size - 2) {
        screen::hide_pointer();
        screen::fill_rect(skin::place::READING, FACE);
    }
    s.free_bytes = query_disk_space(s.path.empty() ? cur_drive : s.path[0]).free_space;
    draw_entry_list(p, 0);
    draw_totals(p);
    s.top = 0;
    draw_scrollbar(p, compute_thumb(s.count, 0), THUMB_NORMAL);
    draw_selection_counters(p);
}

void redraw_active_panel() {
    int p = active_panel;
    PanelState& s = panel[p];
    screen::hide_pointer();
    draw_entry_list(p, s.top);
    draw_scrollbar(p, compute_thumb(s.count, s.top), THUMB_NORMAL);
    draw_selection_counters(p);
    if (!s.path.empty()) check_drive(s.path[0]);
}

namespace {

void reload(int p) {
    PanelState& s = panel[p];
    int remembered = s.top;
    clear_list_area(p);
    // The panel's drive is checked, and so made current when ready, before the read.
    if (!s.path.empty()) check_drive(s.path[0]);
    load_panel(p);
    // Clamps the remembered top to the new list: a remembered 20 with 30 entries gives 5, and with
    // 10 entries it gives 0.
    s.top = std::max(0, std::min(remembered, s.count - ROWS));
    draw_entry_list(p, s.top);
    draw_scrollbar(p, compute_thumb(s.count, s.top), THUMB_NORMAL);
}

}  // namespace

void reload_active_panel() {
    reload(active_panel);
}

void reload_other_panel() {
    reload(other_panel(active_panel));
    const std::string& path = panel[active_panel].path;
    if (!path.empty()) check_drive(path[0]);
}

}  // namespace panels
