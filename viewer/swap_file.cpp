/*
 * Picks a free swap-file name in the root of drive C and buffers report text into that file.
 * free_swap_file_path probes names in order until one is absent. SwapFile::create claims that
 * name, write appends to a memory buffer and flushes it once it reaches 64 KiB, and close or
 * remove end the file. A failed write sets failed_, after which write and flush refuse, and remove
 * deletes only a file that create made.
 */
#include "viewer/swap_file.h"

#include <cctype>

#include "platform/dos.h"

namespace viewer {
namespace {

constexpr int LAST_NUMBER = 999;  // fswap999.tmp is the longest 8.3 name of the form
constexpr size_t BUFFER_BYTES = 64 * 1024;

bool entry_exists(const std::string& path) {
    uint8_t attributes = 0;
    // A successful attribute query means some entry already bears the name; any failure counts as
    // free.
    return platform::dos_get_attributes(path.c_str(), attributes) == 0;
}

}  // namespace

std::string free_swap_file_path() {
    for (int n = 0; n <= LAST_NUMBER; ++n) {
        std::string path =
            std::string("c:\\") + SWAP_STEM + (n ? std::to_string(n) : "") + SWAP_EXTENSION;
        if (!entry_exists(path)) return path;
    }
    return {};
}

bool SwapFile::create() {
    std::string free = free_swap_file_path();
    if (free.empty()) return false;
    path_ = free;
    // The name is free: the file is made under exactly that host name.
    handle_ = platform::dos_create_exact("c:\\", path_.substr(3));
    created_ = handle_ >= 0;
    return created_;
}

std::string SwapFile::shown_path() const {
    std::string shown = path_;
    if (!shown.empty()) shown[0] = static_cast<char>(std::toupper(static_cast<uint8_t>(shown[0])));
    return shown;
}

bool SwapFile::write(const std::string& text) {
    if (failed_ || handle_ < 0) return false;
    buffer_ += text;
    // Text accumulates until the buffer holds BUFFER_BYTES or more, and then goes out in one
    // write; e.g. 70,000 buffered bytes are written at once.
    return buffer_.size() < BUFFER_BYTES || flush();
}

bool SwapFile::flush() {
    if (failed_ || handle_ < 0) return false;
    if (!buffer_.empty()) {
        int64_t written = platform::dos_write(handle_, buffer_.data(), buffer_.size());
        // A short write counts as a failure. The buffer is cleared either way, so text that was
        // not written is dropped.
        failed_ = written != static_cast<int64_t>(buffer_.size());
        buffer_.clear();
    }
    return !failed_;
}

bool SwapFile::close() {
    if (handle_ < 0) return !failed_;
    bool ok = flush();
    if (platform::dos_close(handle_) != 0) ok = false;
    handle_ = -1;
    return ok;
}

void SwapFile::remove() {
    if (handle_ >= 0) platform::dos_close(handle_);
    handle_ = -1;
    if (created_) platform::dos_delete(path_.c_str());
    created_ = false;
}

}  // namespace viewer
