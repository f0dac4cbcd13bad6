#include "fileops/paths.h"

namespace fileops {

void path_join(std::string& path, const std::string& name) {
    if (path.empty() || path.back() != '\\') path += '\\';
    path += name;
}

void path_up(std::string& path) {
    size_t slash = path.rfind('\\');
    if (slash == std::string::npos || slash < 1) return;
    path.erase(slash);
    if (path.size() == 2) path += '\\';
}

}  // namespace fileops
