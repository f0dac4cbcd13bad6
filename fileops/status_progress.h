// A large file's copy as the file commands show it: the percentage on the status line after the
// file's name, and ESC to stop.
#pragma once

#include <string>

#include "fileops/copy_engine.h"

namespace fileops {

// The status-line column of the percentage: one cell after a name shown at (135,3).
inline int progress_column(const std::string& name) {
    return 143 + 8 * static_cast<int>(name.size());
}

class StatusProgress : public CopyProgress {
  public:
    explicit StatusProgress(const std::string& name) : x_(progress_column(name)) {}
    void show(int64_t pos, int64_t size) override;
    bool stop_requested() override;

  private:
    int x_;
};

}  // namespace fileops
