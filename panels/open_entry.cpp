/*
 * Acts on a double-clicked row: files go to the opener registered by set_file_opener, while
 * directories and ".." are entered and the panel is reread from the new current directory. Every
 * other case returns stay.
 */
#include "panels/open_entry.h"

#include <string>

#include "panels/panel_display.h"
#include "panels/panel_state.h"
#include "platform/dos.h"
#include "screen/pointer.h"

namespace panels {
namespace {
FileOpener file_opener = nullptr;
}

void set_file_opener(FileOpener opener) {
    file_opener = opener;
}

OpenResult open_entry(int p, int row) {
    screen::hide_pointer();
    PanelState& s = panel[p];
    const DirEntry& e = s.at(s.top + row);
    if (e.is_free()) return OpenResult::stay;
    std::string name = e.name();
    if (e.kind() == DirEntry::FILE || e.kind() == DirEntry::FILE_SELECTED)
        return file_opener ? file_opener(p, row) : OpenResult::stay;
    bool parent = e.kind() == DirEntry::PARENT && name == "..";
    if (!e.is_directory() && !parent) return OpenResult::stay;  // "."
    // On failure the panel keeps its old path and contents.
    if (platform::dos_change_dir(name.c_str()) != 0) return OpenResult::stay;
    platform::dos_get_current_dir(platform::dos_current_drive(), s.path);
    clear_list_area(p);
    load_panel(p);
    screen::wait_release();
    return OpenResult::stay;
}

}  // namespace panels
