// READ: every selected file of the active panel, one after the other, in the text viewer.
#pragma once

namespace viewer {

// True when the viewer's close box asked for the whole system to end.
bool read_command();

}  // namespace viewer
