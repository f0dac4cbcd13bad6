// The commands that change files: COPY, COPY AS, MOVE, DELETE, RENAME, MAKE DIR and DIR SIZE.
#pragma once

namespace fileops {

void copy_selected();
void copy_selected_as();
void move_selected();
void delete_selected();
void rename_selected();
void make_directory();
void directory_size();

}  // namespace fileops
