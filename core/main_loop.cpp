#include "core/main_loop.h"

#include "config/settings.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "core/command_table.h"
#include "core/hot_regions.h"
#include "core/main_commands.h"
#include "core/main_screen.h"
#include "panels/drives.h"
#include "panels/navigation_commands.h"
#include "panels/panel_display.h"
#include "panels/panel_interaction.h"
#include "panels/panel_state.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/host.h"
#include "platform/vbe.h"
#include "screen/display.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/skin_sheet.h"
#include "screen/text.h"
#include "ui/status_line.h"

namespace core {
namespace {

using panels::active_panel;
using panels::panel;
using screen::pointer;

Guards panel_guards() {
    Guards g;
    panels::PanelState& s = panel[active_panel];
    g.empty = s.count <= 0;
    g.no_selection = true;
    for (int i = 0; i < s.count && g.no_selection; ++i) g.no_selection = !s.at(i).is_selected();
    return g;
}

// Tries the inactive panel's path and comes back; the left button marks an unusable path.
bool probe_other_path(bool mark_unusable) {
    std::string& other = panel[panels::other_panel(active_panel)].path;
    scratch_path = panel[active_panel].path;
    bool failed = platform::dos_change_dir(other.c_str()) != 0;
    if (failed && mark_unusable) other = " ";
    platform::dos_change_dir(scratch_path.c_str());
    return failed;
}

void reselect_active_directory(bool floppies_too) {
    const std::string& path = panel[active_panel].path;
    if (!path.empty() && path[0] != panels::cur_drive) panels::check_drive(path[0]);
    if (floppies_too || panels::cur_drive > 'B') platform::dos_change_dir(path.c_str());
}

void begin_click_pass() {
    if (pointer.pointer_hidden == 0 && pointer.mouse_y < 17) screen::hide_pointer();
    if (ui::idle_passes() > 3) ui::wipe_status_line();
}

void right_button_pass(int cmd) {
    begin_click_pass();
    Guards g = panel_guards();
    probe_other_path(false);
    if (cmd == CMD_LEFT_LIST || cmd == CMD_RIGHT_LIST) {
        activate_panel(cmd == CMD_LEFT_LIST ? 1 : 2);
        // As with the left button, a click the guard stops only activates.
        if (!g.empty)
            show_long_name();
        else
            screen::wait_release();
    }
    reselect_active_directory(true);
    ui::restart_idle_count();
}

// Runs the command under the pointer unless one of its guards holds. Returns the command id
// the end-of-pass test sees (EXIT turns into the close box).
int dispatch(int cmd, const Guards& g) {
    const Command* c = find_command(cmd);
    if (c == nullptr || !guards_pass(*c, g)) return cmd;
    Click click{*c, g, cmd};
    c->run(click);
    return click.seen_as;
}

int left_button_pass(int cmd) {
    begin_click_pass();
    Guards g = panel_guards();
    const std::string& other = panel[panels::other_panel(active_panel)].path;
    if (!other.empty() && other[0] != ' ' && other_path_probed == 0) {
        g.bad_target = probe_other_path(true);
        other_path_probed = 1;
    }
    cmd = dispatch(cmd, g);
    reselect_active_directory(false);
    ui::restart_idle_count();
    return cmd;
}

// Key 'r': the mode, the palette and the whole screen drawn again. The pointer stays where it
// is, which is where the host's pointer is: at (0,0) the next click would close the program.
void full_redraw() {
    screen::query_mode();
    int x = pointer.mouse_x, y = pointer.mouse_y;
    draw_main_screen();
    pointer.mouse_x = x;
    pointer.mouse_y = y;
    panels::load_panel(1);
    panels::load_panel(2);
    int active = active_panel;
    activate_panel(panels::other_panel(active));
    activate_panel(active);
}

void handle_key() {
    if (!platform::key_waiting()) return;
    int key = platform::read_key_byte();
    if (key == 'r' || key == 'R')
        full_redraw();
    else if (key == 'm' || key == 'M')
        show_free_memory();
}

void age_status_line() {
    int delay = config::current().settings.status_delay;
    if (ui::idle_passes() == delay) ui::wipe_status_line();
    if (ui::idle_passes() == delay + 50) {
        screen::hide_pointer();
        show_ready_line();
    }
    ui::count_idle_pass();
}

}  // namespace

void activate_panel(int p) {
    if (active_panel != p) {
        const std::string& path = panel[p].path;
        if (!path.empty()) panels::check_drive(path[0]);
        platform::dos_change_dir(path.c_str());
        screen::hide_pointer();
        active_panel = p;
        const skin::Rect& active =
            p == 1 ? skin::place::LEFT_PATH_LINE : skin::place::RIGHT_PATH_LINE;
        const skin::Rect& inactive =
            p == 1 ? skin::place::RIGHT_PATH_LINE : skin::place::LEFT_PATH_LINE;
        screen::draw_sheet_rect(screen::sheet1, skin::s1::PATH_ACTIVE, active);
        screen::draw_sheet_rect(screen::sheet1, skin::s1::PATH_INACTIVE, inactive);
        panels::draw_entry_list(2, panel[2].top);
        panels::draw_entry_list(1, panel[1].top);
        other_path_probed = 0;
    }
    screen::hide_pointer();
    panels::draw_swap_button();
}

void run_main_loop() {
    for (;;) {
        screen::poll_mouse();
        handle_key();
        int cmd = ui::hit_test(main_hot_regions, pointer.mouse_x, pointer.mouse_y);
        if (pointer.mouse_buttons == 2)
            right_button_pass(cmd);
        else if (pointer.mouse_buttons == 1)
            cmd = left_button_pass(cmd);
        if (panels::dclick_count > 0) --panels::dclick_count;
        platform::host().show_location(panel[active_panel].path);
        // One pass, one frame: a wait skipped because the pointer was hidden is made up here.
        if (!screen::wait_retrace()) screen::wait_frame();
        screen::draw_pointer();
        age_status_line();
        if (cmd == CMD_CLOSE_BOX && pointer.mouse_buttons == 1) break;
        if (platform::host().close_requested()) break;
    }
}

}  // namespace core
