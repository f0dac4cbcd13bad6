// The CHANGE DRIVE dialog: variant 1 from the centre column, 2 from the command grid.
#pragma once

namespace panels {

void change_drive_dialog(int variant);

}  // namespace panels
