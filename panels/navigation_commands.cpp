#include "panels/navigation_commands.h"

#include <utility>

#include "panels/drives.h"
#include "panels/panel_display.h"
#include "panels/panel_state.h"
#include "platform/dos.h"
#include "screen/display.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/skin_sheet.h"
#include "ui/pressed_button.h"

namespace panels {
namespace {

using namespace skin;

// Everything about a panel that is drawn from memory alone.
void draw_whole_panel(int p) {
    draw_list_and_scrollbar(p);
    draw_totals(p);
    draw_selection_counters(p);
}

}  // namespace

void draw_swap_button() {
    screen::hide_pointer();
    // The left panel active: the picture whose arrow points the other way.
    const Rect& picture = active_panel == 1 ? s1::SWAP_LEFT_ACTIVE : place::SWAP;
    screen::draw_sheet_rect(screen::sheet1, picture, place::SWAP);
}

void go_to_root(const ui::ButtonArt& button) {
    ui::run_pressed(button, [] {
        PanelState& s = panel[active_panel];
        s.path = s.path.substr(0, 3);
        bool entered = platform::dos_change_dir(s.path.c_str()) == 0;
        if (!entered) s.path = " ";
        s.count = 0;
        s.total_bytes = 0;
        s.file_count = 0;
        s.dir_count = 0;
        s.top = 0;
        if (entered)
            reload_active_panel();
        else
            redraw_active_panel();
    });
}

// The main loop has made panel p the active one already.
void refresh_panel(int p, const ui::ButtonArt& button) {
    ui::run_pressed(button, [p] {
        platform::dos_flush_cache();  // REFRESH promises what the disk holds now
        clear_list_area(p);
        load_panel(p);
    });
}

void clone_panel(int from, int to, const ui::ButtonArt& button) {
    ui::run_pressed(button, [from, to] {
        panel[to] = panel[from];
        draw_whole_panel(to);
        const std::string& path = panel[active_panel].path;
        if (!path.empty() && path[0] != cur_drive) check_drive(path[0]);
        platform::dos_change_dir(path.c_str());
    });
}

void swap_panels(const ui::ButtonArt& button) {
    ui::run_pressed(button, [] {
        std::swap(panel[1], panel[2]);
        draw_whole_panel(1);
        draw_whole_panel(2);
        const std::string& path = panel[active_panel].path;
        if (!path.empty()) check_drive(path[0]);
    });
    draw_swap_button();
}

}  // namespace panels
