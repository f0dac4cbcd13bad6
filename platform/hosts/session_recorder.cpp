/*
 * Writes the window session as a script the headless host replays. The file holds a comment
 * header, then lines such as "move", "down left", "up" and "key", each preceded by "wait N" when N
 * frames passed since the line before, and a closing "shot". frame() and poll() advance the frame
 * clock, and the wait base is set at the first frame, poll or event. Pointer moves are held back
 * until a later frame, a button or key line, or finish, so only a frame's last position is
 * written. The destructor calls finish, which writes the shot line and closes the file.
 */
#include "platform/hosts/session_recorder.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "platform/key_codes.h"

namespace platform {

// shot_ is set even when the file cannot be opened.
SessionRecorder::SessionRecorder(const std::string& path) : shot_(shot_name(path)) {
    out_ = std::fopen(path.c_str(), "w");
    if (!out_) return;
    char when[64] = "";
    std::time_t now = std::time(nullptr);
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    char cwd[4096] = "";
    // The working directory is left empty in the header when it cannot be read.
    if (!getcwd(cwd, sizeof cwd)) cwd[0] = 0;
    const char* drives = std::getenv("HALCYON_DRIVES");
    std::fprintf(out_,
                 "# Kestrel Manager session recorded %s\n"
                 "# started in %s\n"
                 "# HALCYON_DRIVES=%s\n"
                 "# replay: HALCYON_VIDEO=headless HALCYON_SCRIPT=this-file halcyon.exe\n",
                 when, cwd, drives ? drives : "");
    std::fflush(out_);
}

SessionRecorder::~SessionRecorder() {
    finish();
}

std::string SessionRecorder::shot_name(const std::string& path) {
    // "logs/run.txt" gives "run.png", ".hidden" keeps its leading dot and gives ".hidden.png", and
    // "logs/" gives "session.png".
    std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return (name.empty() ? std::string("session") : name) + ".png";
}

// The headless host runs its first lines at the first retrace wait or poll: that frame is
// where the first wait counts from.
void SessionRecorder::start() {
    // last_ stays at -1 until the first clock step or event, which fixes the frame the first wait
    // counts from.
    if (last_ < 0) last_ = clock_;
}

void SessionRecorder::frame() {
    ++clock_;
    start();
    polled_[0] = polled_[1] = false;
}

// The first poll of a kind in a frame only marks it. A second poll of that kind advances the clock
// and returns true, as does every later one until frame() clears the flags.
bool SessionRecorder::poll(Host::Poll kind) {
    int k = kind == Host::Poll::Mouse ? 0 : 1;
    bool passes = polled_[k];
    if (passes) ++clock_;
    start();
    polled_[k] = true;
    return passes;
}

void SessionRecorder::emit(long at, const std::string& text) {
    if (!out_) return;
    // When at equals last_, no wait is written, so events in the same frame follow each other
    // directly.
    if (at > last_) std::fprintf(out_, "wait %ld\n", at - last_);
    last_ = at;
    std::fprintf(out_, "%s\n", text.c_str());
    std::fflush(out_);  // a session that ends in a crash still leaves its events
}

void SessionRecorder::flush_move() {
    if (!move_pending_) return;
    move_pending_ = false;
    emit(move_at_, "move " + std::to_string(move_x_) + " " + std::to_string(move_y_));
}

void SessionRecorder::line(const std::string& text) {
    flush_move();
    start();
    emit(clock_, text);
}

// Motion within one frame reaches the system as one move: only its end is written.
void SessionRecorder::move(int x, int y) {
    // A move in a new frame first writes the held move at its own frame, giving one line for each
    // frame that had motion.
    if (move_pending_ && move_at_ != clock_) flush_move();
    start();
    move_pending_ = true;
    move_at_ = clock_;
    move_x_ = x;
    move_y_ = y;
}

void SessionRecorder::buttons(int mask) {
    // Only left and right are kept, so a middle button alone changes nothing and writes nothing.
    mask &= 3;
    if (mask == buttons_) return;
    buttons_ = mask;
    flush_move();
    line(mask == 0 ? "up" : mask == 1 ? "down left" : mask == 2 ? "down right" : "down both");
}

void SessionRecorder::key(uint16_t code) {
    line("key " + key_name_for_code(code));
}

// out_ is null after the first call, so a second call, such as the destructor's, writes nothing.
void SessionRecorder::finish() {
    if (!out_) return;
    line("shot " + shot_);
    std::fclose(out_);
    out_ = nullptr;
}

}  // namespace platform
