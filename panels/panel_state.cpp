#include "panels/panel_state.h"

#include <algorithm>
#include <new>

#include "platform/dpmi.h"

namespace panels {

DirEntry& PanelState::at(int i) {
    static DirEntry free_slot;
    if (i >= 0 && i < static_cast<int>(entries.size())) return entries[static_cast<size_t>(i)];
    free_slot.clear();  // writes to it change nothing that anyone reads
    return free_slot;
}

bool allocate_entry_arrays(int max_DIR_size) {
    DirEntry blank;
    blank.clear();
    size_t slots = static_cast<size_t>(std::max(max_DIR_size, 0)) + 1;
    // Arrays beyond the free memory fail here rather than in the allocator, which might
    // promise the memory and give way only when the arrays are filled. The stable sort takes a
    // buffer as large as one array while it runs.
    if (3 * slots * sizeof(DirEntry) > platform::dpmi_largest_free_block()) return false;
    try {
        panel[1].entries.assign(slots, blank);
        panel[2].entries.assign(slots, blank);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace panels
