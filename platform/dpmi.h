// DOS extender services that remain meaningful on this host.
#pragma once

#include <cstdint>

namespace platform {

// DPMI 0500h, first field: the largest free block in bytes, the whole 64-bit figure.
uint64_t dpmi_largest_free_block();

}  // namespace platform
