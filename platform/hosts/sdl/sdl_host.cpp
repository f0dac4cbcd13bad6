/*
 * Runs the system in an SDL window. make_sdl_host opens a hidden window sized to a whole multiple
 * of 640x480, and SdlHost paces the system at 60 frames a second. Each frame(), or a poll() once a
 * frame's time has passed, drains SDL events into the keyboard and mouse drivers. It then redraws
 * only when the palette indices or the DAC differ from what was last presented, or when the window
 * was exposed. The window is shown only while graphics mode is on; in text mode console_key reads
 * bytes from standard input instead, and the host owns and destroys the SDL objects it was given.
 */
#include "platform/hosts/sdl/sdl_host.h"

#include <SDL.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/bios.h"
#include "platform/hosts/picture.h"
#include "platform/hosts/sdl/sdl_keys.h"
#include "platform/mouse.h"
#include "platform/vbe.h"

namespace platform::sdl {
namespace {

constexpr Uint64 FRAMES_PER_SECOND = 60;

class SdlHost final : public Host {
  public:
    SdlHost(SDL_Window* w, SDL_Renderer* r, SDL_Texture* t, int scale)
        : window_(w), renderer_(r), texture_(t), scale_(scale) {
        next_frame_ = SDL_GetPerformanceCounter();
        // Performance-counter ticks per frame, with the remainder dropped: a 1,000,000 Hz counter
        // gives 16,666.
        ticks_per_frame_ = SDL_GetPerformanceFrequency() / FRAMES_PER_SECOND;
    }
    ~SdlHost() override {
        SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    // Sleeps to the next frame's time, then shows the picture and takes the events.
    void frame() override {
        Uint64 now = SDL_GetPerformanceCounter();
        if (now < next_frame_) {
            // Milliseconds until the frame is due, truncated, so a wait under 1 ms skips the delay
            // altogether.
            Uint32 ms =
                static_cast<Uint32>((next_frame_ - now) * 1000 / SDL_GetPerformanceFrequency());
            if (ms) SDL_Delay(ms);
            // Advancing from the schedule rather than from now keeps frames on a fixed grid of
            // times.
            next_frame_ += ticks_per_frame_;
        } else {
            next_frame_ = now + ticks_per_frame_;  // a late frame does not cause a burst
        }
        show_and_pump();
    }

    // A long command that only polls still shows its progress once a frame's time has passed.
    void poll(Poll) override {
        // Unlike frame() it never sleeps, so a loop of polls runs at full speed and redraws at
        // most once per frame time; the kind of poll is not used here.
        if (SDL_GetPerformanceCounter() >= next_frame_) {
            next_frame_ = SDL_GetPerformanceCounter() + ticks_per_frame_;
            show_and_pump();
        }
    }

    // Blocks for one byte. On a terminal, canonical mode and echo are off for just this read, so
    // one keypress returns without Enter and is not echoed; the saved settings are restored
    // afterwards.
    uint16_t console_key() override {
        unsigned char c = 0;
        termios saved{};
        bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
        if (tty) {
            termios raw = saved;
            raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
            raw.c_cc[VMIN] = 1;
            raw.c_cc[VTIME] = 0;
            tcsetattr(STDIN_FILENO, TCSANOW, &raw);
        }
        ssize_t n = read(STDIN_FILENO, &c, 1);
        if (tty) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        // A failed read (n of -1) is treated the same as end of input.
        if (n != 1) return 0x011B;  // end of input reads as Escape
        // Both line endings give the Enter code; any other byte is its character with scan code 0,
        // e.g. 'a' gives 0x0061.
        if (c == '\n' || c == '\r') return 0x1C0D;
        return c;
    }

    void mode_changed(bool graphics) override {
        if (graphics) {
            // Raised as well as shown so the window takes focus and receives the key events.
            SDL_ShowWindow(window_);
            SDL_RaiseWindow(window_);
        } else {
            SDL_HideWindow(window_);
        }
        // Runs on both switches, so events queued across the change are taken and a new graphics
        // picture is shown at once.
        show_and_pump();
    }

    bool close_requested() const override { return close_requested_; }

  private:
    // Presents only when the picture or the palette changed, or the window needs it.
    void show_and_pump() {
        pump_events();
        // In text mode events are still drained, but nothing is drawn into the hidden window.
        if (!graphics_mode_active()) return;
        // exposed_ forces a redraw after the window's contents were lost, even when the picture
        // itself is unchanged.
        if (!picture_changed() && !exposed_) return;
        exposed_ = false;
        std::vector<uint8_t> rgb = current_picture_rgb();
        // The pitch is 3 bytes a pixel for the RGB24 texture: 1920 bytes a row.
        SDL_UpdateTexture(texture_, nullptr, rgb.data(), SCREEN_W * 3);
        SDL_RenderClear(renderer_);
        // Null rectangles stretch the texture over the whole window, which is a whole multiple of
        // the picture, drawn with the nearest-pixel hint.
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    // Compares the palette indices and all 256 DAC entries with the last presented copies; a
    // palette change alone must redraw, since the same indices now give other colours. On a
    // difference the snapshot is replaced, so a true result must be followed by a present.
    bool picture_changed() {
        const uint8_t* now = current_picture_indices();
        uint8_t dac[768];
        for (int i = 0; i < 256; ++i)
            vga_get_dac(static_cast<uint8_t>(i), dac[i * 3], dac[i * 3 + 1], dac[i * 3 + 2]);
        // shown_ is empty until the first change is taken, so the size check makes the first call
        // report a change.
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
        // Events held back last time go first. A press among them sets pressed_now, so a release
        // arriving now after it is held back once more.
        for (const SDL_Event& e : deferred_) handle(e, pressed_now);
        deferred_.clear();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // pressed_now is set by handle() for any press already handled in this pump.
            if (e.type == SDL_MOUSEBUTTONUP && pressed_now) {
                deferred_.push_back(e);
                continue;
            }
            // Once anything is deferred, later presses and motion queue behind it so mouse events
            // keep their order; key and window events are never deferred.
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
                // Closing only sets the flag; the caller decides when to stop by reading
                // close_requested().
                close_requested_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) close_requested_ = true;
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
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
                // A key that gives code 0 (a modifier alone) is not pushed; auto-repeated key-down
                // events are pushed like any other.
                if (uint16_t code = bios_code_for(e.key.keysym)) keyboard_host_push(code);
                break;
            default:
                break;
        }
    }

    // Window coordinates over the whole scale give picture pixels, clamped to 0..639 and 0..479:
    // at scale 2, (801,301) is pixel (400,150). Only the change from the last position goes to the
    // mouse driver.
    void move_pointer_to(int wx, int wy) {
        int x = std::clamp(wx / scale_, 0, SCREEN_W - 1),
            y = std::clamp(wy / scale_, 0, SCREEN_H - 1);
        mouse_host_motion(x - pointer_x_, y - pointer_y_);
        pointer_x_ = x;
        pointer_y_ = y;
    }

    void update_buttons(Uint8 button, bool down) {
        // Buttons other than these three give bit 0, leaving the mask unchanged, though it is
        // still sent.
        int bit = button == SDL_BUTTON_LEFT     ? 1
                  : button == SDL_BUTTON_RIGHT  ? 2
                  : button == SDL_BUTTON_MIDDLE ? 4
                                                : 0;
        buttons_ = down ? (buttons_ | bit) : (buttons_ & ~bit);
        mouse_host_buttons(buttons_);
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    int scale_;
    Uint64 next_frame_ = 0, ticks_per_frame_ = 1;
    // The pointer starts at (0,0), so the first motion passes its whole offset from the corner.
    int pointer_x_ = 0, pointer_y_ = 0, buttons_ = 0;
    bool close_requested_ = false;
    // True at start so the first graphics frame is presented.
    bool exposed_ = true;
    std::vector<uint8_t> shown_;
    uint8_t shown_dac_[768] = {};
    std::vector<SDL_Event> deferred_;
};

// The largest whole factor at which 640x480 fits the first display's usable area, less 16 pixels
// across and 48 down for the window's frame. A usable 1920x1040 gives min(1904/640, 992/480) =
// min(2, 2) = 2. The result is 1 when the bounds cannot be read or the area is smaller.
int whole_scale_for_display() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return std::max(1, std::min((usable.w - 16) / SCREEN_W, (usable.h - 48) / SCREEN_H));
}

}  // namespace

// Creates the window, renderer and streaming texture in turn, each only when the step before it
// succeeded; on any failure whatever was made is destroyed, SDL is shut down and nullptr returned.
std::unique_ptr<Host> make_sdl_host() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    int scale = whole_scale_for_display();
    // Set before the texture is made, so scaling keeps hard pixel edges.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_Window* w =
        SDL_CreateWindow("Kestrel Manager", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         SCREEN_W * scale, SCREEN_H * scale, SDL_WINDOW_HIDDEN);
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
    // The host's own cursor is hidden over the window.
    SDL_ShowCursor(SDL_DISABLE);
    return std::make_unique<SdlHost>(w, r, t, scale);
}

}  // namespace platform::sdl
