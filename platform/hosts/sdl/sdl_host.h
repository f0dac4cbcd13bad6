// The window host: SDL2, 60 frames a second, the picture scaled by a whole factor.
#pragma once

#include <memory>

#include "platform/host.h"

namespace platform::sdl {

// nullptr when no display can be opened.
std::unique_ptr<Host> make_sdl_host();

}  // namespace platform::sdl
