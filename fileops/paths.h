// Growing and shrinking DOS paths by one component.
#pragma once

#include <string>

namespace fileops {

// Appends "\" unless the path already ends in one, then the name.
void path_join(std::string& path, const std::string& name);
// Cuts the last component; a drive alone keeps its "\" (C:\DOS becomes C:\, C:\ stays C:\).
void path_up(std::string& path);
// A typed name may reach into a directory below `dir` ("SUB\NEW.TXT"): `dir` takes that path
// and `name` keeps its last component.
void split_typed_name(std::string& dir, std::string& name);

}  // namespace fileops
