#include "platform/hosts/sdl/sdl_host.h"

#include <SDL.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/bios.h"
#include "platform/hosts/picture.h"
#include "platform/hosts/sdl/sdl_keys.h"
#include "platform/hosts/sdl/window_fit.h"
#include "platform/hosts/session_recorder.h"
#include "platform/mouse.h"
#include "platform/text_terminal.h"
#include "platform/vbe.h"

namespace platform::sdl {
namespace {

constexpr Uint64 FRAMES_PER_SECOND = 60;

class SdlHost final : public Host {
  public:
    SdlHost(SDL_Window* w, SDL_Renderer* r, SDL_Texture* t,
            std::unique_ptr<SessionRecorder> recorder)
        : window_(w), renderer_(r), texture_(t), recorder_(std::move(recorder)) {
        next_frame_ = SDL_GetPerformanceCounter();
        ticks_per_frame_ = SDL_GetPerformanceFrequency() / FRAMES_PER_SECOND;
    }
    ~SdlHost() override {
        recorder_.reset();  // its last line is the screen as it is now
        SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    // Sleeps to the next frame's time, then shows the picture and takes the events.
    void frame() override {
        if (recorder_) recorder_->frame();
        Uint64 now = SDL_GetPerformanceCounter();
        if (now < next_frame_) {
            Uint32 ms =
                static_cast<Uint32>((next_frame_ - now) * 1000 / SDL_GetPerformanceFrequency());
            if (ms) SDL_Delay(ms);
            next_frame_ += ticks_per_frame_;
        } else {
            next_frame_ = now + ticks_per_frame_;  // a late frame does not cause a burst
        }
        show_and_pump();
    }

    // A long command that only polls still shows its progress once a frame's time has passed.
    // While recording, events are taken only where the headless host would take its lines.
    void poll(Poll kind) override {
        bool passes = recorder_ ? recorder_->poll(kind) : true;
        if (passes && SDL_GetPerformanceCounter() >= next_frame_) {
            next_frame_ = SDL_GetPerformanceCounter() + ticks_per_frame_;
            show_and_pump();
        }
    }

    uint16_t console_key() override {
        unsigned char c = 0;
        int in = console_input();
        termios saved{};
        bool tty = isatty(in) && tcgetattr(in, &saved) == 0;
        if (tty) {
            termios raw = saved;
            raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
            raw.c_cc[VMIN] = 1;
            raw.c_cc[VTIME] = 0;
            tcsetattr(in, TCSANOW, &raw);
        }
        ssize_t n = read(in, &c, 1);
        if (tty) tcsetattr(in, TCSANOW, &saved);
        uint16_t code = n != 1                     ? 0x011B  // end of input reads as Escape
                        : (c == '\n' || c == '\r') ? 0x1C0D
                                                   : c;
        if (recorder_) recorder_->key(code);
        return code;
    }

    bool console_key_waiting() override {
        int fd = open_text_terminal_fd();
        if (fd < 0) fd = STDIN_FILENO;
        if (!isatty(fd)) return false;
        termios saved{};
        if (tcgetattr(fd, &saved) != 0) return false;
        // Without the line discipline a single key is readable at once.
        termios raw = saved;
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        tcsetattr(fd, TCSANOW, &raw);
        pollfd in{fd, POLLIN, 0};
        bool ready = ::poll(&in, 1, 0) == 1 && (in.revents & POLLIN);
        tcsetattr(fd, TCSANOW, &saved);
        return ready;
    }

    void mode_changed(bool graphics) override {
        if (graphics) {
            SDL_ShowWindow(window_);
            SDL_RaiseWindow(window_);
        } else {
            SDL_HideWindow(window_);
        }
        show_and_pump();
    }

    bool close_requested() const override { return close_requested_; }

    void show_location(const std::string& where) override {
        if (where == location_) return;
        location_ = where;
        std::string title = where.empty() || where == " " ? std::string("Kestrel Manager")
                                                          : where + " - Kestrel Manager";
        SDL_SetWindowTitle(window_, title.c_str());
    }

  private:
    // The window's tty when the system was started without a terminal, else standard input.
    static int console_input() {
        int fd = text_terminal_fd();
        return fd >= 0 ? fd : STDIN_FILENO;
    }

    // Presents only when the picture or the palette changed, or the window needs it.
    void show_and_pump() {
        pump_events();
        if (!graphics_mode_active()) return;
        if (!picture_changed() && !exposed_) return;
        exposed_ = false;
        std::vector<uint8_t> rgb = current_picture_rgb();
        SDL_UpdateTexture(texture_, nullptr, rgb.data(), SCREEN_W * 3);
        int out_w = SCREEN_W, out_h = SCREEN_H;
        SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
        PictureFit fit = fit_picture(out_w, out_h);
        SDL_Rect to{fit.x, fit.y, SCREEN_W * fit.scale, SCREEN_H * fit.scale};
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, &to);
        SDL_RenderPresent(renderer_);
    }

    bool picture_changed() {
        const uint8_t* now = current_picture_indices();
        uint8_t dac[768];
        for (int i = 0; i < 256; ++i)
            vga_get_dac(static_cast<uint8_t>(i), dac[i * 3], dac[i * 3 + 1], dac[i * 3 + 2]);
        bool same = shown_.size() == static_cast<size_t>(SCREEN_W * SCREEN_H) &&
                    std::memcmp(shown_.data(), now, shown_.size()) == 0 &&
                    std::memcmp(shown_dac_, dac, sizeof dac) == 0;
        if (same) return false;
        shown_.assign(now, now + SCREEN_W * SCREEN_H);
        std::memcpy(shown_dac_, dac, sizeof dac);
        return true;
    }

    void pump_events() {
        // A release that arrived with its press in one batch waits a frame, so the system's
        // polling sees every click however short.
        bool pressed_now = false;
        for (const SDL_Event& e : deferred_) handle(e, pressed_now);
        deferred_.clear();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_MOUSEBUTTONUP && pressed_now) {
                deferred_.push_back(e);
                continue;
            }
            if (!deferred_.empty() &&
                (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEMOTION)) {
                deferred_.push_back(e);
                continue;
            }
            handle(e, pressed_now);
        }
    }

    void handle(const SDL_Event& e, bool& pressed_now) {
        switch (e.type) {
            case SDL_QUIT:
                request_close();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) request_close();
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    exposed_ = true;
                break;
            case SDL_MOUSEMOTION:
                move_pointer_to(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                move_pointer_to(e.button.x, e.button.y);
                update_buttons(e.button.button, e.type == SDL_MOUSEBUTTONDOWN);
                if (e.type == SDL_MOUSEBUTTONDOWN) pressed_now = true;
                break;
            case SDL_KEYDOWN:
                if (is_full_screen_key(e.key.keysym)) {
                    if (!e.key.repeat) toggle_full_screen();
                } else if (uint16_t code = bios_code_for(e.key.keysym)) {
                    keyboard_host_push(code);
                    if (recorder_) recorder_->key(code);
                }
                break;
            default:
                break;
        }
    }

    // A recording ends with the screen the user last saw, before the shut-down draws.
    void request_close() {
        close_requested_ = true;
        if (recorder_) recorder_->finish();
    }

    // Alt+Enter and F11 belong to the window; the system never sees them.
    static bool is_full_screen_key(const SDL_Keysym& k) {
        bool enter = k.scancode == SDL_SCANCODE_RETURN || k.scancode == SDL_SCANCODE_KP_ENTER;
        return k.scancode == SDL_SCANCODE_F11 || (enter && (k.mod & KMOD_ALT));
    }

    void toggle_full_screen() {
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        exposed_ = true;
    }

    void move_pointer_to(int wx, int wy) {
        int win_w = 0, win_h = 0, out_w = 0, out_h = 0;
        SDL_GetWindowSize(window_, &win_w, &win_h);
        SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
        PicturePoint p = picture_point(wx, wy, win_w, win_h, out_w, out_h);
        if (p.x == pointer_x_ && p.y == pointer_y_) return;
        mouse_host_motion(p.x - pointer_x_, p.y - pointer_y_);
        pointer_x_ = p.x;
        pointer_y_ = p.y;
        if (recorder_) recorder_->move(p.x, p.y);
    }

    void update_buttons(Uint8 button, bool down) {
        int bit = button == SDL_BUTTON_LEFT     ? 1
                  : button == SDL_BUTTON_RIGHT  ? 2
                  : button == SDL_BUTTON_MIDDLE ? 4
                                                : 0;
        buttons_ = down ? (buttons_ | bit) : (buttons_ & ~bit);
        mouse_host_buttons(buttons_);
        if (recorder_) recorder_->buttons(buttons_);
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    std::unique_ptr<SessionRecorder> recorder_;
    std::string location_;
    Uint64 next_frame_ = 0, ticks_per_frame_ = 1;
    int pointer_x_ = 0, pointer_y_ = 0, buttons_ = 0;
    bool close_requested_ = false;
    bool exposed_ = true;
    std::vector<uint8_t> shown_;
    uint8_t shown_dac_[768] = {};
    std::vector<SDL_Event> deferred_;
};

int whole_scale_for_display() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return std::max(1, std::min((usable.w - 16) / SCREEN_W, (usable.h - 48) / SCREEN_H));
}

}  // namespace

std::unique_ptr<Host> make_sdl_host(const std::string& record_path) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    int scale = whole_scale_for_display();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_Window* w = SDL_CreateWindow(
        "Kestrel Manager", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SCREEN_W * scale,
        SCREEN_H * scale, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w) SDL_SetWindowMinimumSize(w, SCREEN_W, SCREEN_H);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, 0) : nullptr;
    SDL_Texture* t = r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                           SCREEN_W, SCREEN_H)
                       : nullptr;
    if (!t) {
        if (r) SDL_DestroyRenderer(r);
        if (w) SDL_DestroyWindow(w);
        SDL_Quit();
        return nullptr;
    }
    SDL_ShowCursor(SDL_DISABLE);
    std::unique_ptr<SessionRecorder> recorder;
    if (!record_path.empty()) {
        recorder = std::make_unique<SessionRecorder>(record_path);
        if (!recorder->ok()) {
            std::fprintf(stderr, "HALCYON_RECORD: cannot write %s\n", record_path.c_str());
            recorder.reset();
        }
    }
    return std::make_unique<SdlHost>(w, r, t, std::move(recorder));
}

}  // namespace platform::sdl
