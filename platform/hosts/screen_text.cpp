#include "platform/hosts/screen_text.h"

#include <fstream>

#include "platform/cp437.h"
#include "platform/pcx.h"
#include "skin_layout.h"

namespace platform {
namespace {

constexpr int W = 640, H = 480;
constexpr uint8_t CELL_BACKGROUND = 21;
// Caret and substitute dot are drawn by the system, never as text to be read.
bool readable_code(int c) {
    return c != 128 && c != 158;
}

}  // namespace

ScreenText::ScreenText(const uint8_t* sheet1) {
    for (int c = 32; c <= 239; ++c) {
        if (!readable_code(c)) continue;
        int sx = 24 + 8 * ((c - 30) % 30), sy = 266 + 12 * ((c - 30) / 30);
        Mask m{};
        for (int r = 0; r < 12; ++r)
            for (int b = 0; b < 8; ++b)
                if (sheet1[(sy + r) * W + sx + b] != CELL_BACKGROUND) m[r] |= 1 << b;
        bool known = false;  // the first code with a shape wins (the blank before 255's twin)
        for (const auto& g : glyphs_) known = known || g.first == m;
        if (!known) glyphs_.emplace_back(m, c);
    }
}

int ScreenText::recognise(const uint8_t* picture, long long x, long long y) const {
    if (x < 0 || y < 0 || x > W - 8 || y > H - 12) return -1;
    int colours[2] = {-1, -1};
    for (int r = 0; r < 12; ++r)
        for (int b = 0; b < 8; ++b) {
            int v = picture[(y + r) * W + x + b];
            if (v == colours[0] || v == colours[1]) continue;
            if (colours[0] < 0)
                colours[0] = v;
            else if (colours[1] < 0)
                colours[1] = v;
            else
                return -1;  // three colours: not a cell of text
        }
    if (colours[1] < 0) return ' ';
    // Try each colour as the strokes; a shape and its inverse (half blocks) read as the one
    // whose background is the more common one in the cell.
    int best = -1, best_background = -1;
    for (int fg_index = 0; fg_index < 2; ++fg_index) {
        int fg = colours[fg_index];
        Mask m{};
        int background_pixels = 0;
        for (int r = 0; r < 12; ++r)
            for (int b = 0; b < 8; ++b) {
                if (picture[(y + r) * W + x + b] == fg)
                    m[r] |= 1 << b;
                else
                    ++background_pixels;
            }
        for (const auto& g : glyphs_)
            if (g.first == m && background_pixels > best_background) {
                best = g.second;
                best_background = background_pixels;
            }
    }
    return best;
}

std::string ScreenText::read(const uint8_t* picture, int x, int y, int n) const {
    std::string out;
    for (int i = 0; i < n; ++i) {
        int c = recognise(picture, x + 8LL * i, y);
        out += c < 0 ? std::string("?") : cp437_to_utf8(static_cast<uint8_t>(c));
    }
    return out;
}

std::vector<uint8_t> load_sheet1_from(const std::string& exe_path) {
    // Only the sheets at the end are read: the executable itself can be tens of megabytes.
    std::ifstream f(exe_path, std::ios::binary | std::ios::ate);
    const std::streamoff size = f ? static_cast<std::streamoff>(f.tellg()) : 0;
    if (size < skin::SHEET1_DISTANCE) return {};
    std::vector<uint8_t> data(static_cast<size_t>(skin::SHEET1_DISTANCE));
    f.seekg(size - skin::SHEET1_DISTANCE);
    if (!f.read(reinterpret_cast<char*>(data.data()), skin::SHEET1_DISTANCE)) return {};
    std::vector<uint8_t> sheet(W * H, 0);
    pcx_decode(data.data(), data.size(), sheet.data(), sheet.size());
    return sheet;
}

}  // namespace platform
