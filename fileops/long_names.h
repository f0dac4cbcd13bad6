// Long names of existing entries, and whether long-name mode is on.
#pragma once

#include <string>

namespace fileops {

// The long name and the 8.3 alias of an existing entry; false when there is none.
bool find_names(const std::string& path, std::string& long_name, std::string& alias);
// The long name of an existing entry; `fallback` when it has none.
std::string long_name_of(const std::string& path, const std::string& fallback);
bool long_names_on();
// The host name that a name typed in the name dialog gives an entry of `dir`; a typed path
// ("SUB\NAME") moves `dir` below. A typed 8.3 name ignores ASCII case: in 8.3 mode an entry that
// differs from it only in case is meant (the exact one first), an 8.3 alias never. Otherwise
// the name as typed.
std::string typed_host_name(std::string& dir, const std::string& typed);

}  // namespace fileops
