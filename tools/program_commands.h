// The commands that hand work to outside programs.
#pragma once

#include <string>

namespace tools {

// HALCYON.CFG in the editor, then read again. `exe_dir` is the program's directory.
void options_command(const std::string& exe_dir);
void run_command();
void shell_command();
void edit_text_command();
void edit_binary_command();
void show_command();
void play_command();

// A double-clicked file of a panel, by its type: a program, the viewer or a helper. True
// when the viewer's close box asked the system to end.
bool open_file_entry(int p, int row);

}  // namespace tools
