/*
 * Places unpacked entries under a target directory whose descriptor is opened once. Every entry is
 * reached with openat one component at a time under O_NOFOLLOW, so no path below the target passes
 * through a link, and missing directories on the way are made. A file goes through begin_file, the
 * caller's writes to Pending's fd, then commit_file or abandon, and is written under a scratch
 * name in its final directory before being renamed onto its name.
 */
#include "helpers/archive/safe_target.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "helpers/archive/entry_names.h"

namespace archive_kit {
namespace {

Outcome refused(const char* why) {
    return {Outcome::REFUSED, why};
}
Outcome failed(const char* what) {
    // errno is read when failed is called, so it must follow the failing call directly.
    return {Outcome::FAILED, std::string(what) + ": " + std::strerror(errno)};
}

// One directory below `dir`, never through a link; made when `create` and missing.
int open_below(int dir, const std::string& name, bool create, Outcome& why) {
    // The second attempt follows a mkdirat; EEXIST is accepted, as when the directory appeared in
    // between.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) return fd;
        struct stat st;
        if (fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            why = S_ISLNK(st.st_mode)
                      ? refused("passes through a link")
                      : Outcome{Outcome::FAILED, "a file of that name is in the way"};
            return -1;
        }
        if (!create || (mkdirat(dir, name.c_str(), 0777) != 0 && errno != EEXIST)) {
            why = failed("cannot make its directory");
            return -1;
        }
    }
    why = failed("cannot open its directory");
    return -1;
}

}  // namespace

SafeTarget::SafeTarget(const std::string& host_dir, bool replace) : replace_(replace) {
    // The target itself is opened following links; only the names below it are held to O_NOFOLLOW.
    root_ = open(host_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

SafeTarget::~SafeTarget() {
    if (root_ >= 0) close(root_);
}

int SafeTarget::open_parent(const std::vector<std::string>& parts, Outcome& why) {
    int dir = dup(root_);
    // Every component but the last is opened, each level closed once the next is open: for {"a",
    // "b", "f"} the result is a/b, and for one part a duplicate of the target. The caller closes
    // it.
    for (size_t i = 0; dir >= 0 && i + 1 < parts.size(); ++i) {
        int next = open_below(dir, parts[i], true, why);
        close(dir);
        dir = next;
    }
    return dir;
}

bool SafeTarget::may_write(int dir, const std::string& name, Outcome& out) {
    struct stat st;
    // A free name may be written; an existing file or link needs replace_, and a directory is
    // never written over.
    if (fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return true;
    if (S_ISDIR(st.st_mode)) {
        out = {Outcome::FAILED, "a directory of that name exists"};
        return false;
    }
    if (!replace_) {
        out = {Outcome::KEPT, "exists"};
        return false;
    }
    return true;
}

Outcome SafeTarget::make_directory(const std::vector<std::string>& parts) {
    Outcome out;
    int dir = open_parent(parts, out);
    if (dir < 0) return out;
    int fd = open_below(dir, parts.back(), true, out);
    close(dir);
    if (fd >= 0) close(fd);
    return out;
}

Outcome SafeTarget::begin_file(const std::vector<std::string>& parts, Pending& p) {
    Outcome out;
    p.dir = open_parent(parts, out);
    if (p.dir < 0) return out;
    p.name = parts.back();
    if (!may_write(p.dir, p.name, out)) {
        close(p.dir);
        p.dir = -1;
        return out;
    }
    // Scratch names carry the process id and a counter, and O_EXCL skips any already taken; mode
    // 0600 holds until commit_file sets the entry's mode.
    for (int n = 0; p.fd < 0 && n < 100000; ++n) {
        p.scratch = ".unpack" + std::to_string(getpid()) + "_" + std::to_string(n) + ".tmp";
        p.fd = openat(p.dir, p.scratch.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (p.fd < 0 && errno != EEXIST) break;
    }
    if (p.fd < 0) {
        out = failed("cannot create it");
        close(p.dir);
        p.dir = -1;
    }
    return out;
}

Outcome SafeTarget::commit_file(Pending& p, mode_t mode, time_t mtime) {
    Outcome out;
    // Only the permission bits are applied; both access and modification times become mtime.
    fchmod(p.fd, mode & 0777);
    struct timespec times[2] = {{mtime, 0}, {mtime, 0}};
    futimens(p.fd, times);
    if (close(p.fd) != 0) out = failed("cannot write it");
    p.fd = -1;
    // The place was looked at before the data came; look again, in case the archive made it.
    Outcome now;
    if (out.kind == Outcome::DONE && !may_write(p.dir, p.name, now)) out = now;
    // renameat puts the scratch file over an existing file in one step; on any failure the scratch
    // file is removed.
    if (out.kind == Outcome::DONE && renameat(p.dir, p.scratch.c_str(), p.dir, p.name.c_str()) != 0)
        out = failed("cannot put it in place");
    if (out.kind != Outcome::DONE) unlinkat(p.dir, p.scratch.c_str(), 0);
    close(p.dir);
    p.dir = -1;
    return out;
}

void SafeTarget::abandon(Pending& p) {
    if (p.fd >= 0) close(p.fd);
    if (p.dir >= 0) {
        unlinkat(p.dir, p.scratch.c_str(), 0);
        close(p.dir);
    }
    p = Pending{};
}

Outcome SafeTarget::make_link(const std::vector<std::string>& parts, const std::string& text) {
    if (!link_stays_inside(parts, text)) return refused("link points outside the target");
    Outcome out;
    // What the link descends through may not be a link already there: that could lead out.
    std::vector<std::string> base(parts.begin(), parts.end() - 1 - link_ascent(text));
    base.push_back("");
    int dir = open_parent(base, out);
    if (dir < 0) return out;
    for (const std::string& name : link_descent(text)) {
        struct stat st;
        // The walk ends at the first name that is missing or not a directory: nothing beyond it
        // exists yet to be a link.
        if (fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) break;
        if (S_ISLNK(st.st_mode)) {
            close(dir);
            return refused("link passes through a link");
        }
        if (!S_ISDIR(st.st_mode)) break;
        int next = open_below(dir, name, false, out);
        close(dir);
        if (next < 0) return out;
        dir = next;
    }
    close(dir);
    dir = open_parent(parts, out);
    if (dir < 0) return out;
    const std::string& name = parts.back();
    if (may_write(dir, name, out)) {
        // may_write has ruled out a directory, so this removes only a file or link being replaced.
        unlinkat(dir, name.c_str(), 0);
        if (symlinkat(text.c_str(), dir, name.c_str()) != 0) out = failed("cannot make the link");
    }
    close(dir);
    return out;
}

Outcome SafeTarget::move_in(int from_dir, const char* from, const std::vector<std::string>& parts) {
    Outcome out;
    int dir = open_parent(parts, out);
    if (dir < 0) return out;
    const std::string& name = parts.back();
    if (may_write(dir, name, out)) {
        if (renameat(from_dir, from, dir, name.c_str()) != 0)
            out = failed("cannot put it in place");
    }
    close(dir);
    return out;
}

}  // namespace archive_kit
