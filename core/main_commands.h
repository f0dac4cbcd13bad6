// The small commands the main loop runs itself.
#pragma once

#include "ui/pressed_button.h"

namespace core {

void about_box(const ui::ButtonArt& button);
void show_free_memory();
// The long name of the active panel's entry under the pointer, on the status line.
void show_long_name();
// The EXIT button's pressed look; the loop then ends as for the close box.
void exit_command(const ui::ButtonArt& button);
// "Welcome ..." and "Status: Ready ..." with the run mode, 70 characters either way.
void show_welcome_line();
void show_ready_line();

}  // namespace core
