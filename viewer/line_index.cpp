/*
 * Keeps LineIndex's grouped line starts. add_line calls open_group whenever the current group is
 * full, and open_group allocates a new block every 512 groups. start adds up the lengths within
 * one group.
 */
#include "viewer/line_index.h"

#include <new>

namespace viewer {

LineIndex::LineIndex() {
    clear();
}

void LineIndex::clear() {
    blocks_.clear();
    lines_ = 0;
    last_end_ = 0;
    current_ = nullptr;
    slot_ = GROUP;
}

bool LineIndex::open_group(uint64_t end) {
    int64_t g = lines_ / GROUP;
    if (g % GROUPS_PER_BLOCK == 0) {
        try {
            blocks_.push_back(std::make_unique<Block>());
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    current_ = &group(g);
    current_->base = last_end_;
    slot_ = 0;
    return add_line(end);
}

uint64_t LineIndex::start(int64_t i) const {
    if (i >= lines_) return last_end_;
    const Group& g = group(i / GROUP);
    uint64_t at = g.base;
    for (int k = 0, n = static_cast<int>(i % GROUP); k < n; ++k) at += g.length[k];
    return at;
}

size_t LineIndex::memory_bytes() const {
    return blocks_.size() * sizeof(Block) + blocks_.capacity() * sizeof(blocks_[0]);
}

}  // namespace viewer
