// READ: every selected file of the active panel, one after the other, in the text viewer.
#pragma once

#include "ui/pressed_button.h"

namespace viewer {

// True when the viewer's close box asked for the whole system to end.
bool read_command(const ui::ButtonArt& button);

}  // namespace viewer
