#include "platform/hosts/sdl/window_fit.h"

#include <algorithm>
#include <cstdint>

#include "platform/hosts/picture.h"

namespace platform::sdl {

PictureFit fit_picture(int out_w, int out_h) {
    PictureFit fit;
    fit.scale = std::max(1, std::min(out_w / SCREEN_W, out_h / SCREEN_H));
    fit.x = (out_w - SCREEN_W * fit.scale) / 2;
    fit.y = (out_h - SCREEN_H * fit.scale) / 2;
    return fit;
}

namespace {

// A point's pixel along one axis: the pixel whose area holds the point's left (top) edge.
int to_pixels(int point, int points, int pixels) {
    if (points <= 0 || points == pixels) return point;
    return static_cast<int>(static_cast<int64_t>(point) * pixels / points);
}

}  // namespace

PicturePoint picture_point(int wx, int wy, int win_w, int win_h, int out_w, int out_h) {
    PictureFit fit = fit_picture(out_w, out_h);
    int px = to_pixels(wx, win_w, out_w) - fit.x, py = to_pixels(wy, win_h, out_h) - fit.y;
    // Floor division, so a point just left of the picture does not land on its column 0 twice.
    auto cell = [&](int p) { return p >= 0 ? p / fit.scale : -1; };
    return {std::clamp(cell(px), 0, SCREEN_W - 1), std::clamp(cell(py), 0, SCREEN_H - 1)};
}

}  // namespace platform::sdl
