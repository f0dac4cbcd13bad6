/*
 * Creates a file under a free name and deletes it when the object is destroyed or an ending signal
 * arrives, unless replace has renamed it into place. The path sits in one static buffer that the
 * signal handler reads, so one file is watched at a time. forget empties that buffer once the file
 * is renamed or removed.
 */
#include "helpers/archive/scratch_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace archive_kit {
namespace {

// The scratch file a signal handler removes; one at a time in a helper.
char pending[4096];

void remove_and_end(int signal_number) {
    if (pending[0]) unlink(pending);
    ::signal(signal_number, SIG_DFL);
    // With the default action back, raising the signal again ends the process as that signal would
    // have.
    raise(signal_number);
}

const int ending_signals[] = {SIGHUP,  SIGINT, SIGQUIT, SIGTERM, SIGPIPE,
                              SIGSEGV, SIGBUS, SIGFPE,  SIGABRT, SIGILL};

void watch(const std::string& path) {
    if (path.size() >= sizeof pending) return;
    std::memcpy(pending, path.c_str(), path.size() + 1);
    struct sigaction action {};
    action.sa_handler = remove_and_end;
    sigemptyset(&action.sa_mask);
    for (int s : ending_signals) sigaction(s, &action, nullptr);
}

void forget() {
    pending[0] = 0;
}

}  // namespace

ScratchFile::ScratchFile(const std::string& dir) {
    for (int n = 0; fd_ < 0 && n < 100000; ++n) {
        path_ = dir + "/.pack" + std::to_string(getpid()) + "_" + std::to_string(n) + ".tmp";
        fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only EEXIST tries the next number; any other error ends the search with fd_ still -1.
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0)
        path_.clear();
    else
        watch(path_);
}

ScratchFile::~ScratchFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) unlink(path_.c_str());
    forget();
}

bool ScratchFile::close() {
    int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
}

bool ScratchFile::replace(const std::string& path) {
    if (path_.empty() || rename(path_.c_str(), path.c_str()) != 0) return false;
    path_.clear();
    forget();
    return true;
}

}  // namespace archive_kit
