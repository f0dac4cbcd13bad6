// HALCYON_RECORD: what a user does in the window, written as a headless script that replays
// the session. Frames are counted as the headless host counts them (one at each retrace wait,
// one at a repeated poll of the same kind), so every event lands on the frame it came in.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/host.h"

namespace platform {

class SessionRecorder {
  public:
    // Opens `path` for writing; ok() is false when it cannot be written.
    explicit SessionRecorder(const std::string& path);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;
    bool ok() const { return out_ != nullptr; }

    // The clock: a retrace wait; a poll, true when it lets a frame pass.
    void frame();
    bool poll(Host::Poll kind);
    long frames() const { return clock_; }

    void move(int x, int y);  // the pointer at picture pixel (x,y)
    void buttons(int mask);   // 1 left, 2 right
    void key(uint16_t code);  // a BIOS key code
    void finish();            // the frames since the last event and a shot of the screen

    // The shot's file: the recording's name with ".png" for its extension, without folders,
    // so a replay writes it where it runs.
    static std::string shot_name(const std::string& path);

  private:
    void start();
    void emit(long at, const std::string& text);  // after the wait since the previous line
    void line(const std::string& text);           // at this frame, after a pending move
    void flush_move();

    std::FILE* out_ = nullptr;
    std::string shot_;
    long clock_ = 0;
    long last_ = -1;  // the frame of the last line written; -1 before the script starts
    bool polled_[2] = {false, false};
    bool move_pending_ = false;
    long move_at_ = 0;
    int move_x_ = 0, move_y_ = 0;
    int buttons_ = 0;
};

}  // namespace platform
