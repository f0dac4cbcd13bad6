// Opening the entry shown in a row of a panel (a double click).
#pragma once

namespace panels {

// Enters a directory or ".."; files are opened by type by the tools.
void open_entry(int p, int row);

}  // namespace panels
