// FIND: the file names of the active panel's tree that match a pattern, written into the swap
// file and shown in the viewer.
#pragma once

#include "ui/pressed_button.h"

namespace viewer {

// True when the viewer's close box asked for the whole system to end.
bool find_files(const ui::ButtonArt& button);

}  // namespace viewer
