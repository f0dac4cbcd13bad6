// Handing the screen to an outside program and taking it back: the whole screen is kept in
// work_buffer, the display goes to text mode (the terminal), the program runs with the mouse
// driver's own settings, and the screen comes back as it was.
#pragma once

#include <string>
#include <vector>

namespace ui {

// The 80x25 text mode: the window gives way to the terminal.
void enter_text_mode();
// save_screen, then the text mode.
void leave_graphics();
// The program started directly (never through a command interpreter) with the driver's mouse
// settings, waited for, then the system's own mouse settings again. -1 when it cannot start.
int run_outside(const std::string& program, const std::vector<std::string>& args = {});
// restore_screen: the mode, the palette and the saved picture.
void return_to_graphics();
// A console line, then one key read and dropped.
void press_any_key(const char* text);

// The whole hand-over around one program; the start result.
int hand_over(const std::string& program, const std::vector<std::string>& args = {});

}  // namespace ui
