#include <gtest/gtest.h>

#include "platform/hosts/sdl/window_fit.h"

namespace platform::sdl {
namespace {

TEST(WindowFit, LargestWholeFactorCentredOnBlack) {
    struct Case {
        int w, h, scale, x, y;
    } cases[] = {
        {640, 480, 1, 0, 0},      {1279, 959, 1, 319, 239},  {1280, 960, 2, 0, 0},
        {1920, 1080, 2, 320, 60}, {3840, 2160, 4, 640, 120}, {2000, 500, 1, 680, 10},
        {600, 400, 1, -20, -40},  // smaller than the picture: its middle shows
    };
    for (const Case& c : cases) {
        PictureFit f = fit_picture(c.w, c.h);
        EXPECT_EQ(f.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(f.x, c.x) << c.w << "x" << c.h;
        EXPECT_EQ(f.y, c.y) << c.w << "x" << c.h;
    }
}

TEST(WindowFit, EveryPointLandsOnThePixelUnderIt) {
    // 1920x1080 at scale 2, picture at (320,60): window pixel 320+2*x+k is picture column x.
    for (int x : {0, 1, 317, 638, 639})
        for (int k : {0, 1}) {
            int y = x * 3 / 4;
            PicturePoint p = picture_point(320 + 2 * x + k, 60 + 2 * y + k, 1920, 1080, 1920, 1080);
            EXPECT_EQ(p.x, x);
            EXPECT_EQ(p.y, y);
        }
    // Off the picture: held to the nearest edge.
    PicturePoint left = picture_point(10, 5, 1920, 1080, 1920, 1080);
    PicturePoint right = picture_point(1919, 1079, 1920, 1080, 1920, 1080);
    EXPECT_EQ(left.x, 0);
    EXPECT_EQ(left.y, 0);
    EXPECT_EQ(right.x, 639);
    EXPECT_EQ(right.y, 479);
}

TEST(WindowFit, HighDensityPointsBecomePixelsFirst) {
    // A 1280x960-point window drawn with 2560x1920 pixels: scale 4, one point two pixels.
    EXPECT_EQ(fit_picture(2560, 1920).scale, 4);
    PicturePoint p = picture_point(641, 481, 1280, 960, 2560, 1920);
    EXPECT_EQ(p.x, 320);  // point 641 is pixel 1282, picture column 1282 / 4
    EXPECT_EQ(p.y, 240);
}

}  // namespace
}  // namespace platform::sdl
