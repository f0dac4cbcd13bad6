// The commands that change files: COPY, COPY AS, MOVE, DELETE, RENAME, MAKE DIR and DIR SIZE.
#pragma once

#include "ui/pressed_button.h"

namespace fileops {

// `button` is the command's button, pressed while the command works.
void copy_selected(const ui::ButtonArt& button);
void copy_selected_as(const ui::ButtonArt& button);
void move_selected(const ui::ButtonArt& button);
void delete_selected(const ui::ButtonArt& button);
void rename_selected(const ui::ButtonArt& button);
void make_directory(const ui::ButtonArt& button);
void directory_size(const ui::ButtonArt& button);

}  // namespace fileops
