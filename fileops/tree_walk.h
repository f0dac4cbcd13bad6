// The walk of one directory tree without recursion: one path that grows and shrinks, one listing
// open at a time, and per depth the host name of the last entry handled. Listings come in host
// name order, so a reopened listing resumes after that name: an entry removed or added meanwhile
// (by the command itself or by another program) neither hides an entry never handled nor brings
// one back. The names grow with the tree: there is no depth limit. A directory's listing is let
// go once the walk has left it, so what the walk holds does not grow with the tree.
#pragma once

#include <string>

#include "platform/dos.h"

namespace fileops {

// What the walk does after an entry.
enum class Visit {
    Next,     // go on with the next entry, whatever became of this one
    Descend,  // a directory to walk into (links are never walked into)
    Stop,     // end the walk
};

enum class WalkResult { Done, Stopped, ListingFailed };

class TreeHooks {
  public:
    virtual ~TreeHooks() = default;
    // Each time a directory is (re)entered, before its listing is opened; false stops the walk.
    virtual bool level(const std::string& path, int depth) = 0;
    // Each entry other than "." and ".." (directories, files and links alike).
    virtual Visit entry(const std::string& path, const platform::FindData& found, int depth) = 0;
    // The listing of `path` at `depth` ended (closed already); false stops the walk.
    virtual bool leave(const std::string& path, int depth) = 0;
    // The listing of `path` could not be opened (no permission, or gone). True passes over it
    // as if it had been walked (without `leave`) and goes on with its parent; false ends the
    // walk with ListingFailed.
    virtual bool unreadable(const std::string& /*path*/, int /*depth*/) { return false; }
    // True when `entry` looks at names and kinds only (directory, link, hidden for a dot name):
    // the walk then leaves sizes, dates and stored attributes out, and the host is asked less.
    virtual bool names_only() const { return false; }
};

// Walks the tree of `path` (a directory, depth 1). When done, `path` names its parent again;
// when the walk stopped, the directory where it stopped.
WalkResult walk_tree(std::string& path, TreeHooks& hooks);

inline bool is_directory(const platform::FindData& f) {
    return f.attributes & platform::ATTR_DIRECTORY;
}
inline bool is_link(const platform::FindData& f) {
    return f.attributes & platform::ATTR_LINK;
}

}  // namespace fileops
