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
    // Per depth, the host name of the last entry handled; empty while none is. Index 0 is the
    // panel's directory.
    std::vector<std::string> handled(2);
    size_t depth = 1;
    for (;;) {
        if (!hooks.level(path, int(depth))) return WalkResult::Stopped;
        platform::FindData f;
        std::string pattern = path;
        path_join(pattern, "*.*");
        const uint8_t mask =
            platform::ATTR_HIDDEN | platform::ATTR_SYSTEM | platform::ATTR_DIRECTORY;
        // Below a root "." is always listed: a listing that finds nothing is a directory gone.
        bool more = (hooks.names_only() ? platform::dos_find_first_names(pattern.c_str(), mask, f)
                                        : platform::dos_find_first(pattern.c_str(), mask, f)) == 0;
        if (!more) {
            if (!hooks.unreadable(path, int(depth))) return WalkResult::ListingFailed;
            path_up(path);
            if (--depth == 0) return WalkResult::Done;
            continue;
        }
        if (!handled[depth].empty()) more = platform::dos_find_next_after(f, handled[depth]) == 0;
        bool descended = false;
        for (; more; more = platform::dos_find_next(f) == 0) {
            if (dot_entry(f)) continue;
            // Handled from here on, whatever the hook makes of it.
            platform::dos_find_long_name(f, handled[depth]);
            Visit v = hooks.entry(path, f, int(depth));
            if (v == Visit::Descend && is_directory(f) && !is_link(f)) {
                platform::dos_find_close(f);
                path_join(path, f.name);
                ++depth;
                if (handled.size() <= depth) handled.resize(depth + 1);
                handled[depth].clear();
                descended = true;
                break;
            }
            if (v == Visit::Stop) {
                platform::dos_find_close(f);
                return WalkResult::Stopped;
            }
        }
        if (descended) continue;
        if (!hooks.leave(path, int(depth))) return WalkResult::Stopped;
        platform::dos_release_directory(path.c_str());
        path_up(path);
        --depth;
        if (depth == 0) return WalkResult::Done;
    }
}

}  // namespace fileops
