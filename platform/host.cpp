#include "platform/host.h"

namespace platform {
namespace {

// Serves unit tests: frames pass at once and the console has no keys.
class NullHost final : public Host {
  public:
    void frame() override {}
    void poll(Poll) override {}
    uint16_t console_key() override { return 0x011B; }
    void mode_changed(bool) override {}
};

std::unique_ptr<Host>& installed() {
    static std::unique_ptr<Host> h = std::make_unique<NullHost>();
    return h;
}

}  // namespace

Host& host() {
    return *installed();
}
void set_host(std::unique_ptr<Host> h) {
    installed() = std::move(h);
}

}  // namespace platform
