// The swap file: the scratch file in the root of drive C that receives the system's listings
// and reports before the viewer shows them.
#pragma once

#include <string>

namespace viewer {

// "c:\fswap.tmp", unless a file of that name is there that is not the system's (it lacks the
// system attribute the system gives its swap file, and this run did not take the name): then
// the first free name of the same form, "c:\fswap1.tmp", "c:\fswap2.tmp" ... A user's file is
// never taken for the swap file; empty when every such name is a user's.
std::string swap_file_path();
// Marks the swap file just written as the system's own (the system attribute).
void mark_swap_file(const std::string& path);

}  // namespace viewer
