/*
 * Picks the host at start-up. HALCYON_VIDEO set to "headless" selects the headless host, which
 * gets the script parsed from HALCYON_SCRIPT and this executable's path. Otherwise it uses the SDL
 * window, or prints a hint on standard error when no window can be made.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/host.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/hosts/sdl/sdl_host.h"

namespace platform {
namespace {

std::string own_executable() {
    char buf[4096];
    // readlink does not terminate the text, so its returned length is used; the result is empty on
    // failure.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

bool install_headless() {
    const char* script_path = std::getenv("HALCYON_SCRIPT");
    std::string text;
    // Without HALCYON_SCRIPT the script is empty.
    if (script_path && *script_path) {
        std::ifstream f(script_path);
        if (!f) {
            std::fprintf(stderr, "HALCYON_SCRIPT: cannot read %s\n", script_path);
            return false;
        }
        text.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    set_host(
        std::make_unique<headless::HeadlessHost>(headless::parse_script(text), own_executable()));
    return true;
}

}  // namespace

bool install_host_from_environment() {
    const char* video = std::getenv("HALCYON_VIDEO");
    if (video && std::strcmp(video, "headless") == 0) return install_headless();
    std::unique_ptr<Host> window = sdl::make_sdl_host();
    if (!window) {
        std::fprintf(stderr,
                     "Kestrel Manager: no display to open its window on.\n"
                     "Run it under a desktop session or a virtual display "
                     "(xvfb-run build/halcyon.exe), or without a window with "
                     "HALCYON_VIDEO=headless and a HALCYON_SCRIPT.\n");
        return false;
    }
    set_host(std::move(window));
    return true;
}

}  // namespace platform
