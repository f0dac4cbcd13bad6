// Long-name services: the host names behind the 8.3 aliases.
// Results: 0 success, -1 failure (no such name, refused), -2 no transfer memory.
#pragma once

namespace platform {

int lfn_make_dir(const char* path);
int lfn_delete_file(const char* path);
// Long name (at least 260 bytes) and 8.3 alias (at least 14 bytes) of the first match;
// the alias is empty when the long name is itself a valid 8.3 name. Search handle >= 0 or -1;
// on failure the outputs are untouched.
int lfn_find_names(const char* pattern, char* long_out, char* short_out);
int lfn_find_close(int handle);                              // 0 closed
int lfn_rename(const char* old_name, const char* new_name);  // as dos_rename
int lfn_probe();  // 0 long names supported, -1 not supported

}  // namespace platform
