// The window host: SDL2, 60 frames a second, the picture scaled by a whole factor in a window
// of any size or full screen.
#pragma once

#include <memory>
#include <string>

#include "platform/host.h"

namespace platform::sdl {

// nullptr when no display can be opened. A `record_path` records the session there.
std::unique_ptr<Host> make_sdl_host(const std::string& record_path = "");

}  // namespace platform::sdl
