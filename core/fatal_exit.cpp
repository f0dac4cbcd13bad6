/*
 * Ends the program after a start-up failure. It leaves graphics for text mode, checks the drive
 * named by the first character of panel 1's path, then writes the failure's lines to the console.
 * run_program stores the start directory in panel 1 before it prepares graphics.
 */
#include "core/startup.h"
#include "panels/drives.h"
#include "panels/panel_state.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/vbe.h"

namespace core {
namespace {

const char* fatal_lines(FatalCode code) {
    switch (code) {
        case FATAL_SHEETS:
            return "Required data file not found!\n"
                   "All data files should be in the same directory with EXE.\n";
        case FATAL_MEMORY:
            return "Can't allocate enough memory! About 2.5Mb required.\n";
        case FATAL_DISPLAY:
            return "VESA v1.2 compatible SVGA card required. (Min. 512KB video memory) \n"
                   "If you have some older VGA card you may have VESA drivers in disk?\n"
                   "If so, run them and try again...\n";
        case FATAL_MOUSE:
            return "Mouse required! If your mouse is connected, run it's mouse drivers.\n";
        case FATAL_MODE:
            return "VESA mode 640x480 with 256 colors not supported.\n";
        // FATAL_NONE and any unlisted code get the empty string, so nothing is printed for them.
        default:
            return "";
    }
}

}  // namespace

void fatal_exit(FatalCode code) {
    // The text mode comes first so the console lines that follow are written to a text screen.
    platform::bios_set_text_mode();
    const std::string& left = panels::panel[1].path;
    // An empty path is skipped because it has no drive letter to read.
    if (!left.empty()) panels::check_drive(left[0]);
    platform::console_write(fatal_lines(code));
}

}  // namespace core
