// Where each line of a viewed file starts, for files of any length.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace viewer {

// A line read in text mode holds at most this many characters; a longer line is read as
// several.
constexpr size_t LINE_READ_CHARS = 1999;

// The start offsets of lines 0..n, where line n starts at the end of the file. Each line costs
// its length in two bytes (a line is at most LINE_READ_CHARS characters plus a carriage
// return), and each group of 64 lines one 64-bit start; the groups sit in fixed blocks, so the
// index grows with the file without moving what it holds.
class LineIndex {
  public:
    LineIndex();
    void clear();
    // Adds the line that ends at `end` (the offset just after its line break). False, with
    // nothing added, when memory ran out.
    bool add_line(uint64_t end) {
        if (slot_ == GROUP) return open_group(end);
        current_->length[slot_++] = static_cast<uint16_t>(end - last_end_);
        last_end_ = end;
        ++lines_;
        return true;
    }
    int64_t lines() const { return lines_; }
    // The offset at which line i starts, for 0 <= i <= lines().
    uint64_t start(int64_t i) const;
    uint64_t end(int64_t i) const { return start(i + 1); }
    // Bytes held by the index.
    size_t memory_bytes() const;

  private:
    static constexpr int GROUP = 64;
    static constexpr int GROUPS_PER_BLOCK = 512;
    struct Group {
        uint64_t base;                       // where the group's first line starts
        std::array<uint16_t, GROUP> length;  // bytes of each line
    };
    using Block = std::array<Group, GROUPS_PER_BLOCK>;

    Group& group(int64_t g) { return (*blocks_[g / GROUPS_PER_BLOCK])[g % GROUPS_PER_BLOCK]; }
    const Group& group(int64_t g) const {
        return (*blocks_[g / GROUPS_PER_BLOCK])[g % GROUPS_PER_BLOCK];
    }

    // Starts the next group with the line that ends at `end`.
    bool open_group(uint64_t end);

    std::vector<std::unique_ptr<Block>> blocks_;
    int64_t lines_ = 0;
    uint64_t last_end_ = 0;
    Group* current_ = nullptr;  // the group lines are added to
    int slot_ = GROUP;          // its next free slot
};

}  // namespace viewer
