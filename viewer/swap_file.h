// The swap file: the scratch file in the root of drive C that the system's reports and listings
// are written to and shown from. An entry that already bears its name (a file of the user's) is
// never written over: the report takes the first free name of the same form.
#pragma once

#include <cstdint>
#include <string>

namespace viewer {

// The name's stem and extension: fswap.tmp, then fswap1.tmp .. fswap999.tmp.
constexpr const char* SWAP_STEM = "fswap";
constexpr const char* SWAP_EXTENSION = ".tmp";

// "c:\fswap.tmp" when no entry holds that name (in any case), else the first free numbered
// name; empty when every one is taken.
std::string free_swap_file_path();

// A report written into a swap file of its own. Text goes through a buffer; a write that fails
// is remembered, and every later one fails too. The file is deleted when the report goes.
class SwapFile {
  public:
    SwapFile() = default;
    SwapFile(const SwapFile&) = delete;
    SwapFile& operator=(const SwapFile&) = delete;
    ~SwapFile() { remove(); }

    // Creates the file at a free name; false when none could be made.
    bool create();
    bool is_open() const { return handle_ >= 0; }
    // The DOS path of the file; before it is created, the first name it tries.
    const std::string& path() const { return path_; }
    // The path as messages name it: drive letter in upper case.
    std::string shown_path() const;
    // False when this or an earlier write failed.
    bool write(const std::string& text);
    // Writes what the buffer holds; false when a write failed.
    bool flush();
    // Flushes and closes; false when a write failed.
    bool close();
    // Closes and deletes the file (a file never created is left alone).
    void remove();

  private:
    int handle_ = -1;
    bool created_ = false;
    bool failed_ = false;
    std::string path_ = std::string("c:\\") + SWAP_STEM + SWAP_EXTENSION;
    std::string buffer_;
};

}  // namespace viewer
