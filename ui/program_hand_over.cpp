/*
 * Hands the display to an outside program and takes it back: the screen is saved and text mode
 * set, the program runs with the mouse driver's settings, and afterwards the configured mouse
 * speeds and the saved screen return.
 */
#include "ui/program_hand_over.h"

#include "config/settings.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/vbe.h"
#include "screen/pointer.h"
#include "ui/work_buffer.h"

namespace ui {

void enter_text_mode() {
    platform::bios_set_text_mode();
}

void leave_graphics() {
    save_screen();
    enter_text_mode();
}

int run_outside(const std::string& program, const std::vector<std::string>& args) {
    // The mouse goes back to the driver's settings before the program starts; the configured
    // speeds are set again afterwards, whatever the result.
    screen::mouse_restore();
    int result = platform::dos_exec(program.c_str(), args);
    const config::Settings& s = config::current().settings;
    screen::mouse_setup(s.xspeed, s.yspeed);
    return result;
}

void return_to_graphics() {
    restore_screen();
}

void press_any_key(const char* text) {
    platform::console_write(text);
    // A zero first byte means a special key whose scan code follows; both bytes are taken so
    // neither is left for later reads.
    if (platform::read_key_byte() == 0) platform::read_key_byte();  // a special key's second byte
}

int hand_over(const std::string& program, const std::vector<std::string>& args) {
    leave_graphics();
    int result = run_outside(program, args);
    return_to_graphics();
    return result;
}

}  // namespace ui
