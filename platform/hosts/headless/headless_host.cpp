#include "platform/hosts/headless/headless_host.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/bios.h"
#include "platform/hosts/picture.h"
#include "platform/hosts/png_file.h"
#include "platform/mouse.h"

namespace platform::headless {

HeadlessHost::HeadlessHost(std::vector<ScriptLine> script, std::string exe_path)
    : script_(std::move(script)), exe_path_(std::move(exe_path)) {}

void HeadlessHost::finish() {
    std::fflush(stdout);
    std::_Exit(0);
}

void HeadlessHost::frame() {
    advance();
    polled_since_frame_[0] = polled_since_frame_[1] = false;
}

// A loop that polls twice without waiting for the retrace lets a frame pass, so no loop of the
// system spins forever on the virtual clock.
void HeadlessHost::poll(Poll kind) {
    int k = kind == Poll::Mouse ? 0 : 1;
    if (polled_since_frame_[k])
        advance();
    else if (!started_)
        run_due_lines();
    polled_since_frame_[k] = true;
    feed_keys();
}

uint16_t HeadlessHost::console_key() {
    // A blocking read takes the next key of the script; the frames before it pass at once.
    while (keys_.empty()) {
        if (wait_left_ > 0) wait_left_ = 0;
        if (next_ >= script_.size()) finish();
        run_due_lines();
    }
    uint16_t code = keys_.front();
    keys_.pop_front();
    return code;
}

void HeadlessHost::advance() {
    ++frame_count_;
    if (wait_left_ > 0) --wait_left_;
    run_due_lines();
    feed_keys();
    fed_this_frame_ = false;
}

void HeadlessHost::run_due_lines() {
    started_ = true;
    while (wait_left_ == 0) {
        if (next_ >= script_.size()) {
            // Keys still queued are delivered while the system takes them; a frame in which it
            // took none (nothing fed, no room made) ends the run, so a loop that reads only the
            // mouse cannot hold it.
            if (keys_.empty() || (!fed_this_frame_ && bios_buffer_room() == 0)) finish();
            return;
        }
        execute(script_[next_++]);
    }
}

void HeadlessHost::feed_keys() {
    // The BIOS buffer holds at most 15 keys; the rest wait here.
    while (!keys_.empty() && bios_buffer_room() > 0) {
        keyboard_host_push(keys_.front());
        keys_.pop_front();
        fed_this_frame_ = true;
    }
}

void HeadlessHost::execute(const ScriptLine& line) {
    using Op = ScriptLine::Op;
    switch (line.op) {
        case Op::Wait:
            wait_left_ = std::max(0, line.a);
            break;
        case Op::Move: {
            int x = std::clamp(line.a, 0, SCREEN_W - 1), y = std::clamp(line.b, 0, SCREEN_H - 1);
            mouse_host_motion(x - pointer_x_, y - pointer_y_);
            pointer_x_ = x;
            pointer_y_ = y;
            break;
        }
        case Op::Down:
            mouse_host_buttons(line.a);
            break;
        case Op::Up:
            mouse_host_buttons(0);
            break;
        case Op::Key:
            keys_.push_back(static_cast<uint16_t>(line.code));
            break;
        case Op::Shot: {
            std::vector<uint8_t> rgb = current_picture_rgb();
            if (!write_png(line.text, rgb.data(), SCREEN_W, SCREEN_H))
                std::fprintf(stderr, "shot: cannot write %s\n", line.text.c_str());
            break;
        }
        case Op::Read: {
            if (!reader_) {
                std::vector<uint8_t> sheet = load_sheet1_from(exe_path_);
                if (sheet.empty()) sheet.assign(SCREEN_W * SCREEN_H, 21);
                reader_ = std::make_unique<ScreenText>(sheet.data());
            }
            std::string text = reader_->read(current_picture_indices(), line.a, line.b, line.c);
            std::printf("read %d %d: %s\n", line.a, line.b, text.c_str());
            std::fflush(stdout);
            break;
        }
        case Op::Pause: {
            // Reading a FIFO to its end holds the system at this frame until the writer is done,
            // so a test can change the disk at a known point of a command.
            int fd = open(line.text.c_str(), O_RDONLY);
            if (fd < 0) {
                std::fprintf(stderr, "pause: cannot open %s\n", line.text.c_str());
                break;
            }
            char buf[256];
            while (read(fd, buf, sizeof buf) > 0) {
            }
            close(fd);
            break;
        }
    }
}

}  // namespace platform::headless
