/*
 * Draws the second sheet. It first clears the whole 640 by 480 canvas to col::LIST_BG, then paints
 * the format dialog, two text panels, two pressed caption buttons and the about image at the
 * places named in s2. One notes vector is passed by reference through each helper and returned,
 * gaining a line for each caption wider than its place. A caption that does not fit is still
 * drawn.
 */
#include "skin/palette.h"
#include "skin/sheet_map.h"
#include "skin/sheets.h"
#include "skin/text.h"
#include "skin/widgets.h"

namespace skin {
namespace {

using Notes = std::vector<std::string>;

// Lines of text centred one under the other in `r`, each with its own style, on the face.
struct Line {
    TextStyle style;
    const char* text;
    int baseline;  // relative to r.y
};

// Each line is centred on its own measured width, so a 60-pixel line in a 100-pixel rect starts at
// r.x + 20. A line wider than r is noted and still drawn, spilling equally past both sides.
void lines(Canvas& c, Notes& notes, Rect r, std::initializer_list<Line> ls) {
    fill(c, r, col::FACE);
    for (const Line& l : ls) {
        int w = text_width(l.style, l.text);
        if (w > r.w) notes.push_back(std::string("\"") + l.text + "\" does not fit");
        draw_text(c, l.style, r.x + (r.w - w) / 2, r.y + l.baseline, l.text, col::INK);
    }
}

void floppy(Canvas& c, int x, int y) {
    fill(c, {x, y, 22, 22}, col::INK_SOFT);
    frame(c, {x, y, 22, 22}, col::INK);
    fill(c, {x + 5, y + 1, 12, 7}, col::LIGHT_OUT);  // shutter
    fill(c, {x + 12, y + 2, 3, 5}, col::INK_SOFT);
    fill(c, {x + 3, y + 11, 16, 10}, col::HILITE);  // label
    for (int k = 0; k < 3; ++k) hline(c, x + 5, y + 13 + 3 * k, 12, col::DARK_IN);
}

void format_dialog(Canvas& c, const Fonts& f, Notes& notes) {
    Rect d = s2::FORMAT_DIALOG;
    dialog_box(c, d);
    TextStyle label = f.label();
    draw_text(c, f.label_bold(), d.x + 10, d.y + 19, "Drive:", col::INK);
    arrow_button(c, {d.x + 20, d.y + 25, 23, 17}, Dir::up, false);
    field(c, {d.x + 20, d.y + 44, 23, 15});
    arrow_button(c, {d.x + 20, d.y + 61, 23, 17}, Dir::down, false);
    floppy(c, d.x + 21, d.y + 83);

    const char* options[] = {"Quick format", "Transfer system", "Unconditional format",
                             "Bad cluster test"};
    for (int i = 0; i < 4; ++i) {
        int by = d.y + 12 + 18 * i;
        check_box(c, d.x + 72, by);
        // Options sit 18 rows apart with their text at d.x + 91, so the third option's box is at
        // d.y + 48 and its baseline at d.y + 58. The fit test keeps a 5-pixel margin inside the
        // dialog's right edge.
        if (d.x + 91 + text_width(label, options[i]) > d.right() - 5)
            notes.push_back(std::string("\"") + options[i] + "\" does not fit");
        draw_text(c, label, d.x + 91, by + 10, options[i], col::INK);
    }
    draw_text(c, label, d.x + 52, d.y + 103, "Volume label:", col::INK);
    field(c, {d.x + 52, d.y + 109, 116, 13});

    // A dark row over a light row makes an etched separator above the buttons.
    hline(c, d.x + 6, d.y + 127, d.w - 12, col::DARK_OUT);
    hline(c, d.x + 6, d.y + 128, d.w - 12, col::LIGHT_OUT);
    button(c, {d.x + 7, d.y + 133, 69, 25}, f.button(), "Cancel");
    // Format is drawn both released and pressed, at two separate places; check_sheets later looks
    // for the released bevel at FORMAT_BUTTON.
    button(c, s2::FORMAT_BUTTON, f.button(), "Format");
    pressed_button(c, s2::FORMAT_PRESSED, f.button(), "Format");
}

}  // namespace

std::vector<std::string> draw_sheet2(Canvas& c, const Fonts& f) {
    Notes notes;
    fill(c, {0, 0, 640, 480}, col::LIST_BG);
    format_dialog(c, f, notes);
    // small is proportional, with the default gap of 1 and no bold.
    TextStyle small{&f.small, true}, label = f.label();
    lines(c, notes, s2::ARCHIVE_PROMPT,
          {{small, "Used packer depens", 7},
           {small, "on extension!", 16},
           {label, "Archive name:", 28}});
    pressed_button(c, s2::COPY_BUSY, f.caption(), "COPY");
    pressed_button(c, s2::COPY_AS_BUSY, f.caption(), "COPY AS");
    lines(c, notes, s2::DELETE_QUESTION,
          {{label, "Are You sure to", 10},
           {label, "delete all selected", 23},
           {label, "files and dirs?", 36}});
    draw_about_image(c, f, s2::ABOUT);
    return notes;
}

}  // namespace skin
