// The words the end-to-end scripts are written in: the buttons of the main screen, its dialogs
// and the viewer by the names of their places (skin/layout.h), the rows of both lists, and the
// reads that recur.
#pragma once

#include <string>

#include "skin/layout.h"

namespace e2e {

namespace place = skin::place;

// "X Y" of the middle of a place.
inline std::string middle(const skin::Rect& r) {
    return std::to_string(r.x + r.w / 2) + " " + std::to_string(r.y + r.h / 2);
}

// A click ("click", "dclick" or "rclick") in the middle of a place, then `frames` frames (none
// when 0, for a key that must come while the command runs).
inline std::string click_on(const skin::Rect& r, int frames = 3, const std::string& how = "click") {
    return how + " " + middle(r) + "\n" +
           (frames > 0 ? "wait " + std::to_string(frames) + "\n" : "");
}
// The pointer onto a place, for a button held down by hand.
inline std::string move_to(const skin::Rect& r) {
    return "move " + middle(r) + "\n";
}

// A click ("click", "dclick" or "rclick") on row r of the left (panel 1) or right (panel 2)
// list, then `frames` frames; a left click selects the entry there.
inline std::string click_row(int r, int p = 1, int frames = 3, const std::string& how = "click") {
    return how + " " + std::to_string(p == 1 ? 100 : 435) + " " + std::to_string(57 + 12 * r) +
           "\nwait " + std::to_string(frames) + "\n";
}
// The 36 characters of row r of the left (panel 1) or right (panel 2) list.
inline std::string read_row(int r, int p = 1) {
    return "read " + std::to_string(p == 1 ? 4 : 339) + " " + std::to_string(52 + 12 * r) + " 36\n";
}

// The pointer off the status line and the panels, so what is read is what was drawn.
inline const std::string AWAY = "move 320 300\nwait 2\n";
inline const std::string READ_STATUS = "read 23 3 70\n";

}  // namespace e2e
