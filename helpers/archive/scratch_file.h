// A new file under a free name beside another, removed again however the helper ends (a
// return, an exception, a signal) unless it has taken the other's place.
#pragma once

#include <string>

namespace archive_kit {

class ScratchFile {
  public:
    // Creates ".packPID_N.tmp" in `dir`; fd() is -1 (and errno tells why) when it cannot.
    explicit ScratchFile(const std::string& dir);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    int fd() const { return fd_; }
    // Closes the file; false when its data could not be written.
    bool close();
    // Renames it to `path`; false (and the file stays to be removed) when that fails.
    bool replace(const std::string& path);

  private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace archive_kit
