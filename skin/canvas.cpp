/*
 * Software drawing primitives on an 8-bit Canvas. Every pixel goes through Canvas::set, which
 * drops writes outside the image, so the primitives clip themselves. Bevels are built from lines
 * and lines from fill, while line and polygon rasterise by integer error stepping and scanline
 * crossings.
 */
#include "skin/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace skin {

void fill(Canvas& c, Rect r, uint8_t colour) {
    // Nothing is drawn when w or h is 0 or negative.
    for (int y = r.y; y < r.bottom(); ++y)
        for (int x = r.x; x < r.right(); ++x) c.set(x, y, colour);
}

void hline(Canvas& c, int x, int y, int len, uint8_t colour) {
    fill(c, {x, y, len, 1}, colour);
}
void vline(Canvas& c, int x, int y, int len, uint8_t colour) {
    fill(c, {x, y, 1, len}, colour);
}

void frame(Canvas& c, Rect r, uint8_t colour) {
    hline(c, r.x, r.y, r.w, colour);
    hline(c, r.x, r.bottom() - 1, r.w, colour);
    vline(c, r.x, r.y, r.h, colour);
    vline(c, r.right() - 1, r.y, r.h, colour);
}

void bevel(Canvas& c, Rect r, int depth, const uint8_t* light, const uint8_t* dark) {
    for (int i = 0; i < depth; ++i) {
        Rect q{r.x + i, r.y + i, r.w - 2 * i, r.h - 2 * i};
        // Light lines stop one pixel short so the dark lines own the top right and bottom left
        // corners: on a 10-wide ring the top line covers 9 pixels and the right column all 10.
        hline(c, q.x, q.y, q.w - 1, light[i]);
        vline(c, q.x, q.y, q.h - 1, light[i]);
        hline(c, q.x, q.bottom() - 1, q.w, dark[i]);
        vline(c, q.right() - 1, q.y, q.h, dark[i]);
    }
}

void raised2(Canvas& c, Rect r) {
    const uint8_t light[] = {40, 35}, dark[] = {26, 29};
    bevel(c, r, 2, light, dark);
}
void sunken2(Canvas& c, Rect r) {
    const uint8_t light[] = {26, 29}, dark[] = {40, 35};
    bevel(c, r, 2, light, dark);
}
void raised1(Canvas& c, Rect r) {
    const uint8_t light[] = {40}, dark[] = {26};
    bevel(c, r, 1, light, dark);
}
void sunken1(Canvas& c, Rect r) {
    const uint8_t light[] = {26}, dark[] = {40};
    bevel(c, r, 1, light, dark);
}

void blit(Canvas& dst, int dx, int dy, const Canvas& src, Rect r, int key) {
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            uint8_t v = src.at(r.x + x, r.y + y);
            // The int key is compared with the pixel value; -1 matches no byte, so nothing is
            // skipped.
            if (key >= 0 && v == key) continue;
            dst.set(dx + x, dy + y, v);
        }
}

void arrow(Canvas& c, int x, int y, int size, Dir d, uint8_t colour) {
    // size = length of the base; the height is (size+1)/2.
    int h = (size + 1) / 2;
    for (int i = 0; i < h; ++i) {
        // For size 7 the height is 4: row 0 is indented 3 with length 1, and row 3 spans all 7.
        int from = h - 1 - i, len = size - 2 * from;  // row i from the tip
        if (len <= 0) continue;
        switch (d) {
            case Dir::up:
                hline(c, x + from, y + i, len, colour);
                break;
            case Dir::down:
                hline(c, x + from, y + h - 1 - i, len, colour);
                break;
            case Dir::left:
                vline(c, x + i, y + from, len, colour);
                break;
            case Dir::right:
                vline(c, x + h - 1 - i, y + from, len, colour);
                break;
        }
    }
}

void line(Canvas& c, int x0, int y0, int x1, int y1, uint8_t colour) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    // Bresenham's line for all octants, with both endpoints drawn; err combines the x and y
    // errors, with dy negative.
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
        c.set(x0, y0, colour);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        // Both tests can pass in one step, which gives the diagonal moves.
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void polygon(Canvas& c, const std::vector<std::pair<double, double>>& pts, uint8_t colour) {
    if (pts.size() < 3) return;
    double top = pts[0].second, bottom = top;
    for (auto& p : pts) top = std::min(top, p.second), bottom = std::max(bottom, p.second);
    for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
        double sy = y + 0.5;  // sample at pixel centres
        std::vector<double> xs;
        for (size_t i = 0; i < pts.size(); ++i) {
            auto [ax, ay] = pts[i];
            auto [bx, by] = pts[(i + 1) % pts.size()];
            // The half-open test counts a vertex on the sample line once and skips horizontal
            // edges, whose ay equals by.
            if ((ay <= sy && by > sy) || (by <= sy && ay > sy))
                xs.push_back(ax + (sy - ay) * (bx - ax) / (by - ay));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x + 0.5 < xs[i + 1]; ++x)
                c.set(x, y, colour);
    }
}

}  // namespace skin
