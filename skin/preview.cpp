/*
 * Composes preview screens from finished sheet pixels and writes them as PNGs. `main_screen`
 * starts from a copy of sheet 1, clears the list and counter areas and then stamps sample text.
 * The text is cut character by character out of the font cells on sheet 1. Scroll bars and sprite
 * rectangles from both sheets go on top. `write_previews` saves that screen and then builds every
 * other preview on a fresh copy of it, so the overlays of one preview never appear in another.
 */
#include "skin/preview.h"

#include <string_view>

#include "skin/font_grid.h"
#include "skin/output.h"
#include "skin/sheet_map.h"

namespace skin {
namespace {

// Text in the sheet's font: glyph pixels in `fg`, cell background in `bg`; fg < 0 keeps the
// sheet's own colours.
void text(Canvas& s, const Canvas& sheet1, int x, int y, std::string_view t, int fg, int bg) {
    // Characters below 32 draw the cell for 32, and each character advances the pen by one cell
    // width.
    for (unsigned char ch : t) {
        Rect cell = cell_rect(ch < 32 ? 32 : ch);
        for (int r = 0; r < CELL_H; ++r)
            for (int k = 0; k < CELL_W; ++k) {
                uint8_t v = sheet1.at(cell.x + k, cell.y + r);
                // When recolouring, a cell pixel of index 21 becomes `bg` and every other pixel
                // becomes `fg`.
                if (fg >= 0) v = static_cast<uint8_t>(v == 21 ? bg : fg);
                s.set(x + k, y + r, v);
            }
        x += CELL_W;
    }
}

void put(Canvas& s, const Canvas& src, Rect r, int x, int y, bool keyed = false) {
    // Keyed copies pass colour 0 to blit as the key, and plain copies pass -1.
    blit(s, x, y, src, r, keyed ? 0 : -1);
}

// Draws one thumb `len` rows long starting at `top`. The caps go at `top` and `top+len-5`, and the
// side lines run between them from `top+5`. With top 120 and len 73, the caps sit at 120 and 188
// and the sides span 125 to 187.
void scrollbar(Canvas& s, const Canvas& sheet1, int x, int top, int len) {
    // The whole track column, rows 49 to 342, is reset first so that only the new thumb shows.
    fill(s, {x, 49, 7, 294}, 0);
    put(s, sheet1, s1::THUMB_TOP, x, top);
    put(s, sheet1, s1::THUMB_BOTTOM, x, top + len - 5);
    vline(s, x, top + 5, len - 10, 35);
    vline(s, x + 6, top + 5, len - 10, 29);
    fill(s, {x + 1, top + 1, 5, len - 2}, 32);
}

Canvas main_screen(const Canvas& sheet1) {
    // Starts from sheet 1 itself, so the frame, buttons and headings are already in place.
    Canvas s = sheet1;
    // Blanks both counter boxes and both list interiors before any sample text goes into them.
    fill(s, {50, 357, 112, 24}, 32);
    fill(s, {204, 357, 99, 24}, 32);
    fill(s, {2, 49, 292, 306}, 21);
    fill(s, {337, 49, 292, 306}, 21);
    put(s, sheet1, s1::PATH_ACTIVE, 0, 17);
    put(s, sheet1, s1::PATH_INACTIVE, 335, 17);
    text(s, sheet1, 23, 3, "Welcome to Kestrel Manager v1.1!                       Run mode: Win95",
         47, 32);
    text(s, sheet1, 9, 21, "C:PROJECTS              81920000", 47, 0);
    text(s, sheet1, 343, 21, "D:                     524288000", 47, 0);
    struct Row {
        char kind;
        const char* t;
    };
    const Row left[] = {{'C', "..             1/2/24 ----D    <PAR>"},
                        {'D', "KESTREL       12/3/24 ----D    <DIR>"},
                        {'d', "SKIN          12/3/24 ----D    <DIR>"},
                        {'F', "readme.txt     5/3/24 ---A-     4211"},
                        {'f', "halcyon.exe   25/12/99 ---A-   412764"},
                        {'F', "notes~1.txt    9/9/23 R--A-      812"},
                        {
                            'F',
                            "\xb3\xc4\xda box \x82\x84\x94\x81 \xe1\xe3\xe6",
                        }};
    int y = 52;
    for (const Row& r : left) {
        // The row kind picks the foreground and background indices, and the default case keeps the
        // font cell's own colours.
        switch (r.kind) {
            case 'D':
                text(s, sheet1, 4, y, r.t, 5, 21);
                break;
            case 'C':
                text(s, sheet1, 4, y, r.t, 6, 21);
                break;
            case 'd':
                text(s, sheet1, 4, y, r.t, 5, 28);
                break;
            case 'f':
                text(s, sheet1, 4, y, r.t, 15, 28);
                break;
            default:
                text(s, sheet1, 4, y, r.t, -1, 0);
        }
        // Rows are 12 pixels apart, starting at y 52.
        y += 12;
    }
    const char* right[] = {"COMMAND.COM   31/5/94 ---A-    54645",
                           "AUTOEXEC.BAT   2/1/96 ---A-      412",
                           "CONFIG.SYS     2/1/96 ---A-      220"};
    y = 52;
    for (const char* r : right) text(s, sheet1, 339, y, r, -1, 0), y += 12;
    // The left thumb spans the whole track, from 49 over 294 rows. The right one is a short thumb
    // at 120.
    scrollbar(s, sheet1, 296, 49, 294);
    scrollbar(s, sheet1, 631, 120, 73);
    text(s, sheet1, 53, 357, "3/2", 15, 32);
    text(s, sheet1, 53, 370, "417787", 15, 32);
    text(s, sheet1, 207, 357, "1/1", 15, 32);
    text(s, sheet1, 207, 370, "412764", 15, 32);
    text(s, sheet1, 388, 357, "3/0", 15, 32);
    text(s, sheet1, 388, 370, "55277", 15, 32);
    text(s, sheet1, 542, 357, "0/0", 15, 32);
    text(s, sheet1, 542, 370, "0", 15, 32);
    put(s, sheet1, s1::SWAP_LEFT_ACTIVE, 305, 167);
    put(s, sheet1, s1::PRESSED_CMD, 256, 403, true);  // RENAME held down
    // Drawn after the pressed button so the pointer sits on top of it.
    put(s, sheet1, s1::POINTER, 300, 410, true);
    return s;
}

}  // namespace

// Each preview after main.png starts from its own copy of the main screen `m`, so the overlays of
// one preview never reach another.
void write_previews(const std::string& dir, const Canvas& sheet1, const Canvas& sheet2,
                    const Palette& p) {
    Canvas m = main_screen(sheet1);
    write_file(dir + "/main.png", png_file(m, p));

    Canvas d = m;  // the long-name editor in COPY AS
    put(d, sheet1, s1::ENTRY_DIALOG, 210, 125);
    put(d, sheet1, s1::NEW_FILE_NAME, 311, 140);
    // Clears the entry field before its text and markers are drawn over it.
    fill(d, {300, 168, 115, 13}, 0);
    text(d, sheet1, 303, 169, "g file name.tx", 47, 0);
    put(d, sheet1, s1::MORE_LEFT, 300, 159);
    put(d, sheet1, s1::MORE_RIGHT, 380, 159);
    // A 7x4 block at x 303+8*13 = 407, under the fourteenth character position of the text above.
    fill(d, {303 + 8 * 13, 177, 7, 4}, 255);
    put(d, sheet1, s1::PRESSED_DIALOG, 217, 132, true);
    put(d, sheet1, s1::DRIVE_DIALOG, 200, 320);
    fill(d, {285, 349, 136, 12}, 0);
    text(d, sheet1, 285, 349, "C: KESTREL", 47, 0);
    put(d, sheet1, s1::ATTR_DIALOG, 420, 60);
    write_file(dir + "/dialog.png", png_file(d, p));

    Canvas a = m;
    put(a, sheet2, s2::ABOUT, 196, 142);
    put(a, sheet1, s1::ABOUT_PRESSED, 594, 0);
    write_file(dir + "/about.png", png_file(a, p));

    Canvas v = m;  // the text viewer's frame and bar
    // Wipes everything below the title row, then rebuilds the frame from corner pieces and lines.
    fill(v, {0, 17, 640, 463}, 21);
    put(v, sheet1, s1::VIEW_TOP_LEFT, 0, 17);
    put(v, sheet1, s1::VIEW_TOP_RIGHT, 636, 17);
    // The 4x44 bottom ends are copied from sheet positions given here as literal rectangles.
    put(v, sheet1, {284, 310, 4, 44}, 0, 436);
    put(v, sheet1, {289, 310, 4, 44}, 636, 436);
    hline(v, 4, 17, 632, 40), hline(v, 4, 18, 632, 32), hline(v, 4, 19, 632, 26),
        hline(v, 4, 437, 632, 40);
    fill(v, {4, 438, 632, 41}, 32), hline(v, 4, 479, 632, 26);
    for (int x : {0, 637})
        vline(v, x, 21, 415, 35), vline(v, x + 1, 21, 415, 32), vline(v, x + 2, 21, 415, 29);
    // Thirty-four lines from y 23 to y 419 fill the text area at the 12-pixel row pitch.
    for (int i = 0; i < 34; ++i)
        text(v, sheet1, 5, 23 + 12 * i,
             i == 0 ? "\xc9\xcd\xcd\xcd\xcd\xbb  Kestrel Manager README"
                    : "The quick brown fox jumps over the lazy dog. 0123456789 {}[]<>",
             -1, 0);
    put(v, sheet1, s1::EXIT_BUTTON, 4, 451);
    put(v, sheet1, s1::SMALL_UP, 128, 440);
    put(v, sheet1, s1::SMALL_DOWN_PRESSED, 128, 460);
    put(v, sheet1, s1::PAGE_UP, 161, 440);
    put(v, sheet1, s1::PAGE_DOWN, 161, 460);
    put(v, sheet1, s1::FIRST_PAGE, 219, 440);
    put(v, sheet1, s1::LAST_PAGE, 219, 460);
    text(v, sheet1, 272, 444, "Position: 0/120 ", 47, 32);
    write_file(dir + "/viewer.png", png_file(v, p));

    Canvas r = m;  // RUN's wide dialog, built from the two ends and stripes
    put(r, sheet1, {338, 213, 100, 69}, 120, 220);
    put(r, sheet1, {528, 213, 30, 69}, 490, 220);
    // Each pair is a row count and a colour index. The counts add up to 69, the height of the two
    // end pieces, so the stripes exactly bridge the 270 pixels between the left end (ending at
    // 220) and the right end (starting at 490).
    const int stripes[][2] = {{1, 5},  {1, 21}, {2, 40}, {37, 32}, {2, 26}, {13, 0},
                              {2, 40}, {7, 32}, {2, 26}, {1, 21},  {1, 5}};
    int y = 220;
    for (auto [n, colour] : stripes)
        fill(r, {220, y, 270, n}, static_cast<uint8_t>(colour)), y += n;
    put(r, sheet1, s1::COMMAND_LINE, 300, 238);
    text(r, sheet1, 212, 264, "zip -r backup.zip \\projects", 47, 0);
    put(r, sheet2, s2::FORMAT_DIALOG, 210, 0);
    write_file(dir + "/run.png", png_file(r, p));
}

}  // namespace skin
