#include "screen/text.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/cp437.h"
#include "platform/dos.h"
#include "platform/utf8.h"
#include "screen/display.h"
#include "screen/drawing.h"
#include "screen/skin_sheet.h"
#include "skin/layout.h"

namespace screen {
namespace {

constexpr uint8_t CELL_BACKGROUND = skin::col::LIST_BG;
constexpr int TEXT_SCRATCH_BYTES = 30720;

uint8_t substitute(uint8_t c) {
    if (c == 255) return ' ';
    if (c > 239) return SUBSTITUTE_CODE;
    if (c < 32) return ' ';
    return c;
}

// The font sheet holds 8x12 cells from code 30 on, a row of cells across its width.
const uint8_t* glyph(uint8_t c) {
    constexpr skin::Rect font = skin::s1::FONT;
    constexpr int per_row = font.w / 8;
    return sheet_at(sheet1, font.x + 8 * ((c - 30) % per_row), font.y + 12 * ((c - 30) / per_row));
}

constexpr uint64_t EVERY_BYTE = 0x0101010101010101ull;

// One 8-pixel row of a cell: the cell background becomes `bg`, every other colour `fg`. Eight
// bytes at once: a status line is drawn for every file a command handles.
void recolour_row(const uint8_t* src, uint8_t* dst, uint64_t fg_bytes, uint64_t bg_bytes) {
    uint64_t v;
    std::memcpy(&v, src, 8);
    const uint64_t x = v ^ (EVERY_BYTE * CELL_BACKGROUND);  // zero bytes: background
    const uint64_t low = EVERY_BYTE * 0x7F;
    const uint64_t high = ((((x & low) + low) | x) & ~low) >> 7;  // 1 in each other byte
    const uint64_t other = high * 0xFF;
    const uint64_t out = (fg_bytes & other) | (bg_bytes & ~other);
    std::memcpy(dst, &out, 8);
}

// Renders into 12 rows of a 640-wide buffer; returns the number of cells used.
int render(const char* text, uint8_t* rows, bool recolour, uint8_t fg, uint8_t bg) {
    const uint64_t fg_bytes = EVERY_BYTE * fg, bg_bytes = EVERY_BYTE * bg;
    int i = 0, extra = 0;
    for (; text[i] && i < MAX_TEXT_CELLS && i + extra < MAX_TEXT_CELLS; ++i) {
        uint8_t c = static_cast<uint8_t>(text[i]);
        int cells = 1;
        if (c == '\t') {
            // A tab is always four blanks, wherever it stands.
            c = ' ';
            cells = std::min(4, MAX_TEXT_CELLS - (i + extra));
        }
        const uint8_t* g = glyph(substitute(c));
        for (int k = 0; k < cells; ++k) {
            uint8_t* cell = rows + 8 * (i + extra + k);
            for (int r = 0; r < 12; ++r) {
                const uint8_t* src = g + r * SCREEN_W;
                uint8_t* dst = cell + r * SCREEN_W;
                if (!recolour) {
                    std::memcpy(dst, src, 8);
                    continue;
                }
                recolour_row(src, dst, fg_bytes, bg_bytes);
            }
        }
        if (text[i] == '\t') extra += 3;
    }
    return std::min(i + extra, MAX_TEXT_CELLS);
}

void draw(int x, int y, const char* text, bool recolour, uint8_t fg, uint8_t bg) {
    int cells = render(text, text_scratch.data(), recolour, fg, bg);
    if (cells > 0) put_image(text_scratch.data(), x, y, 8 * cells, 12, SCREEN_W);
}

}  // namespace

std::string font_codes(std::string_view utf8) {
    std::string codes;
    for (size_t at = 0; at < utf8.size();) {
        platform::Utf8Char c = platform::utf8_char_at(utf8, at);
        at += c.length;
        int code = SUBSTITUTE_CODE;
        if (c.valid && c.code < 0x80) {
            code = static_cast<int>(c.code);
        } else if (c.valid) {
            code = platform::unicode_to_cp437(c.code);
            // The caret's cell is not the letter of its code.
            if (code < 0 || code == CARET_CODE) code = SUBSTITUTE_CODE;
        }
        codes += static_cast<char>(code);
    }
    return codes;
}

bool allocate_text_scratch() {
    try {
        text_scratch.assign(TEXT_SCRATCH_BYTES, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void draw_text(int x, int y, const char* text, uint8_t foreground, uint8_t background) {
    draw(x, y, text, true, foreground, background);
}

void draw_text_raw(int x, int y, const char* text) {
    draw(x, y, text, false, 0, 0);
}

void render_text_line(int n, const char* text, uint8_t* destination) {
    render(text, destination + 12 * n * SCREEN_W, false, 0, 0);
}

int attribute_string(uint8_t attributes, char* out) {
    out[0] = attributes & platform::ATTR_READONLY ? 'R' : '-';
    out[1] = attributes & platform::ATTR_SYSTEM ? 'S' : '-';
    out[2] = attributes & platform::ATTR_HIDDEN ? 'H' : '-';
    out[3] = attributes & platform::ATTR_ARCHIVE ? 'A' : '-';
    out[4] = attributes & platform::ATTR_DIRECTORY ? 'D' : '-';
    out[5] = 0;
    return attributes & platform::ATTR_DIRECTORY ? 1 : 0;
}

}  // namespace screen
