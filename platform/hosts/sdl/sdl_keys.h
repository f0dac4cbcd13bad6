// SDL key events to BIOS key codes (US layout).
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform::sdl {

// 0 when the key gives no code (a modifier alone).
uint16_t bios_code_for(const SDL_Keysym& key);

}  // namespace platform::sdl
