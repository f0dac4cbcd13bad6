/*
 * Paints the about box into a Canvas in painter's order. The layers are the dialog frame, a sunken
 * picture area, a dithered dusk sky, stars, the upper half of a sun, three ridge layers from far
 * to near, and a kestrel built from polygons. Outlined title text and two centred captions on the
 * plate below come last. Later layers cover earlier ones, which is how nearer hills overlap
 * farther ones and the sun.
 */
#include <cmath>

#include "skin/palette.h"
#include "skin/sheets.h"
#include "skin/text.h"
#include "skin/widgets.h"

namespace skin {
namespace {

using Poly = std::vector<std::pair<double, double>>;

// The dusk sky, with a 2x2 ordered dither between neighbouring steps of the ramp.
void sky(Canvas& c, Rect r) {
    static constexpr double BAYER[2][2] = {{0.125, 0.625}, {0.875, 0.375}};
    for (int y = r.y; y < r.bottom(); ++y) {
        // t runs from 0 on the top row to 63 on the bottom one.
        double t = static_cast<double>(y - r.y) / (r.h - 1) * 63.0;
        for (int x = r.x; x < r.right(); ++x) {
            // The threshold decides when a pixel rounds up: at t = 10.3 only the cell holding
            // 0.875 reaches 11, so one pixel in four takes the next step.
            int step = static_cast<int>(t + BAYER[y & 1][x & 1]);
            c.set(x, y, static_cast<uint8_t>(col::SKY + std::min(step, 63)));
        }
    }
}

void sun(Canvas& c, int cx, int cy, int radius, Rect clip) {
    // Only rows down to the centre are drawn, giving a half disc.
    for (int y = cy - radius; y <= cy; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x) {
            double d = std::hypot(x - cx, y - cy);
            if (d > radius || !clip.contains({x, y, 1, 1})) continue;
            // Shade is 31 at the centre and falls to 19 at the rim; d = 11 of radius 22 gives 25.
            int shade = 31 - static_cast<int>(d / radius * 12);
            c.set(x, y, static_cast<uint8_t>(col::GOLD + shade));
        }
}

// A ridge line made of a few sine waves, filled down to `bottom`.
void hills(Canvas& c, Rect r, int base, double amp, double phase, uint8_t colour) {
    for (int x = r.x; x < r.right(); ++x) {
        double u = (x - r.x) / static_cast<double>(r.w);
        // The weights 0.6, 0.3 and 0.1 add to 1, so the ridge stays within amp of base.
        double top =
            base - amp * (0.6 * std::sin(u * 7.0 + phase) + 0.3 * std::sin(u * 17.0 + 2 * phase) +
                          0.1 * std::sin(u * 41.0 + phase));
        for (int y = static_cast<int>(top); y < r.bottom(); ++y) c.set(x, y, colour);
    }
}

Poly moved(const Poly& p, double dx, double dy, double s) {
    Poly out;
    for (auto [x, y] : p) out.push_back({dx + x * s, dy + y * s});
    return out;
}

// A hovering kestrel seen from below: raised wings, fanned tail, lighter underside.
void kestrel(Canvas& c, double x, double y, double s) {
    const Poly left_wing = {{0, 2},    {-6, -2},  {-14, -8}, {-24, -11}, {-31, -10}, {-26, -6},
                            {-30, -4}, {-22, -2}, {-25, 1},  {-15, 2},   {-6, 5}};
    Poly right_wing;
    // The right wing mirrors the left by negating x.
    for (auto [px, py] : left_wing) right_wing.push_back({-px, py});
    const Poly body = {{-2, -6}, {0, -8}, {2, -6}, {3, 0}, {2, 8}, {-2, 8}, {-3, 0}};
    const Poly tail = {{-2, 7}, {2, 7}, {5, 16}, {0, 18}, {-5, 16}};
    const Poly belly = {{-1.5, -3}, {1.5, -3}, {2, 4}, {0, 7}, {-2, 4}};
    const Poly left_band = {{-14, -6}, {-24, -9}, {-29, -9.5}, {-24, -7}, {-14, -4}};
    Poly right_band;
    for (auto [px, py] : left_band) right_band.push_back({-px, py});
    uint8_t dark = col::BIRD + 4, mid = col::BIRD + 12, light = col::BIRD + 20;
    // The dark silhouette goes first; the belly, the wing bands and the tail tip are painted over
    // it.
    for (const Poly& p : {left_wing, right_wing, body, tail}) polygon(c, moved(p, x, y, s), dark);
    polygon(c, moved(belly, x, y, s), light);
    polygon(c, moved(left_band, x, y, s), mid);
    polygon(c, moved(right_band, x, y, s), mid);
    polygon(c, moved({{-4, 13}, {4, 13}, {4.5, 15}, {0, 16.5}, {-4.5, 15}}, x, y, s),
            col::BIRD + 1);
}

// Text with a one-pixel dark outline so it reads on any part of the sky.
void outlined(Canvas& c, const TextStyle& s, int x, int baseline, const char* text,
              uint8_t colour) {
    // The eight neighbouring offsets are drawn in col::SKY, then the text itself on top.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) draw_text(c, s, x + dx, baseline + dy, text, col::SKY);
    draw_text(c, s, x, baseline, text, colour);
}

}  // namespace

void draw_about_image(Canvas& c, const Fonts& f, Rect r) {
    dialog_box(c, r);
    Rect pic{r.x + 6, r.y + 6, r.w - 12, 128};
    // The frame sits one pixel outside the picture so the sky fills all of `pic`.
    sunken1(c, {pic.x - 1, pic.y - 1, pic.w + 2, pic.h + 2});
    sky(c, pic);
    // A few early stars in the dark part of the sky.
    const int stars[][2] = {{120, 9}, {151, 22}, {203, 7}, {224, 30},
                            {98, 33}, {184, 16}, {139, 41}};
    for (auto [sx, sy] : stars) c.set(pic.x + sx, pic.y + sy, col::GOLD + 31);
    sun(c, pic.x + 62, pic.y + 112, 22, pic);
    hills(c, pic, pic.y + 110, 9, 0.5, col::HILLS + 6);
    hills(c, pic, pic.y + 119, 7, 2.3, col::HILLS + 18);
    hills(c, pic, pic.y + 126, 4, 4.1, col::HILLS + 30);
    kestrel(c, pic.x + 178, pic.y + 62, 1.6);

    TextStyle big{&f.huge, true, 1, true};
    const char* name = "Kestrel";
    outlined(c, big, pic.x + 12, pic.y + 28, name, col::GOLD + 28);
    TextStyle large{&f.large, true};
    outlined(c, large, pic.x + 14, pic.y + 48, "Manager", col::GOLD + 22);
    // The version is placed 6 pixels after the measured width of "Manager".
    outlined(c, TextStyle{&f.narrow_bold, true}, pic.x + 14 + text_width(large, "Manager") + 6,
             pic.y + 48, "v1.1", col::WHITE);

    // The plate under the picture.
    TextStyle label = f.label();
    auto centred = [&](int baseline, const char* text, uint8_t colour) {
        // Centres horizontally within the dialog; the baseline is relative to its top.
        draw_text(c, label, r.x + (r.w - text_width(label, text)) / 2, r.y + baseline, text,
                  colour);
    };
    centred(150, "Two-panel file manager", col::INK);
    centred(163, "Click or press any key", col::INK_SOFT);
}

}  // namespace skin
