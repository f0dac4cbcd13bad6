/*
 * Runs the program from start to finish. It records the start directory in both panels, reads the
 * settings, checks the drives and prepares graphics. Then it draws the screen, loads both panels
 * and hands control to the main loop. Refusing the default settings ends with status 0, and a
 * graphics failure ends through fatal_exit with its code as the status. After the loop, shut_down
 * shows the close box pressed, restores the mouse and returns to text mode.
 */
#include "core/startup.h"

#include <string>

#include "config/configuration_reader.h"
#include "config/settings.h"
#include "core/app_state.h"
#include "core/command_table.h"
#include "core/main_commands.h"
#include "core/main_loop.h"
#include "core/main_screen.h"
#include "panels/drives.h"
#include "panels/open_entry.h"
#include "panels/panel_display.h"
#include "panels/panel_state.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/mouse.h"
#include "platform/vbe.h"
#include "screen/display.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/skin_sheet.h"
#include "screen/text.h"
#include "tools/program_commands.h"
#include "ui/status_line.h"
#include "ui/work_buffer.h"

namespace core {
namespace {

constexpr int MIN_VIDEO_KB = 512;

// The result keeps the trailing backslash so a file name can be appended: "C:\TOOLS\X.EXE" gives
// "C:\TOOLS\". A path with no backslash gives an empty string.
std::string directory_of(const std::string& program_path) {
    size_t slash = program_path.rfind('\\');
    return slash == std::string::npos ? std::string() : program_path.substr(0, slash + 1);
}

// The configuration, or the defaults when the user accepts them. False ends the program.
bool read_settings() {
    // Any result other than READ_DONE leads to the prompt.
    if (config::read_configuration(exe_dir) == config::READ_DONE) return true;
    platform::console_write(
        "\nCan't open HALCYON.CFG file!\n"
        "Configuration file must be in same directory with exe.\n"
        "Use default (Y/N)?\n");
    int key = platform::read_key_byte();
    // Only y or Y accepts the defaults; any other key makes run_program return 0.
    if (key != 'y' && key != 'Y') return false;
    config::apply_defaults();
    return true;
}

bool allocate_buffers() {
    // The && chain stops at the first failed allocation, and each failure is reported as
    // FATAL_MEMORY. The entry arrays are sized from max_DIR_size, so the settings must already be
    // read.
    return screen::allocate_sheet(screen::sheet2) && screen::allocate_sheet(screen::sheet1) &&
           ui::allocate_work_buffer() &&
           panels::allocate_entry_arrays(config::current().settings.max_DIR_size) &&
           screen::allocate_text_scratch();
}

// Every requirement of graphics, checked in the order whose first failure is reported.
FatalCode prepare_graphics() {
    if (!allocate_buffers()) return FATAL_MEMORY;
    // Both skin sheets are read from the executable file itself, as parts 1 and 2, into one shared
    // palette.
    std::string exe_path = exe_dir + "halcyon.exe";
    if (screen::load_sheet(screen::sheet1, screen::palette, exe_path, 1) != 0 ||
        screen::load_sheet(screen::sheet2, screen::palette, exe_path, 2) != 0)
        return FATAL_SHEETS;
    if (!screen::mouse_present()) return FATAL_MOUSE;
    // The driver's sensitivity is saved before mouse_setup applies the configured x and y speeds.
    screen::mouse_save_driver_sensitivity();
    const config::Settings& s = config::current().settings;
    screen::mouse_setup(s.xspeed, s.yspeed);
    // Under 512 KB of video memory gives FATAL_DISPLAY, which is checked before the mode.
    if (screen::query_display() < MIN_VIDEO_KB) return FATAL_DISPLAY;
    if (screen::query_mode() != 0) return FATAL_MODE;
    return FATAL_NONE;
}

void shut_down() {
    screen::hide_pointer();
    // The close box shows as pressed while the program waits for the button to be released.
    ui::draw_pressed(find_command(CMD_CLOSE_BOX)->button);
    screen::wait_release();
    screen::mouse_restore();
    platform::bios_set_text_mode();
    platform::console_write("Thank You for using Kestrel Manager.\n");
}

}  // namespace

int run_program(int argc, char** argv) {
    std::string start_dir;
    platform::dos_get_current_dir(platform::dos_current_drive(), start_dir);
    panels::panel[1].path = start_dir;
    panels::panel[2].path = start_dir;
    // An empty start directory falls back to drive C.
    panels::cur_drive = start_dir.empty() ? 'C' : start_dir[0];
    // A missing or null argv[0] leaves exe_dir empty, so the data files are named without a
    // directory.
    exe_dir = directory_of(argc > 0 && argv[0] ? argv[0] : "");

    if (!read_settings()) return 0;
    // The settings reference is taken after the probe, so the printed long-name line reflects it.
    config::apply_long_name_probe();
    const config::Settings& s = config::current().settings;
    platform::console_write(s.win_long_names == 1 ? "Long filenames supported.\n"
                                                  : "No support for long filenames.\n");
    // DOS critical errors cannot happen on this host: failing calls simply return their error.
    platform::console_write("Initializing...\n");
    panels::build_drive_list();
    panels::disk_retry_count = 5;
    panels::check_drive(panels::cur_drive);

    if (FatalCode fatal = prepare_graphics(); fatal != FATAL_NONE) {
        fatal_exit(fatal);
        // The exit status is the failure code, 2 to 6.
        return fatal;
    }
    panels::set_file_opener(tools::open_file_entry);
    draw_main_screen();
    panels::load_panel(1);
    panels::load_panel(2);
    activate_panel(1);
    show_welcome_line();
    // Restarting the idle count keeps the welcome line up until the main loop's status delay wipes
    // it.
    ui::restart_idle_count();
    run_main_loop();
    shut_down();
    return 0;
}

}  // namespace core
