#include "core/main_loop.h"

#include "config/settings.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "core/hot_regions.h"
#include "core/main_commands.h"
#include "core/main_screen.h"
#include "fileops/file_commands.h"
#include "panels/drives.h"
#include "panels/change_drive.h"
#include "panels/navigation_commands.h"
#include "panels/panel_display.h"
#include "panels/panel_interaction.h"
#include "panels/selection_commands.h"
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
#include "tools/program_commands.h"
#include "ui/status_line.h"

namespace core {
namespace {

using panels::active_panel;
using panels::panel;
using screen::pointer;

// Guards of one click pass, for the panel active when the pass starts.
struct Guards {
    bool empty = false;          // E: the active panel holds no entries
    bool no_selection = false;   // S: nothing is selected in it
    bool bad_target = false;     // P: the inactive panel's path could not be entered
};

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
    if (ui::idle_count > 3) ui::wipe_status_line();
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
    ui::idle_count = 0;
}

// Runs the command under the pointer unless one of its guards holds. Returns the command id
// the end-of-pass test sees (EXIT turns into the close box).
int dispatch(int cmd, const Guards& g) {
    using namespace panels;
    bool E = g.empty, S = g.no_selection, P = g.bad_target;
    switch (cmd) {
        case CMD_LEFT_LIST:
        case CMD_RIGHT_LIST: {
            // The guard belongs to the panel active when the click began: a click it stops only
            // activates, and ends here so that the next pass does not judge the new panel.
            activate_panel(cmd == CMD_LEFT_LIST ? 1 : 2);
            if (!E)
                list_click(active_panel);
            else
                screen::wait_release();
            break;
        }
        case CMD_CENTRE_CHANGE_DRIVE: change_drive_dialog(1); break;
        case CMD_CHANGE_DRIVE: change_drive_dialog(2); break;
        case CMD_CLONE_RIGHT:
        case CMD_CLONE_LEFT:
            clone_panel(cmd == CMD_CLONE_RIGHT ? 1 : 2, cmd == CMD_CLONE_RIGHT ? 2 : 1);
            other_path_probed = 0;
            break;
        case CMD_SWAP:
            swap_panels();
            other_path_probed = 0;
            break;
        case CMD_ALL: if (!E) select_all(active_panel); break;
        case CMD_NONE_SELECTED: if (!E) select_none(active_panel); break;
        case CMD_INVERT: if (!E) invert_selection(active_panel); break;
        case CMD_PATTERN: if (!E) select_by_pattern(); break;
        case CMD_LEFT_REFRESH:
        case CMD_RIGHT_REFRESH: {
            int p = cmd == CMD_LEFT_REFRESH ? 1 : 2;
            activate_panel(p);
            refresh_panel(p);
            break;
        }
        case CMD_LEFT_TOP_ARROW: if (!E) jump_to_first(1); break;
        case CMD_LEFT_BOTTOM_ARROW: if (!E) jump_to_last(1); break;
        case CMD_RIGHT_TOP_ARROW: if (!E) jump_to_first(2); break;
        case CMD_RIGHT_BOTTOM_ARROW: if (!E) jump_to_last(2); break;
        case CMD_LEFT_PATH: activate_panel(1); break;
        case CMD_RIGHT_PATH: activate_panel(2); break;
        case CMD_LEFT_SCROLL_BAR:
        case CMD_RIGHT_SCROLL_BAR: {
            int p = cmd == CMD_LEFT_SCROLL_BAR ? 1 : 2;
            track_click(p);
            platform::dos_change_dir(panel[p].path.c_str());
            break;
        }
        case CMD_ROOT: go_to_root(); break;
        case CMD_COPY: if (!E && !S && !P) fileops::copy_selected(); break;
        case CMD_COPY_AS: if (!E && !S && !P) fileops::copy_selected_as(); break;
        case CMD_MOVE: if (!E && !S && !P) fileops::move_selected(); break;
        case CMD_RENAME: if (!E && !S) fileops::rename_selected(); break;
        case CMD_DELETE: if (!E && !S) fileops::delete_selected(); break;
        case CMD_MAKE_DIR: if (!E || cur_drive == 'A' || cur_drive == 'B') fileops::make_directory(); break;
        case CMD_DIR_SIZE: if (!E) fileops::directory_size(); break;
        case CMD_EXIT:
            exit_command();
            pointer.mouse_buttons = 1;
            return CMD_CLOSE_BOX;
        case CMD_ABOUT: about_box(); break;
        case CMD_OPTIONS: tools::options_command(exe_dir); break;
        case CMD_RUN: tools::run_command(); break;
        case CMD_SHELL: tools::shell_command(); break;
        case CMD_EDIT_TEXT: if (!E) tools::edit_text_command(); break;
        case CMD_EDIT_BINARY: if (!E && !S) tools::edit_binary_command(); break;
        case CMD_SHOW: if (!E && !S) tools::show_command(); break;
        case CMD_PLAY: if (!E && !S) tools::play_command(); break;
        default:
            // Commands still to come do nothing yet.
            (void)S;
            (void)P;
            break;
    }
    return cmd;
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
    ui::idle_count = 0;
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
    if (key == 'r' || key == 'R') full_redraw();
    else if (key == 'm' || key == 'M') show_free_memory();
}

void age_status_line() {
    int delay = config::current().settings.status_delay;
    if (ui::idle_count == delay) ui::wipe_status_line();
    if (ui::idle_count == delay + 50) {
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
        int active_x = p == 1 ? 0 : 335, inactive_x = p == 1 ? 335 : 0;
        screen::draw_sheet_rect(screen::sheet1, 5, 138, 264, 20, active_x, 17);
        screen::draw_sheet_rect(screen::sheet1, 5, 159, 264, 20, inactive_x, 17);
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
        if (pointer.mouse_buttons == 2) right_button_pass(cmd);
        else if (pointer.mouse_buttons == 1) cmd = left_button_pass(cmd);
        if (panels::dclick_count > 0) --panels::dclick_count;
        // One pass, one frame: a wait skipped because the pointer was hidden is made up here.
        if (!screen::wait_retrace()) screen::wait_frame();
        screen::draw_pointer();
        age_status_line();
        if (exit_requested == 1 || (cmd == CMD_CLOSE_BOX && pointer.mouse_buttons == 1)) break;
        if (platform::host().close_requested()) break;
    }
}

}  // namespace core
