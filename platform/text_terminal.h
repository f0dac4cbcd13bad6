// The text screen of a system started without a terminal (from a desktop menu): a terminal
// emulator window, opened the first time text mode needs it and closed on the return to
// graphics. Programs, console lines and key waits of text mode use its tty.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Whether text mode needs a terminal emulator of its own; the host decides at start.
void use_terminal_emulator(bool on);

// The tty of the window (opened now when text mode needs one); -1 when the system has a
// terminal of its own, in graphics, or when no terminal emulator could be started.
int text_terminal_fd();
// The same, without opening a window.
int open_text_terminal_fd();
// Its path, for a program to make it its controlling terminal; empty when none is open.
const std::string& text_terminal_path();
// The window's terminal type (TERM) for the programs run in it; may be empty.
const std::string& text_terminal_type();

// Console text: written to the window when one is open (true); otherwise kept to be shown
// first should one open before the return to graphics (false: the caller writes it as usual).
bool text_terminal_write(std::string_view text);

// The return to graphics: the window closes and the system waits for the emulator to end.
void close_text_terminal();

}  // namespace platform
