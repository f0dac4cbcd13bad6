/*
 * Measures and draws strings in the bitmap fonts. Fixed-pitch text advances by each glyph's own
 * advance. Proportional text advances by the glyph's inked width plus the style's gap, and a space
 * gets half an advance. step holds that rule, so text_width and draw_text agree on every advance.
 * draw_centered combines the width with ink_rows to place the ink box in the middle of a
 * rectangle.
 */
#include "skin/text.h"

#include <algorithm>

namespace skin {
namespace {

// First and one-past-last inked column of a glyph, relative to the pen; empty gives {0,0}.
std::pair<int, int> ink_columns(const Glyph& g) {
    // lo starts past the last column and hi at zero, so a glyph with no ink leaves hi at 0. Ink in
    // columns 1 to 4 with left 0 gives {1, 5}.
    int lo = g.width(), hi = 0;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            if (g.ink(x, y)) lo = std::min(lo, x), hi = std::max(hi, x + 1);
    if (hi == 0) return {0, 0};
    return {g.left + lo, g.left + hi};
}

const Glyph* glyph_of(const TextStyle& s, char ch) {
    const Glyph* g = s.font->find(static_cast<unsigned char>(ch));
    // Unknown codes fall back to '?'. If that glyph is missing too, the result is null and every
    // caller skips the character.
    return g ? g : s.font->find('?');
}

// Pen advance of one glyph, and where its ink starts relative to the pen.
std::pair<int, int> step(const TextStyle& s, const Glyph& g, char ch) {
    int extra = s.bold ? 1 : 0;
    if (!s.proportional) return {g.advance, 0};
    // A space has no ink, so proportional text gives it half the glyph's advance (at least 2
    // pixels) and no gap.
    if (ch == ' ') return {std::max(2, g.advance / 2), 0};
    auto [lo, hi] = ink_columns(g);
    // The shift of -lo moves the first inked column onto the pen, so a glyph's blank side columns
    // take no room.
    return {hi - lo + extra + s.gap, -lo};
}

}  // namespace

int text_width(const TextStyle& s, std::string_view text) {
    int w = 0;
    for (char ch : text) {
        const Glyph* g = glyph_of(s, ch);
        if (g) w += step(s, *g, ch).first;
    }
    // Every inked glyph added a gap, so the last one is taken back: two glyphs 3 and 4 pixels wide
    // with gap 1 give 4 + 5 - 1 = 8. A trailing space added no gap, so nothing is subtracted.
    if (s.proportional && !text.empty() && text.back() != ' ') w -= s.gap;
    if (!s.proportional && s.bold) w += 1;
    return w;
}

InkRows ink_rows(const TextStyle& s, std::string_view text) {
    InkRows r{-1000, -1000};
    for (char ch : text) {
        const Glyph* g = glyph_of(s, ch);
        if (!g) continue;
        for (int y = 0; y < g->height(); ++y)
            for (int x = 0; x < g->width(); ++x)
                if (g->ink(x, y)) {
                    r.above =
                        std::max(r.above, g->ascent - y);  // rows at or above the baseline row
                    r.below = std::max(r.below, y - g->ascent + 1);  // rows below it
                }
    }
    // The -1000 start means no ink has been seen; if above is still negative here, both counts
    // become 0.
    if (r.above < 0) r = {0, 0};
    r.below = std::max(r.below, 0);
    return r;
}

int draw_text(Canvas& c, const TextStyle& s, int x, int baseline, std::string_view text,
              uint8_t colour) {
    for (char ch : text) {
        const Glyph* g = glyph_of(s, ch);
        if (!g) continue;
        auto [adv, shift] = step(s, *g, ch);
        for (int y = 0; y < g->height(); ++y)
            for (int gx = 0; gx < g->width(); ++gx)
                if (g->ink(gx, y)) {
                    int px = x + shift + g->left + gx, py = baseline - g->ascent + y;
                    c.set(px, py, colour);
                    if (s.bold) c.set(px + 1, py, colour);
                }
        x += adv;
    }
    return x;
}

void draw_centered(Canvas& c, const TextStyle& s, Rect r, std::string_view text, uint8_t colour) {
    int w = text_width(s, text);
    InkRows ink = ink_rows(s, text);
    int h = ink.above + ink.below;
    int x = r.x + (r.w - w) / 2;
    // With above 8, below 2 and r.h 18, the ink is 10 rows tall, top is r.y + 4 and the baseline
    // falls at r.y + 12.
    int top = r.y + (r.h - h) / 2;
    draw_text(c, s, x, top + ink.above, text, colour);
}

void draw_centered_shadow(Canvas& c, const TextStyle& s, Rect r, std::string_view text,
                          uint8_t colour, uint8_t shadow) {
    // The shadow is drawn first, so the main colour overwrites it where the two copies meet.
    draw_centered(c, s, {r.x + 1, r.y + 1, r.w, r.h}, text, shadow);
    draw_centered(c, s, r, text, colour);
}

}  // namespace skin
