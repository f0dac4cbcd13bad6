// The headless host: a virtual clock and input from a script (see script.h).
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/hosts/headless/script.h"
#include "platform/hosts/screen_text.h"

namespace platform::headless {

class HeadlessHost final : public Host {
  public:
    HeadlessHost(std::vector<ScriptLine> script, std::string exe_path);
    void frame() override;
    void poll(Poll kind) override;
    uint16_t console_key() override;
    void mode_changed(bool) override {}

    long frames() const { return frame_count_; }

  private:
    void advance();        // one frame passes
    void run_due_lines();  // runs script lines until a wait or the end
    void execute(const ScriptLine& line);
    void feed_keys();  // moves scripted keys into the BIOS buffer as it has room
    [[noreturn]] void finish();

    std::vector<ScriptLine> script_;
    size_t next_ = 0;
    long wait_left_ = 0;
    bool started_ = false;
    long frame_count_ = 0;
    bool polled_since_frame_[2] = {false, false};
    int pointer_x_ = 0, pointer_y_ = 0;
    std::deque<uint16_t> keys_;
    bool fed_this_frame_ = true;  // a queued key went to the BIOS buffer since the last frame
    std::string exe_path_;
    std::unique_ptr<ScreenText> reader_;
};

}  // namespace platform::headless
