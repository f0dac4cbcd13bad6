#include "fileops/tree_walk.h"

#include <cstring>
#include <vector>

#include "fileops/paths.h"

namespace fileops {
namespace {

bool dot_entry(const platform::FindData& f) {
    return std::strcmp(f.name, ".") == 0 || std::strcmp(f.name, "..") == 0;
}

}  // namespace

WalkResult walk_tree(std::string& path, TreeHooks& hooks) {
    std::vector<int> handled{0, 0};   // per depth; index 0 is the panel's directory
    int depth = 1;
    for (;;) {
        if (!hooks.level(path, depth)) return WalkResult::Stopped;
        platform::FindData f;
        std::string pattern = path;
        path_join(pattern, "*.*");
        const uint8_t mask = platform::ATTR_HIDDEN | platform::ATTR_SYSTEM | platform::ATTR_DIRECTORY;
        // Below a root "." is always listed: a listing that finds nothing is a directory gone.
        bool more = platform::dos_find_first(pattern.c_str(), mask, f) == 0;
        if (!more) return WalkResult::ListingFailed;
        int skip = handled[depth];
        bool descended = false;
        for (; more; more = platform::dos_find_next(f) == 0) {
            if (dot_entry(f)) continue;
            if (skip > 0) {
                --skip;
                continue;
            }
            Visit v = hooks.entry(path, f, depth);
            if (v == Visit::Descend && is_directory(f) && !is_link(f)) {
                platform::dos_find_close(f);
                path_join(path, f.name);
                ++depth;
                if (static_cast<int>(handled.size()) <= depth) handled.resize(depth + 1, 0);
                handled[depth] = 0;
                descended = true;
                break;
            }
            if (v == Visit::Stop) {
                platform::dos_find_close(f);
                return WalkResult::Stopped;
            }
            if (v == Visit::Kept || v == Visit::Descend) ++handled[depth];
        }
        if (descended) continue;
        Visit left = hooks.leave(path, depth);
        if (left == Visit::Stop) return WalkResult::Stopped;
        path_up(path);
        --depth;
        if (depth == 0) return WalkResult::Done;
        // The directory just walked is an entry of its parent: counted unless it is gone.
        if (left != Visit::Gone) ++handled[depth];
    }
}

}  // namespace fileops
