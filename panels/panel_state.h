// The two panels' shared state: which one is active and what each one shows.
#pragma once

#include <string>

namespace panels {

struct PanelState {
    std::string path;   // current directory, drive letter first ("C:\DIR"); " " when unusable
};

// Panel 1 is the left one, panel 2 the right one; index 0 is unused.
inline PanelState panel[3];
inline int active_panel = 0;   // none until start-up activates the left panel

inline int other_panel(int p) { return p == 1 ? 2 : 1; }

}  // namespace panels
