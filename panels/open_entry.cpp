#include "panels/open_entry.h"

#include <string>

#include "panels/panel_display.h"
#include "panels/panel_state.h"
#include "platform/dos.h"
#include "screen/pointer.h"

namespace panels {

void open_entry(int p, int row) {
    screen::hide_pointer();
    PanelState& s = panel[p];
    const DirEntry& e = s.at(s.top + row);
    std::string name = e.name();
    bool parent = e.kind() == DirEntry::PARENT && name == "..";
    if (!e.is_directory() && !parent) return;  // files are opened by type elsewhere
    if (platform::dos_change_dir(name.c_str()) != 0) return;
    platform::dos_get_current_dir(platform::dos_current_drive(), s.path);
    clear_list_area(p);
    load_panel(p);
    screen::wait_release();
}

}  // namespace panels
