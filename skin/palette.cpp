/*
 * Builds the 256-colour, 768-byte palette that both sheets are drawn and written with. The palette
 * starts all zero, and `ramp` fills runs of entries by blending evenly between colour stops. `set`
 * writes single entries. `make_palette` lays down the grey ramps first and then overwrites the
 * fixed role indices from `col`, so any role that falls inside a ramp keeps its own colour.
 * Further ramps then fill the sky, hills, bird, gold and grey blocks, and the `GLYPH` entry is
 * written last.
 */
#include "skin/palette.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace skin {
namespace {

struct Rgb {
    int r, g, b;
};

// Entry i occupies bytes i*3 to i*3+2 in red, green, blue order, so entry 5 lands at bytes 15 to
// 17.
void set(Palette& p, int i, Rgb c) {
    p[static_cast<size_t>(i) * 3] = static_cast<uint8_t>(c.r);
    p[static_cast<size_t>(i) * 3 + 1] = static_cast<uint8_t>(c.g);
    p[static_cast<size_t>(i) * 3 + 2] = static_cast<uint8_t>(c.b);
}

// Colours first..first+n-1 blend through the given stops, evenly spaced.
void ramp(Palette& p, int first, int n, std::initializer_list<Rgb> stops) {
    // Needs at least two stops. Entry i sits at position t = i*(stops-1)/(n-1) along the stops and
    // is interpolated between stop k and stop k+1, rounding to the nearest value. For example,
    // with n=6 and two stops, i=2 gives t=0.4, and red is mixed from 12 and 43 as 12+31*0.4+0.5,
    // which truncates to 24.
    std::vector<Rgb> s(stops);
    for (int i = 0; i < n; ++i) {
        double t =
            n == 1 ? 0 : static_cast<double>(i) * static_cast<double>(s.size() - 1) / (n - 1);
        size_t k = static_cast<size_t>(t);
        // The last entry has t equal to stops-1, which would index past the final pair. It is
        // pulled back to k=stops-2 so that f becomes 1 and the entry equals the last stop exactly.
        if (k >= s.size() - 1) k = s.size() - 2;
        double f = t - static_cast<double>(k);
        auto mix = [&](int a, int b) { return static_cast<int>(a + (b - a) * f + 0.5); };
        set(p, first + i,
            {mix(s[k].r, s[k + 1].r), mix(s[k].g, s[k + 1].g), mix(s[k].b, s[k + 1].b)});
    }
}

}  // namespace

Palette make_palette() {
    Palette p{};
    // The blue-grey ramp 16..47 around the fixed bevel and face colours.
    ramp(p, 16, 6, {{12, 12, 18}, {43, 43, 55}});
    // Each ramp starts at the entry where the previous one ended, with that ramp's end colour. The
    // shared entry (21, 26, 28 and so on) is rewritten with the same value.
    ramp(p, 21, 6, {{43, 43, 55}, {83, 83, 107}});
    ramp(p, 26, 3, {{83, 83, 107}, {99, 99, 127}});
    ramp(p, 28, 2, {{99, 99, 127}, {107, 107, 139}});
    ramp(p, 29, 4, {{107, 107, 139}, {131, 131, 171}});
    ramp(p, 32, 4, {{131, 131, 171}, {151, 151, 187}});
    ramp(p, 35, 6, {{151, 151, 187}, {191, 191, 215}});
    ramp(p, 40, 7, {{191, 191, 215}, {250, 250, 255}});
    // Entries 7 to 14 are filled here, before the role colours below, so any role index in this
    // range is overwritten afterwards.
    ramp(p, 7, 8, {{22, 22, 30}, {200, 200, 210}});  // neutral greys

    set(p, 0, {0, 0, 0});
    set(p, col::INK, {14, 14, 34});
    set(p, col::INK_SOFT, {44, 44, 78});
    set(p, col::SHADOW, {18, 18, 26});
    set(p, col::DEEP, {30, 30, 42});
    set(p, col::DIR_TEXT, {150, 196, 255});
    set(p, col::PARENT_TEXT, {240, 206, 120});
    set(p, col::WHITE, {255, 255, 255});
    set(p, col::LIST_BG, {43, 43, 55});
    set(p, col::DARK_OUT, {83, 83, 107});
    set(p, col::SELECTED_BG, {99, 99, 127});
    set(p, col::DARK_IN, {107, 107, 139});
    set(p, col::FACE, {131, 131, 171});
    set(p, col::LIGHT_IN, {151, 151, 187});
    set(p, col::LIGHT_OUT, {191, 191, 215});
    set(p, col::STATUS_TEXT, {255, 255, 255});

    // Entries 48 to 52 are spread across four stops, so t = i*3/4: the entry at i=2 sits halfway
    // between the second and third stops.
    ramp(p, 48, 5, {{12, 60, 30}, {30, 130, 64}, {70, 200, 110}, {170, 250, 190}});
    set(p, col::RED_DARK, {110, 24, 28});
    set(p, col::RED, {190, 48, 48});
    set(p, col::RED_LIGHT, {240, 120, 110});
    set(p, 59, {250, 190, 180});
    set(p, 60, {170, 120, 30});
    set(p, col::AMBER, {235, 190, 70});
    set(p, col::AMBER_LIGHT, {255, 232, 150});
    set(p, col::ACCENT_BLUE, {70, 110, 200});

    // The 64 sky entries run across five gaps, with t = i*5/63, so roughly every 12.6 entries
    // reach the next stop.
    ramp(p, col::SKY, 64,
         {{8, 10, 36},
          {26, 32, 86},
          {70, 58, 130},
          {170, 96, 130},
          {240, 150, 100},
          {255, 214, 140}});
    ramp(p, col::HILLS, 32, {{78, 70, 120}, {40, 36, 74}, {12, 12, 30}});
    ramp(p, col::BIRD, 32, {{24, 14, 10}, {110, 56, 30}, {196, 120, 64}, {250, 220, 170}});
    ramp(p, col::GOLD, 32, {{120, 70, 20}, {220, 160, 50}, {255, 246, 200}});
    // Entries 224 to 254 form a black-to-white ramp in 30 steps of 8.5.
    ramp(p, 224, 31, {{0, 0, 0}, {255, 255, 255}});
    set(p, col::GLYPH, {255, 255, 255});
    return p;
}

}  // namespace skin
