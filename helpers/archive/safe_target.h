// Writing entries into a target directory so that nothing lands outside it: every directory on
// the way is opened without following links, files are written under a free scratch name and
// renamed into place, and links are made only when they point inside.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <string>
#include <vector>

namespace archive_kit {

struct Outcome {
    enum Kind { DONE, KEPT, REFUSED, FAILED } kind = DONE;
    std::string why;
};

class SafeTarget {
  public:
    // `replace`: an existing file or link may be replaced (the -o and -y switches).
    SafeTarget(const std::string& host_dir, bool replace);
    ~SafeTarget();
    SafeTarget(const SafeTarget&) = delete;
    SafeTarget& operator=(const SafeTarget&) = delete;
    bool ok() const { return root_ >= 0; }

    Outcome make_directory(const std::vector<std::string>& parts);

    // A file being written: `fd` takes the data, then commit or abandon.
    struct Pending {
        int fd = -1;
        int dir = -1;
        std::string scratch, name;
    };
    Outcome begin_file(const std::vector<std::string>& parts, Pending& out);
    Outcome commit_file(Pending& p, mode_t mode, time_t mtime);
    void abandon(Pending& p);

    Outcome make_link(const std::vector<std::string>& parts, const std::string& text);
    // Moves the file `name` of the directory `from_dir` (same file system) into place.
    Outcome move_in(int from_dir, const char* name, const std::vector<std::string>& parts);

  private:
    // The directory holding parts.back(), made where missing; -1 and `why` when refused.
    int open_parent(const std::vector<std::string>& parts, Outcome& why);
    // What stands at the name now: the outcome when it may not be written.
    bool may_write(int dir, const std::string& name, Outcome& out);
    int root_ = -1;
    bool replace_;
};

}  // namespace archive_kit
