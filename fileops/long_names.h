// Long names of existing entries, and whether long-name mode is on.
#pragma once

#include <string>

namespace fileops {

// The long name and the 8.3 alias of an existing entry; false when there is none.
bool find_names(const std::string& path, std::string& long_name, std::string& alias);
// The long name of an existing entry; `fallback` when it has none.
std::string long_name_of(const std::string& path, const std::string& fallback);
bool long_names_on();

}  // namespace fileops
