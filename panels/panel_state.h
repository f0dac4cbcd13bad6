// The two panels' shared state: which one is active and what each one holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "panels/dir_entry.h"

namespace panels {

constexpr int ROWS = 25;

struct PanelState {
    std::string path;               // "C:\DIR", drive letter first; " " when found unusable
    std::vector<DirEntry> entries;  // max_DIR_size + 1 slots; the first free slot ends the list
    int count = 0;                  // entries read; -1 when the directory could not be opened
    int64_t total_bytes = 0;
    int file_count = 0;
    int dir_count = 0;
    int top = 0;  // entry shown in the first row
    int64_t free_bytes = 0;
    int last_thumb_top = 12340;  // the top a drag selection last drew the scroll bar for

    // Any index, inside the array or not: outside it reads as a free slot.
    DirEntry& at(int i);
};

// Panel 1 is the left one, panel 2 the right one; index 0 is unused.
inline PanelState panel[3];
inline int active_panel = 0;  // none until start-up activates the left panel
// Passes left in which a second click on the same row is a double click.
inline int dclick_count = 0;

inline int other_panel(int p) {
    return p == 1 ? 2 : 1;
}

// Both entry arrays, max_DIR_size + 1 slots each, with room for a third that sorting takes;
// false when memory is short.
bool allocate_entry_arrays(int max_DIR_size);

}  // namespace panels
