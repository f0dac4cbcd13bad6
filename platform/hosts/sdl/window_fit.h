// Where the 640x480 picture sits in a window of any size, and which picture pixel a window
// point is over. Plain arithmetic, so it is tested without a display.
#pragma once

namespace platform::sdl {

struct PictureFit {
    int scale = 1;     // whole factor, at least 1
    int x = 0, y = 0;  // top left corner in output pixels (centred; negative when cut)
};

// The largest whole factor at which the picture fits an output of `out_w` x `out_h` pixels.
PictureFit fit_picture(int out_w, int out_h);

struct PicturePoint {
    int x = 0, y = 0;
};

// The picture pixel under a window point. Window points and output pixels differ on a
// high-density screen (`win_w` points wide, `out_w` pixels wide); points off the picture are
// held to its edge.
PicturePoint picture_point(int wx, int wy, int win_w, int win_h, int out_w, int out_h);

}  // namespace platform::sdl
