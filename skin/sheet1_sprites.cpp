/*
 * Draws the sprites on sheet 1 that the main screen does not show. These are pressed button
 * states, dialogs, prompt labels, viewer buttons and frame corners, the pointer, MORE markers and
 * scroll-thumb caps. Each one goes into its fixed rectangle from `s1`. `draw_sheet1_sprites` runs
 * the groups in a fixed order. It collects a note whenever a label or hint is wider or taller than
 * its rectangle and returns the list, which is empty when everything fits.
 */
#include <array>

#include "skin/controls.h"
#include "skin/palette.h"
#include "skin/sheet_map.h"
#include "skin/sheets.h"
#include "skin/text.h"
#include "skin/widgets.h"

namespace skin {
namespace {

using Notes = std::vector<std::string>;

// A prompt label: plain ink on the dialog face, centred in its rectangle.
void label(Canvas& c, Notes& notes, const TextStyle& s, Rect r, const char* text) {
    // The rectangle is reset to face colour first, so nothing drawn there earlier shows through
    // the label.
    fill(c, r, col::FACE);
    InkRows ink = ink_rows(s, text);
    // Checks both the pixel width and the inked rows above plus below the baseline against the
    // rectangle.
    if (text_width(s, text) > r.w || ink.above + ink.below > r.h)
        notes.push_back(std::string("label \"") + text + "\" does not fit");
    draw_centered(c, s, r, text, col::INK);
}

// Two lines, each centred, `pitch` rows apart.
void label2(Canvas& c, Notes& notes, const TextStyle& s, Rect r, const char* a, const char* b,
            int pitch) {
    fill(c, r, col::FACE);
    // Centres a block of pitch+9 rows, and each baseline sits 7 rows below its line's top. With
    // height 30 and pitch 13, top is r.y+4 and the baselines fall at r.y+11 and r.y+24.
    int top = r.y + (r.h - pitch - 9) / 2;
    for (const char* t : {a, b}) {
        if (text_width(s, t) > r.w)
            notes.push_back(std::string("label \"") + t + "\" does not fit");
        // Only the width is checked here: the line height is fixed by the pitch.
        draw_text(c, s, r.x + (r.w - text_width(s, t)) / 2, top + 7, t, col::INK);
        top += pitch;
    }
}

// Left-aligned caption beside a check box, its ink centred on the box's rows.
void box_caption(Canvas& c, const TextStyle& s, int x, int box_y, const char* text) {
    InkRows ink = ink_rows(s, "A");
    // Centres the ink of "A" on the 12-row box: with 7 inked rows above the baseline, the baseline
    // lands at box_y+2+7 = box_y+9.
    draw_text(c, s, x, box_y + (12 - ink.above) / 2 + ink.above, text, col::INK);
}

void pointer(Canvas& c, int x, int y) {
    // X outline, o white, blank transparent.
    static constexpr std::array<const char*, 16> SHAPE = {
        "X               ", "XX              ", "XoX             ", "XooX            ",
        "XoooX           ", "XooooX          ", "XoooooX         ", "XooooooX        ",
        "XoooooooX       ", "XooooooooX      ", "XoooooXXXXX     ", "XooXooX         ",
        "XoX XooX        ", "XX  XooX        ", "X    XooX       ", "     XXXX       ",
    };
    // The whole 16x16 square is set to black first, and then only the X and o cells are painted
    // over it.
    fill(c, {x, y, 16, 16}, col::BLACK);
    for (int r = 0; r < 16; ++r)
        for (int k = 0; k < 16; ++k) {
            char ch = SHAPE[static_cast<size_t>(r)][k];
            if (ch == 'X') c.set(x + k, y + r, col::INK);
            if (ch == 'o') c.set(x + k, y + r, col::WHITE);
        }
}

void more_indicator(Canvas& c, const Fonts& f, Rect r, bool left) {
    // The arrow and word hug the outer edge: the left marker reads from the left side, and the
    // right one ends 6 pixels before the rectangle's right edge with the arrow after it.
    fill(c, r, col::FACE);
    TextStyle s = f.micro_caps();
    int w = text_width(s, "MORE");
    if (left) {
        arrow(c, r.x + 1, r.y, 5, Dir::left, col::RED_DARK);
        draw_text(c, s, r.x + 6, r.y + 5, "MORE", col::RED_DARK);
    } else {
        draw_text(c, s, r.right() - 6 - w, r.y + 5, "MORE", col::RED_DARK);
        arrow(c, r.right() - 4, r.y, 5, Dir::right, col::RED_DARK);
    }
}

// Caps are 7 pixels wide and 5 rows high. Light lines run on the left and dark lines on the right,
// and only the top cap gets a light top line. The bottom cap gets a dark bottom line.
void thumb_caps(Canvas& c) {
    Rect t = s1::THUMB_TOP, b = s1::THUMB_BOTTOM;
    fill(c, t, col::FACE);
    fill(c, b, col::FACE);
    // Rounded ends: the corners show the black track.
    hline(c, t.x + 1, t.y, 5, col::LIGHT_OUT);
    // Setting the four outer corners to black makes the caps look rounded against the black track.
    c.set(t.x, t.y, col::BLACK);
    c.set(t.x + 6, t.y, col::BLACK);
    vline(c, t.x, t.y + 1, 4, col::LIGHT_IN);
    c.set(t.x + 1, t.y + 1, col::LIGHT_OUT);
    vline(c, t.x + 6, t.y + 1, 4, col::DARK_IN);
    hline(c, b.x + 1, b.y + 4, 5, col::DARK_OUT);
    c.set(b.x, b.y + 4, col::BLACK);
    c.set(b.x + 6, b.y + 4, col::BLACK);
    vline(c, b.x, b.y, 4, col::LIGHT_IN);
    vline(c, b.x + 6, b.y, 4, col::DARK_IN);
    c.set(b.x + 5, b.y + 3, col::DARK_OUT);
}

// The viewer frame: 1 light, 1 face, 1 dark on the left and top; inner light on the right.
void viewer_corners(Canvas& c) {
    // One-letter names for the six frame colours used in the corner grids below.
    static constexpr uint8_t L = col::LIGHT_OUT, l = col::LIGHT_IN, F = col::FACE, D = col::DARK_IN,
                             d = col::DARK_OUT, B = col::LIST_BG;
    static constexpr uint8_t TL[4][4] = {{L, L, L, L}, {l, F, F, F}, {l, F, d, d}, {l, F, D, B}};
    static constexpr uint8_t TR[4][4] = {{L, L, L, D}, {F, F, F, D}, {d, l, F, D}, {B, l, F, D}};
    // Both 4x4 corner grids are drawn row by row from the tables above into their sprite
    // rectangles.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            c.set(s1::VIEW_TOP_LEFT.x + x, s1::VIEW_TOP_LEFT.y + y, TL[y][x]);
            c.set(s1::VIEW_TOP_RIGHT.x + x, s1::VIEW_TOP_RIGHT.y + y, TR[y][x]);
        }
    // Bottom pieces, drawn at y 436: the end of the side lines, the inner light line at 437,
    // the face of the button bar and the dark bottom line at 479 (row 43).
    for (int y = 0; y < 44; ++y) {
        int lx = s1::VIEW_BOTTOM_LEFT.x, rx = s1::VIEW_BOTTOM_RIGHT.x,
            sy = s1::VIEW_BOTTOM_LEFT.y + y;
        // Each bottom row starts as the plain side-line pattern.
        uint8_t left[4] = {l, F, D, B}, right[4] = {B, l, F, D};
        // Row 1, the inner light line, turns the inner columns light.
        if (y == 1) left[2] = left[3] = right[0] = L, right[1] = L;
        // From row 2 on, the inner columns carry the face colour of the button bar.
        if (y >= 2) left[2] = left[3] = right[0] = right[1] = F;
        if (y == 43)
            left[1] = left[2] = left[3] = right[0] = right[1] = right[2] = right[3] = d,
            left[0] = l;
        for (int x = 0; x < 4; ++x) {
            c.set(lx + x, sy, left[x]);
            c.set(rx + x, sy, right[x]);
        }
    }
}

// Each pressed or active variant is drawn into its own `s1` rectangle with the same helpers the
// main screen uses, with the pressed flag set.
void pressed_looks(Canvas& c, const Fonts& f) {
    using namespace s1;
    pressed_overlay(c, PRESSED_CMD);
    pressed_overlay(c, PRESSED_CMD5);
    pressed_overlay(c, PRESSED_DIALOG);
    refresh_button(c, f, REFRESH_PRESSED.x, REFRESH_PRESSED.y, true);
    close_box(c, CLOSE_PRESSED.x, CLOSE_PRESSED.y, true);
    about_button(c, f, ABOUT_PRESSED.x, ABOUT_PRESSED.y, true);
    list_arrow(c, TOP_ARROW_PRESSED.x, TOP_ARROW_PRESSED.y, Dir::up, true);
    list_arrow(c, BOTTOM_ARROW_PRESSED.x, BOTTOM_ARROW_PRESSED.y, Dir::down, true);
    centre_button(c, f, ALL_PRESSED, "ALL", true);
    centre_button(c, f, NONE_PRESSED, "NONE", true);
    centre_button(c, f, INV_PRESSED, "INV.", true);
    centre_button(c, f, PAT_PRESSED, "PAT.", true);
    clone_button(c, f, CLONE_RIGHT_PRESSED.x, CLONE_RIGHT_PRESSED.y, Dir::right, true);
    clone_button(c, f, CLONE_LEFT_PRESSED.x, CLONE_LEFT_PRESSED.y, Dir::left, true);
    // The swap button's third argument is 0 for the pressed look and 1 for the left-active look.
    // The main screen draws it with 2.
    swap_button(c, f, SWAP_PRESSED.x, SWAP_PRESSED.y, 0, true);
    swap_button(c, f, SWAP_LEFT_ACTIVE.x, SWAP_LEFT_ACTIVE.y, 1, false);
    drive_button(c, f, DRIVE_PRESSED.x, DRIVE_PRESSED.y, true);
    path_frame(c, PATH_ACTIVE.x, PATH_ACTIVE.y, true);
    path_frame(c, PATH_INACTIVE.x, PATH_INACTIVE.y, false);
}

// A small warning sign for message boxes.
void warning_sign(Canvas& c, int x, int y) {
    // An ink triangle with an amber one 2 pixels inside it. The mark is a 3-row bar and a dot in
    // column x+7.
    arrow(c, x, y, 15, Dir::up, col::INK);
    arrow(c, x + 2, y + 2, 11, Dir::up, col::AMBER);
    fill(c, {x + 7, y + 3, 1, 3}, col::INK);
    c.set(x + 7, y + 6, col::INK);
}

// Every dialog puts its buttons 7 pixels in from the left and top edges of its box. The field and
// controls sit to the right.
void dialogs(Canvas& c, const Fonts& f, Notes& notes) {
    using namespace s1;
    TextStyle b = f.button();
    // Text entry: Ok and Cancel on the left, the field on the right; captions go above the field.
    Rect e = ENTRY_DIALOG;
    dialog_box(c, e);
    button(c, {e.x + 7, e.y + 7, 69, 25}, b, "Ok");
    button(c, {e.x + 7, e.y + 36, 69, 25}, b, "Cancel");
    field(c, {e.x + 90, e.y + 43, 115, 13});

    // Attributes: three buttons, five boxes; the second and third show the two check marks.
    Rect a = ATTR_DIALOG;
    dialog_box(c, a);
    button(c, {a.x + 7, a.y + 7, 69, 25}, b, "Ok");
    button(c, {a.x + 7, a.y + 38, 69, 25}, b, "All");
    button(c, {a.x + 7, a.y + 69, 69, 25}, b, "Cancel");
    const char* names[] = {"Subdirectories", "Read-Only", "System", "Hidden", "Archive"};
    const int rows[] = {10, 28, 45, 62, 79};
    // The five boxes go down at the row offsets given in `rows`, with their captions 19 pixels to
    // the right.
    for (int i = 0; i < 5; ++i) {
        check_box(c, a.x + 91, a.y + rows[i]);
        box_caption(c, f.label(), a.x + 110, a.y + rows[i], names[i]);
    }
    // An etched dark-over-light rule under the first check box.
    hline(c, a.x + 86, a.y + 25, 126, col::DARK_OUT);
    hline(c, a.x + 86, a.y + 26, 126, col::LIGHT_OUT);
    cross_mark(c, CROSS.x, CROSS.y);
    tick_mark(c, TICK.x, TICK.y);

    // Message box with one Ok button; the message itself is drawn over it.
    Rect m = MESSAGE_BOX;
    dialog_box(c, m);
    button(c, {m.x + 7, m.y + 7, 69, 25}, b, "Ok");
    warning_sign(c, m.x + 79, m.y + 13);

    // Change drive: Ok, Cancel, the drive selector and its field.
    Rect d = DRIVE_DIALOG;
    dialog_box(c, d);
    button(c, {d.x + 7, d.y + 7, 69, 25}, b, "Ok");
    button(c, {d.x + 7, d.y + 36, 69, 25}, b, "Cancel");
    arrow_button(c, SMALL_UP, Dir::up, false);
    arrow_button(c, SMALL_DOWN, Dir::down, false);
    field(c, {d.x + 85, d.y + 29, 136, 12});
    draw_text(c, f.label_bold(), d.x + 112, d.y + 19, "Change Drive", col::INK);
    TextStyle small{&f.small, true};
    // The hint is measured against the width from its drawing position, 112, to the dialog's edge.
    if (text_width(small, "Use selector or keyboard") > d.w - 112)
        notes.push_back("drive dialog hint does not fit");
    draw_text(c, small, d.x + 110, d.y + 55, "Use selector or keyboard", col::INK_SOFT);
    arrow_button(c, SMALL_UP_PRESSED, Dir::up, true);
    arrow_button(c, SMALL_DOWN_PRESSED, Dir::down, true);

    // The standalone buttons are drawn into their own rectangles, apart from any dialog.
    button(c, CANCEL_BUTTON, b, "Cancel");
    button(c, YES_BUTTON, b, "Yes");
    button(c, OK_BUTTON, b, "Ok");
    button(c, NO_BUTTON, b, "No");
    button(c, ALL_BUTTON, b, "All");
    button(c, EXIT_BUTTON, b, "Exit");
}

void prompts(Canvas& c, const Fonts& f, Notes& notes) {
    using namespace s1;
    TextStyle s = f.label();
    label(c, notes, s, NEW_FILE_NAME, "New file name:");
    label(c, notes, s, NEW_VOLUME_NAME, "New volume name:");
    label(c, notes, s, RENAME, "Rename");
    label(c, notes, s, NEW_DIR_NAME, "New dir name:");
    label(c, notes, s, ENTER_PATTERN, "Enter pattern:");
    label(c, notes, s, COMMAND_LINE, "Command line:");
    label(c, notes, s, NO_DISK, "No disk in drive!");
    label(c, notes, s, NOT_READY, "Drive not ready!");
    // The two lines are 13 rows apart, inside one centred rectangle.
    label2(c, notes, s, FIND_PROMPT, "Enter filename", "or pattern to search:", 13);
}

void viewer_buttons(Canvas& c) {
    using namespace s1;
    // Page buttons carry three stacked arrows and first/last buttons carry five, each in an
    // unpressed and a pressed version.
    multi_arrow_button(c, PAGE_UP, Dir::up, 3, false);
    multi_arrow_button(c, PAGE_DOWN, Dir::down, 3, false);
    multi_arrow_button(c, PAGE_UP_PRESSED, Dir::up, 3, true);
    multi_arrow_button(c, PAGE_DOWN_PRESSED, Dir::down, 3, true);
    multi_arrow_button(c, FIRST_PAGE, Dir::up, 5, false);
    multi_arrow_button(c, LAST_PAGE, Dir::down, 5, false);
    multi_arrow_button(c, FIRST_PAGE_PRESSED, Dir::up, 5, true);
    multi_arrow_button(c, LAST_PAGE_PRESSED, Dir::down, 5, true);
    viewer_corners(c);
}

}  // namespace

// Draws every sprite group into the given canvas and returns the fit warnings gathered by the
// labels and the drive hint.
std::vector<std::string> draw_sheet1_sprites(Canvas& c, const Fonts& f) {
    Notes notes;
    pressed_looks(c, f);
    dialogs(c, f, notes);
    prompts(c, f, notes);
    viewer_buttons(c);
    pointer(c, s1::POINTER.x, s1::POINTER.y);
    more_indicator(c, f, s1::MORE_LEFT, true);
    more_indicator(c, f, s1::MORE_RIGHT, false);
    thumb_caps(c);
    return notes;
}

}  // namespace skin
