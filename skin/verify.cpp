/*
 * Reads finished sheets back pixel by pixel and reports each broken expectation as a line of text.
 * check_sheets probes sheet 1 in turn: palette, plain areas, font cells, overlays and bevels, plus
 * one bevel probe on sheet 2. check_appended decodes both sheets again from the two PCX files laid
 * end to end. inverse_cells looks for glyph cells told apart only by colour. Most probes sample a
 * few pixels rather than whole shapes. Each helper appends to a shared list instead of stopping,
 * so one run can report many problems.
 */
#include "skin/verify.h"

#include <algorithm>

#include "platform/pcx.h"
#include "skin/font_grid.h"
#include "skin/sheet_map.h"

namespace skin {
namespace {

using Problems = std::vector<std::string>;

// An empty rectangle passes, since the loops never run.
bool all_of(const Canvas& c, Rect r, uint8_t colour) {
    for (int y = r.y; y < r.bottom(); ++y)
        for (int x = r.x; x < r.right(); ++x)
            if (c.at(x, y) != colour) return false;
    return true;
}

void check_palette(const Palette& p, Problems& out) {
    struct Role {
        int index, r, g, b;
    };
    const Role roles[] = {{0, 0, 0, 0},        {15, 255, 255, 255}, {21, 43, 43, 55},
                          {26, 83, 83, 107},   {28, 99, 99, 127},   {29, 107, 107, 139},
                          {32, 131, 131, 171}, {35, 151, 151, 187}, {40, 191, 191, 215},
                          {47, 255, 255, 255}, {255, 255, 255, 255}};
    for (const Role& r : roles) {
        // There are three bytes per entry, so index 21 is read from bytes 63 to 65.
        size_t i = static_cast<size_t>(r.index) * 3;
        if (p[i] != r.r || p[i + 1] != r.g || p[i + 2] != r.b)
            out.push_back("palette index " + std::to_string(r.index) + " lost its role colour");
    }
}

void check_font_cells(const Canvas& c, Problems& out) {
    // Cells are tested against 21, the colour that the checks below treat as an unset glyph pixel.
    for (int code : {30, 31, 32})
        if (!all_of(c, cell_rect(code), 21))
            out.push_back("font cell " + std::to_string(code) + " is not empty");
    Rect caret = cell_rect(CARET_CODE);
    for (int y = 0; y < CELL_H; ++y)
        for (int x = 0; x < CELL_W; ++x) {
            bool bar = (y == 9 || y == 10) && x < 7;
            // The first wrong pixel is reported once and returns from the whole function, so the
            // substitute and third-colour checks are skipped on that run.
            if (c.at(caret.x + x, caret.y + y) != (bar ? 255 : 21)) {
                out.push_back("the caret cell is not a 7-pixel bar over rows 9 and 10");
                return;
            }
        }
    Rect sub = cell_rect(SUBSTITUTE_CODE);
    int dots = 0;
    for (int y = 0; y < CELL_H; ++y)
        for (int x = 0; x < CELL_W; ++x) dots += c.at(sub.x + x, sub.y + y) != 21;
    if (dots != 1) out.push_back("the substitute cell is not a single dot");
    // Every glyph cell holds only the two font colours.
    for (int code = FIRST_CODE; code <= LAST_CODE; ++code) {
        Rect r = cell_rect(code);
        for (int y = r.y; y < r.bottom(); ++y)
            for (int x = r.x; x < r.right(); ++x)
                if (c.at(x, y) != 21 && c.at(x, y) != 255) {
                    out.push_back("font cell " + std::to_string(code) + " has a third colour");
                    // Setting y to the bottom and breaking leaves both loops, so each cell is
                    // reported at most once.
                    y = r.bottom();
                    break;
                }
    }
}

// The reversed bevel round colour 0 of a keyed pressed overlay.
void check_overlay(const Canvas& c, Rect r, Problems& out) {
    // The interior, inset by two pixels, must be all 0, and six border pixels are sampled on the
    // left, right and bottom edges.
    bool ok = all_of(c, {r.x + 2, r.y + 2, r.w - 4, r.h - 4}, 0) && c.at(r.x, r.y + 1) == 26 &&
              c.at(r.x + 1, r.y + 2) == 29 && c.at(r.right() - 1, r.y + 2) == 40 &&
              c.at(r.right() - 2, r.y + 2) == 35 && c.at(r.x + 2, r.bottom() - 1) == 40 &&
              c.at(r.x + 2, r.bottom() - 2) == 35;
    if (!ok)
        out.push_back("pressed overlay at (" + std::to_string(r.x) + "," + std::to_string(r.y) +
                      ") is wrong");
}

// A released button: 40/35 on the top and left, 26/29 on the bottom and right, face 32 inside.
bool released(const Canvas& c, Rect r) {
    // This samples the two outer rows of each edge at its midpoint, plus the pixel just inside the
    // top-left corner, rather than the whole border.
    int mx = r.x + r.w / 2, my = r.y + r.h / 2;
    return c.at(mx, r.y) == 40 && c.at(mx, r.y + 1) == 35 && c.at(r.x, my) == 40 &&
           c.at(r.x + 1, my) == 35 && c.at(mx, r.bottom() - 1) == 26 &&
           c.at(mx, r.bottom() - 2) == 29 && c.at(r.right() - 1, my) == 26 &&
           c.at(r.right() - 2, my) == 29 && c.at(r.x + 2, r.y + 2) == 32;
}

void check_buttons(const Canvas& c, Problems& out) {
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 5; ++row) {
            // There are five columns of five 18-row buttons, 19 rows apart from y 384. Columns are
            // 128 apart and 127 wide, the last 128, and the first button of column 2 is only 101
            // wide. Numbering runs down each column, so column 1 row 0 is button 6.
            Rect r{128 * col, 384 + 19 * row, col == 4 ? 128 : 127, 18};
            if (col == 2 && row == 0) r.w = 101;
            if (!released(c, r))
                out.push_back("command button " + std::to_string(col * 5 + row + 1) +
                              " has no released bevel");
        }
    const Rect others[] = {
        {358, 384, 25, 18}, {264, 17, 41, 20},  {599, 17, 41, 20},  {594, 0, 46, 17},
        {305, 37, 30, 20},  {305, 57, 30, 20},  {305, 77, 30, 20},  {305, 97, 30, 20},
        {305, 144, 30, 23}, {305, 244, 30, 23}, {305, 167, 30, 77}, {305, 326, 30, 57},
        s1::CANCEL_BUTTON,  s1::YES_BUTTON,     s1::OK_BUTTON,      s1::NO_BUTTON,
        s1::ALL_BUTTON,     s1::EXIT_BUTTON,    s1::SMALL_UP,       s1::SMALL_DOWN};
    for (const Rect& r : others)
        if (!released(c, r))
            out.push_back("button at (" + std::to_string(r.x) + "," + std::to_string(r.y) +
                          ") has no released bevel");
}

}  // namespace

Problems check_sheets(const Canvas& sheet1, const Canvas& sheet2, const Palette& p) {
    Problems out;
    check_palette(p, out);
    if (!all_of(sheet1, {18, 1, 575, 15}, 32))
        out.push_back("the status line is not plain colour 32");
    if (!all_of(sheet1, {384, 357, 112, 24}, 32) || !all_of(sheet1, {537, 356, 102, 26}, 32))
        out.push_back("the right panel's counter boxes are not plain colour 32");
    if (!all_of(sheet1, {296, 49, 7, 294}, 0) || !all_of(sheet1, {631, 49, 7, 294}, 0))
        out.push_back("a scroll-bar track is not black");
    check_font_cells(sheet1, out);
    check_overlay(sheet1, s1::PRESSED_CMD, out);
    check_overlay(sheet1, s1::PRESSED_CMD5, out);
    check_overlay(sheet1, s1::PRESSED_DIALOG, out);
    check_buttons(sheet1, out);
    if (!released(sheet2, s2::FORMAT_BUTTON))
        out.push_back("the Format button has no released bevel");
    return out;
}

Problems check_appended(const std::vector<uint8_t>& pcx1, const std::vector<uint8_t>& pcx2,
                        const Canvas& sheet1, const Canvas& sheet2, const Palette& p) {
    Problems out;
    std::vector<uint8_t> tail(pcx1);
    tail.insert(tail.end(), pcx2.begin(), pcx2.end());
    // These are the distances from the end of the joined bytes back to 128 bytes past each file's
    // start, skipping the 128-byte PCX header. With files of 1000 and 800 bytes they are 1672 and
    // 672, giving starts of 128 and 1128.
    const long distances[] = {static_cast<long>(tail.size()) - 128,
                              static_cast<long>(pcx2.size()) - 128};
    const Canvas* sheets[] = {&sheet1, &sheet2};
    for (int i = 0; i < 2; ++i) {
        Canvas decoded;
        size_t start = tail.size() - static_cast<size_t>(distances[i]);
        // The decoder is given every byte from that start to the end of the joined data, including
        // the second file and the palette for sheet 1.
        platform::pcx_decode(tail.data() + start, tail.size() - start, decoded.px.data(),
                             decoded.px.size());
        if (decoded.px != sheets[i]->px)
            out.push_back("sheet " + std::to_string(i + 1) + " does not decode back");
    }
    // The palette is compared with the bytes that begin 768 from the end of the joined data.
    if (!std::equal(p.begin(), p.end(), tail.end() - 768))
        out.push_back("the file does not end with the palette");
    return out;
}

Problems inverse_cells(const Canvas& c) {
    Problems out;
    // Two cells are inverses when every pixel is 21 in exactly one of them; the first pixel where
    // both agree ends the test.
    auto inverse = [&](int a, int b) {
        Rect ra = cell_rect(a), rb = cell_rect(b);
        for (int y = 0; y < CELL_H; ++y)
            for (int x = 0; x < CELL_W; ++x)
                if ((c.at(ra.x + x, ra.y + y) == 21) == (c.at(rb.x + x, rb.y + y) == 21))
                    return false;
        return true;
    };
    for (int a = 33; a <= LAST_CODE; ++a)  // the blank and the full block are inverses by nature
        for (int b = a; b <= LAST_CODE; ++b)
            if (inverse(a, b))
                out.push_back("codes " + std::to_string(a) + " and " + std::to_string(b) +
                              " are inverses");
    return out;
}

}  // namespace skin
