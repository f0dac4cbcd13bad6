// The host the devices run on: a window (SDL2) or the headless script runner.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Host {
  public:
    virtual ~Host() = default;
    // A retrace wait: returns once the next frame has been shown; input is taken.
    virtual void frame() = 0;
    // The system polled the mouse or the keyboard.
    enum class Poll { Mouse, Keyboard };
    virtual void poll(Poll kind) = 0;
    // A blocking console key read in text mode: a BIOS key code (scan code high, character
    // low); Escape (0x011B) at the end of input.
    virtual uint16_t console_key() = 0;
    // The display switched between graphics and text mode.
    virtual void mode_changed(bool graphics) = 0;
    // The user asked the window to close.
    virtual bool close_requested() const { return false; }
};

// The host in force; without one a quiet null host serves (unit tests).
Host& host();
void set_host(std::unique_ptr<Host> h);

// Picks the host from HALCYON_VIDEO (headless, or the window); false with a message on
// standard error when none can run.
bool install_host_from_environment();

}  // namespace platform

namespace platform {

// The executable's full DOS path, as DOS passes it in argv[0].
std::string program_path();

}  // namespace platform
