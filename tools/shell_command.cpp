/*
 * Runs the configured command interpreter in text mode and comes back to graphics, with the
 * pressed button shown meanwhile.
 */
#include "config/settings.h"
#include "platform/bios.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/skin_sheet.h"
#include "tools/program_commands.h"
#include "ui/pressed_button.h"
#include "ui/program_hand_over.h"
#include "ui/status_line.h"

namespace tools {

void shell_command(const ui::ButtonArt& button) {
    screen::hide_pointer();
    ui::draw_pressed(button);
    screen::wait_release();
    const config::Helper& shell = config::current().helpers.SHELL;
    // Stays true when the interpreter file does not exist, so a missing file and a failed start
    // give the same status message.
    bool failed = true;
    if (config::file_exists(shell)) {
        ui::leave_graphics();
        platform::console_write("Type EXIT to return.\n\n");
        failed = ui::run_outside(*shell) == -1;
        ui::return_to_graphics();
    }
    screen::hide_pointer();
    if (failed) ui::status_message("Error: Can't run specified dos interpreter! Edit options.");
    ui::draw_released(button);
    ui::restart_idle_count();
}

}  // namespace tools
