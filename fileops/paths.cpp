/*
 * Edits backslash-separated DOS paths in place; split_typed_name moves the directory part of a
 * typed name onto `dir` through path_join.
 */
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
    // Two characters left means a bare drive such as "C:", which gets its root backslash back.
    if (path.size() == 2) path += '\\';
}

void split_typed_name(std::string& dir, std::string& name) {
    size_t cut = name.rfind('\\');
    if (cut == std::string::npos) return;
    path_join(dir, name.substr(0, cut));
    name.erase(0, cut + 1);
}

}  // namespace fileops
