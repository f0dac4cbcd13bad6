/*
 * Opens the configuration file in the text editor in text mode, then reads it back. read_again
 * works on a copy, so a failed read leaves the current configuration in force unless the user
 * picks the defaults. Mouse speeds are set again from the settings then in force before the screen
 * is restored.
 */
#include "config/configuration_reader.h"
#include "config/settings.h"
#include "platform/bios.h"
#include "screen/pointer.h"
#include "tools/program_commands.h"
#include "tools/program_messages.h"
#include "ui/pressed_button.h"
#include "ui/program_hand_over.h"
#include "ui/status_line.h"
#include "ui/work_buffer.h"

namespace tools {
namespace {

// The file read again after the editor; the old configuration stays unless the new one is
// read or the defaults are chosen.
void read_again(const std::string& exe_dir) {
    config::Configuration fresh = config::current();
    if (config::read_configuration(exe_dir, fresh) == config::READ_DONE) {
        config::current() = std::move(fresh);
        return;
    }
    platform::console_write(
        "\nCan't open HALCYON.CFG file!\n"
        "Configuration file must be in same dir with exe.\n"
        "(In this case file can be still open.)\n"
        "Use default or old configurations (d/o)?\n");
    int key = platform::read_key_byte();
    if (key == 0) platform::read_key_byte();
    // Any key but d or D keeps the old configuration; an extended key has its second byte read off
    // first.
    if (key == 'd' || key == 'D') config::apply_defaults();
}

}  // namespace

void options_command(const ui::ButtonArt& button, const std::string& exe_dir) {
    ui::save_screen();
    ui::draw_pressed(button);
    screen::wait_release();
    std::string path = config::configuration_path(exe_dir);
    const config::Helper& editor = config::current().helpers.TEXT_EDIT;
    // The configuration file is checked before the editor, so a missing file is reported even when
    // the editor is missing too.
    if (!config::file_exists(path.c_str())) {
        ui::status_message("Configuration file HALCYON.CFG not found! ");
    } else if (!config::file_exists(editor)) {
        ui::status_message(TEXT_EDITOR_MISSING);
    } else {
        ui::enter_text_mode();
        ui::run_outside(*editor, {config::configuration_to_edit(exe_dir)});
        read_again(exe_dir);
        const config::Settings& s = config::current().settings;
        screen::mouse_setup(s.xspeed, s.yspeed);
        ui::restore_screen();
    }
    // Runs after every branch, including the two that only show a message.
    config::apply_long_name_probe();
    screen::wait_release();
    screen::hide_pointer();
    ui::draw_released(button);
}

}  // namespace tools
