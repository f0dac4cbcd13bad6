// The CHANGE DRIVE dialog, from the centre column or the command grid.
#pragma once

#include "ui/pressed_button.h"

namespace panels {

// `button` is the one clicked; it stays pressed while the dialog is open.
void change_drive_dialog(const ui::ButtonArt& button);

}  // namespace panels
