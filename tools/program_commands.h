// The commands that hand work to outside programs.
#pragma once

#include <string>

#include "panels/open_entry.h"
#include "ui/pressed_button.h"

namespace tools {

// HALCYON.CFG in the editor, then read again. `exe_dir` is the program's directory.
void options_command(const ui::ButtonArt& button, const std::string& exe_dir);
void run_command(const ui::ButtonArt& button);
void shell_command(const ui::ButtonArt& button);
void edit_text_command(const ui::ButtonArt& button);
void edit_binary_command(const ui::ButtonArt& button);
void show_command(const ui::ButtonArt& button);
void play_command(const ui::ButtonArt& button);
void list_archive_command(const ui::ButtonArt& button);
void extract_archive_command(const ui::ButtonArt& button);
void make_archive_command(const ui::ButtonArt& button);

// A double-clicked file of a panel, by its type: a program, the viewer or a helper. The
// viewer's close box ends the system.
panels::OpenResult open_file_entry(int p, int row);

}  // namespace tools
