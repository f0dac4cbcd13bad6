// State of the running program that the main loop and start-up share.
#pragma once

#include <string>

namespace core {

inline std::string exe_dir;        // the program path up to and including its last backslash
inline int other_path_probed = 0;  // the inactive panel's path was tried since the last change
inline std::string scratch_path;   // the active path, kept while the other one is probed

}  // namespace core
