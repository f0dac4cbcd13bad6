#include <array>

#include "skin/controls.h"
#include "skin/palette.h"
#include "skin/sheets.h"
#include "skin/text.h"
#include "skin/widgets.h"

namespace skin {
namespace {

struct GridButton {
    Rect at;
    const char* caption;
};

// The 5x5 command grid; the COPY cell is split into COPY and AS, and AS stops a column short of
// its hot region, leaving the grid's gap at the cell's end.
constexpr Rect AS_DRAWN{place::COPY_AS.x, place::COPY_AS.y, place::COPY_AS.w - 1, place::COPY_AS.h};
constexpr std::array<GridButton, 26> GRID = {{
    {place::CHANGE_DRIVE, "CHANGE DRIVE"},
    {place::ROOT, "ROOT"},
    {place::RELABEL, "RELABEL"},
    {place::OPTIONS, "OPTIONS"},
    {place::EXIT, "EXIT"},
    {place::READ, "READ"},
    {place::SHOW, "SHOW"},
    {place::PLAY, "PLAY"},
    {place::EDIT_TEXT, "EDIT TEXT"},
    {place::EDIT_BINARY, "EDIT BINARY"},
    {place::COPY, "COPY"},
    {AS_DRAWN, "AS"},
    {place::RENAME, "RENAME"},
    {place::DELETE, "DELETE"},
    {place::MOVE, "MOVE"},
    {place::MAKE_DIR, "MAKE DIR"},
    {place::ATTRIBUTES, "ATTRIBUTES"},
    {place::FIND, "FIND"},
    {place::LIST_ARCHIVE, "LIST ARCHIVE"},
    {place::EXTRACT_ARCHIVE, "EXTRACT ARCHIVE"},
    {place::MAKE_ARCHIVE, "MAKE/ADD ARCHIVE"},
    {place::DIR_SIZE, "DIR SIZE"},
    {place::DRIVE_INFO, "DRIVE INFO"},
    {place::RUN, "RUN"},
    {place::SHELL, "SHELL"},
    {place::FORMAT, "FORMAT"},
}};

void title_row(Canvas& c, const Fonts& f) {
    close_box(c, 0, 0, false);
    // The status line sits in a one-pixel groove; its own rectangle stays plain face colour.
    sunken1(c, {17, 0, 577, 17});
    fill(c, place::STATUS_LINE, col::FACE);
    about_button(c, f, place::ABOUT.x, place::ABOUT.y, false);
}

// A panel: path bar, REFRESH, headings, list frame, scroll bar; `dx` 0 or 335.
void panel(Canvas& c, const Fonts& f, int dx) {
    path_frame(c, dx, 17, false);
    refresh_button(c, f, dx + 264, 17, false);

    // Column headings over the fields of a row: name, date, attributes, size.
    TextStyle h = f.heading();
    Rect band{dx + 2, 37, 292, 10};
    fill(c, band, col::FACE);
    auto heading = [&](int x, const char* text) {
        draw_text(c, h, dx + x + 1, 47, text, col::HILITE);
        draw_text(c, h, dx + x, 46, text, col::INK);
    };
    heading(6, "FILENAME/ALIAS");
    // Centred over the date field and the five attribute letters.
    heading(140 - text_width(h, "DATE") / 2, "DATE");
    heading(200 - text_width(h, "ATTRIBUTE") / 2, "ATTRIBUTE");
    heading(291 - text_width(h, "SIZE") - 2, "SIZE");

    // The list's sunken frame (the list itself is filled at start-up).
    hline(c, dx, 47, 294, col::DARK_OUT);
    hline(c, dx + 1, 48, 293, col::SHADOW);
    vline(c, dx, 47, 309, col::DARK_OUT);
    vline(c, dx + 1, 48, 307, col::SHADOW);
    hline(c, dx + 1, 355, 294, col::LIGHT_OUT);
    fill(c, {dx + 2, 49, 292, 306}, col::LIST_BG);

    // Scroll bar: arrows above and below a black track in its own groove.
    int sx = dx + 294;
    fill(c, {sx, 47, 11, 309}, col::FACE);
    vline(c, sx, 47, 309, col::LIGHT_OUT);
    list_arrow(c, sx, 37, Dir::up, false);
    list_arrow(c, sx, 345, Dir::down, false);
    sunken1(c, {sx + 1, 48, 9, 296});
    fill(c, {sx + 2, 49, 7, 294}, col::BLACK);
}

// Labels and value boxes under a panel; the boxes are flat face colour in a groove.
void counters(Canvas& c, const Fonts& f, int dx) {
    TextStyle s = f.micro_caps();
    auto label = [&](int right, int y, const char* text) {
        int w = text_width(s, text);
        draw_text(c, s, dx + right - w + 1, y + 1, text, col::HILITE);
        draw_text(c, s, dx + right - w, y, text, col::INK);
    };
    label(46, 367, "FILES/DIRS:");
    label(46, 380, "BYTES:");
    label(200, 367, "SELECTED:");
    // The right panel's boxes start one pixel short of the panel offset (at 384 and 537).
    int bx = dx == 0 ? 49 : 383;
    sunken1(c, {bx, 356, 114, 27});
    fill(c, {bx + 1, 357, 112, 25}, col::FACE);
    if (dx == 0) {
        sunken1(c, {203, 356, 101, 27});
        fill(c, {204, 357, 99, 25}, col::FACE);
    } else {
        // The right selection counter is cleared over a larger box: its groove lies outside.
        sunken1(c, {536, 355, 104, 28});
        fill(c, place::RIGHT_SELECTED_CLEAR, col::FACE);
    }
}

void centre_column(Canvas& c, const Fonts& f) {
    fill(c, {305, 17, 30, 366}, col::FACE);
    TextStyle s = f.small_caps();
    draw_centered(c, s, {306, 23, 30, 9}, "SELECT", col::HILITE);
    draw_centered(c, s, {305, 22, 30, 9}, "SELECT", col::INK);
    centre_button(c, f, place::ALL, "ALL", false);
    centre_button(c, f, place::NONE_SELECTED, "NONE", false);
    centre_button(c, f, place::INVERT, "INV.", false);
    centre_button(c, f, place::PATTERN, "PAT.", false);
    clone_button(c, f, place::CLONE_RIGHT.x, place::CLONE_RIGHT.y, Dir::right, false);
    swap_button(c, f, place::SWAP.x, place::SWAP.y, 2, false);
    clone_button(c, f, place::CLONE_LEFT.x, place::CLONE_LEFT.y, Dir::left, false);
    drive_button(c, f, place::CENTRE_CHANGE_DRIVE.x, place::CENTRE_CHANGE_DRIVE.y, false);
    // Etched rules in the empty stretches.
    for (int y : {130, 296}) {
        hline(c, 309, y, 22, col::DARK_OUT);
        hline(c, 309, y + 1, 22, col::LIGHT_OUT);
    }
}

void command_grid(Canvas& c, const Fonts& f) {
    fill(c, {0, 384, 640, 96}, col::SHADOW);
    for (const GridButton& b : GRID) {
        const char* text = b.caption;
        button(c, b.at, f.caption(), text);
    }
}

}  // namespace

std::vector<std::string> draw_main_screen(Canvas& c, const Fonts& f) {
    fill(c, {0, 0, 640, 480}, col::FACE);
    title_row(c, f);
    panel(c, f, 0);
    panel(c, f, 335);
    counters(c, f, 0);
    counters(c, f, 335);
    centre_column(c, f);
    command_grid(c, f);
    std::vector<std::string> notes;
    for (const GridButton& b : GRID)
        if (text_width(f.caption(), b.caption) > b.at.w - 6)
            notes.push_back(std::string("caption ") + b.caption + " is wider than its button");
    return notes;
}

}  // namespace skin
