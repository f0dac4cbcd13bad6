// Opening the entry shown in a row of a panel (a double click).
#pragma once

namespace panels {

// What opening an entry leaves the main loop to do.
enum class OpenResult { stay, end_system };

// Enters a directory or ".."; a file goes to the file opener.
OpenResult open_entry(int p, int row);

// Files are opened by type by the commands above the panels, which give their opener here.
using FileOpener = OpenResult (*)(int p, int row);
void set_file_opener(FileOpener opener);

}  // namespace panels
