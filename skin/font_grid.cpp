#include "skin/font_grid.h"

#include "platform/cp437.h"
#include "skin/palette.h"

namespace skin {
namespace {

// Box-drawing and block characters continue into the neighbouring cell, so their right
// edge is widened to the full cell.
bool joins_neighbours(char32_t u) {
    return u >= 0x2500 && u <= 0x259F;
}

// Cuts a glyph of a font box of (ascent + descent) rows to the 12 rows of the cell, dropping
// `skip` rows at the top; the glyph sits at the left of the cell.
int cut_glyph(Canvas& c, Rect cell, const PcfFont& font, const Glyph& g, bool widen) {
    int lost = 0;
    int skip = font.ascent + font.descent - CELL_H;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
            if (!g.ink(x, y)) continue;
            int row = font.ascent - g.ascent + y - skip;
            int colm = g.left + x;
            if (row < 0 || row >= CELL_H || colm < 0 || colm >= CELL_W) {
                ++lost;
                continue;
            }
            c.set(cell.x + colm, cell.y + row, col::GLYPH);
            if (widen && colm == g.advance - 1)
                for (int k = colm + 1; k < CELL_W; ++k) c.set(cell.x + k, cell.y + row, col::GLYPH);
        }
    return lost;
}

}  // namespace

std::vector<std::string> draw_font_grid(Canvas& c, const PcfFont& font) {
    std::vector<std::string> notes;
    fill(c, {FONT_X, FONT_Y, 30 * CELL_W, 7 * CELL_H}, col::LIST_BG);
    for (int code = 33; code <= LAST_CODE; ++code) {
        Rect cell = cell_rect(code);
        if (code == CARET_CODE) {
            fill(c, {cell.x, cell.y + 9, 7, 2}, col::GLYPH);
            continue;
        }
        if (code == SUBSTITUTE_CODE) {
            c.set(cell.x + 3, cell.y + 6, col::GLYPH);
            continue;
        }
        char32_t u = platform::cp437_to_unicode(static_cast<uint8_t>(code));
        const Glyph* g = font.find(u);
        if (!g) {
            notes.push_back("code " + std::to_string(code) + ": the font has no glyph");
            frame(c, {cell.x + 1, cell.y + 2, 5, 8}, col::GLYPH);
            continue;
        }
        int lost = cut_glyph(c, cell, font, *g, joins_neighbours(u));
        if (lost && !joins_neighbours(u))
            notes.push_back("code " + std::to_string(code) + ": " + std::to_string(lost) +
                            " pixels cut");
    }
    // The half blocks overlap their partners by one line, so that none is another's exact
    // inverse: text is read back from the screen in whatever two colours it was drawn.
    Rect upper = cell_rect(223), left = cell_rect(221);
    hline(c, upper.x, upper.y + 6, CELL_W, col::GLYPH);
    vline(c, left.x + 4, left.y, CELL_H, col::GLYPH);
    return notes;
}

std::vector<std::string> duplicate_cells(const Canvas& c) {
    std::vector<std::string> out;
    auto same = [&](int a, int b) {
        Rect ra = cell_rect(a), rb = cell_rect(b);
        for (int y = 0; y < CELL_H; ++y)
            for (int x = 0; x < CELL_W; ++x)
                if (c.at(ra.x + x, ra.y + y) != c.at(rb.x + x, rb.y + y)) return false;
        return true;
    };
    for (int a = 32; a <= LAST_CODE; ++a)
        for (int b = a + 1; b <= LAST_CODE; ++b)
            if (same(a, b))
                out.push_back("codes " + std::to_string(a) + " and " + std::to_string(b) +
                              " look alike");
    return out;
}

}  // namespace skin
