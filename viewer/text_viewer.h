// The full-screen text viewer: READ, the open-by-type command and every listing the system
// writes into its swap file are shown here.
#pragma once

#include <string>

namespace viewer {

enum class ViewResult {
    closed = 0,        // Exit
    cannot_open = 1,   // nothing was shown
    not_text = 2,      // nothing was shown
    escaped = 3,       // Escape
    leave_system = 4,  // the close box: the system is to end
};

// Shows the file at `path` (a DOS path, or a name in the current directory) until the user
// leaves it.
ViewResult view_text_file(const std::string& path);

}  // namespace viewer
