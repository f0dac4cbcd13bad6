/*
 * Runs the text-entry dialog used for names and labels: it saves the area, draws the dialog and
 * caption, and edits the text with one of the three editors until OK, Cancel, Escape, Enter or the
 * second mouse button ends it. Keys go through read_key, are applied by the chosen editor, and the
 * field is redrawn after each. The modal loop runs the keys before each mouse pass, and the pass
 * decides the answer, so a click in the same pass as Enter wins. The saved area is restored and
 * the editor's text returned whether or not it was accepted.
 */
#include "ui/text_entry.h"

#include "platform/bios.h"
#include "screen/display.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/text.h"
#include "ui/modal_loop.h"
#include "ui/pressed_button.h"
#include "ui/text_editors.h"

namespace ui {
namespace {

using namespace skin::place;

constexpr int TEXT_X = ENTRY_FIELD.x + 3, TEXT_Y = ENTRY_FIELD.y + 1;
constexpr int OK = 1, CANCEL = 2;
constexpr int ACCEPTED = 1, CANCELLED = 0;
constexpr uint8_t FIELD_COLOUR = skin::col::BLACK, TEXT_COLOUR = skin::col::STATUS_TEXT;

const HotRegion TABLE[] = {region(OK, ENTRY_OK), region(CANCEL, ENTRY_CANCEL), END_RECORD};

// `codes` are font codes: the caller decodes the name.
void draw_field_text(const std::string& codes) {
    screen::fill_rect(ENTRY_FIELD, FIELD_COLOUR);
    screen::draw_text(TEXT_X, TEXT_Y, codes.c_str(), TEXT_COLOUR, FIELD_COLOUR);
}

// The text typed so far and the caret after it.
void draw_appending(const std::string& text) {
    screen::hide_pointer();
    draw_field_text(screen::font_codes(text) + static_cast<char>(screen::CARET_CODE));
}

void draw_caret_block(int column) {
    // Each character cell is 8 pixels wide, so column 2 puts the 7x4 block at TEXT_X + 16.
    screen::fill_rect(TEXT_X + 8 * column, 177, 7, 4, skin::col::GLYPH);
}

void draw_long_name_opening(const LongNameEditor& e) {
    screen::hide_pointer();
    // The opening view shows at most 13 characters, and only the left marker can be needed, as the
    // caret is at the end.
    draw_field_text(screen::font_codes(e.opening_text()));
    screen::wait_retrace();
    draw_caret_block(e.caret - e.first_visible);
    if (e.more_left())
        screen::draw_sheet_rect(screen::sheet1, skin::s1::MORE_LEFT, ENTRY_MORE_LEFT);
}

void draw_long_name(LongNameEditor& e) {
    screen::fill_rect(ENTRY_FIELD, FIELD_COLOUR);
    // The window must be moved before window_text is taken, as window_text assumes the caret is
    // inside it.
    int column = e.scroll_to_caret();
    std::string window = screen::font_codes(e.window_text());
    const screen::PointerState& p = screen::pointer;
    // The pointer is hidden only when it is shown and within these bounds; elsewhere it stays
    // visible while the field is redrawn.
    if (p.pointer_hidden == 0 && p.mouse_y > 153 && p.mouse_y < 181 && p.mouse_x > 284 &&
        p.mouse_x < 415)
        screen::hide_pointer();
    screen::draw_text(TEXT_X, TEXT_Y, window.c_str(), TEXT_COLOUR, FIELD_COLOUR);
    screen::wait_retrace();
    if (e.more_left())
        screen::draw_sheet_rect(screen::sheet1, skin::s1::MORE_LEFT, ENTRY_MORE_LEFT);
    else
        screen::fill_rect(ENTRY_MORE_LEFT, skin::col::FACE);
    if (e.more_right())
        screen::draw_sheet_rect(screen::sheet1, skin::s1::MORE_RIGHT, ENTRY_MORE_RIGHT);
    else
        screen::fill_rect(ENTRY_MORE_RIGHT, skin::col::FACE);
    draw_caret_block(column);
}

// Reads one key the way the dialog's user does. `peeked` is 0 unless the name dialog peeked.
int read_key(KeyReading reading, uint16_t& peeked, bool& dropped) {
    peeked = 0;
    dropped = false;
    if (reading == KeyReading::NameDialog) {
        peeked = platform::bios_key_peek();
        // For Home, End, Delete or a zero peek, one byte is read and dropped and 0 returned, so
        // the editor sees these keys only by their peeked code; other keys, the grey arrows among
        // them, are read normally.
        if (peeked == GREY_HOME || peeked == GREY_END || peeked == GREY_DELETE || peeked == 0) {
            platform::read_key_byte();
            dropped = true;
            return 0;
        }
    }
    return platform::read_key_byte();
}

}  // namespace

EntryAnswer text_entry(const Caption& caption, const std::string& initial, Editor editor,
                       KeyReading reading, const std::function<void()>& each_pass) {
    SavedRect saved = save_rect(ENTRY_DIALOG);
    screen::draw_sheet_rect(screen::sheet1, skin::s1::ENTRY_DIALOG, ENTRY_DIALOG);
    screen::draw_sheet_rect(*caption.sheet, caption.art, caption.at);
    // All three editors exist, but only the one chosen by `editor` is started, fed keys and read
    // back.
    AppendingEditor appending;
    LongNameEditor long_name;
    LabelEditor label;
    if (editor == Editor::Appending) {
        appending.start(initial);
        draw_appending(appending.text);
    } else if (editor == Editor::Label) {
        label.start(initial);
        draw_appending(label.text);
    } else {
        long_name.start(initial);
        draw_long_name_opening(long_name);
    }

    // Keys first, then the mouse, one pass a frame. Enter still lets its pass run, whose click
    // decides.
    int typed = -1;
    bool escaped = false;
    auto keys = [&] {
        if (!platform::key_waiting()) return -1;
        uint16_t peeked;
        bool dropped;
        int key = read_key(reading, peeked, dropped);
        // Escape ends the loop at once from the keyboard and is reported apart from a cancel by
        // click.
        if (!dropped && key == platform::KEY_ESC) {
            escaped = true;
            return CANCELLED;
        }
        // The label editor reads its own key bytes, so the scan code after a 0 or 0xE0 prefix is
        // read and dropped here rather than typed.
        if (editor == Editor::Label && !dropped && (key == 0 || key == 0xE0)) {
            platform::read_key_byte();  // a special key's scan code is no character
            return -1;
        }
        if (editor == Editor::Appending) {
            if (!dropped) appending.key(key);
            draw_appending(appending.text);
        } else if (editor == Editor::Label) {
            if (!dropped) label.key(key);
            draw_appending(label.text);
        } else {
            // A dropped key passes byte 0, so only its peeked code can act on the name.
            long_name.key(peeked, dropped ? 0 : key);
            draw_long_name(long_name);
        }
        // Enter is also passed to the editor before the dialog records it as accepting.
        if (!dropped && key == platform::KEY_ENTER) typed = ACCEPTED;
        return -1;
    };
    int result = modal_loop(TABLE, keys, [&](const DialogPass& pass) {
        // each_pass runs before the click is judged on every pass.
        if (each_pass) each_pass();
        if (pass.buttons == 1 && (pass.hit == OK || pass.hit == CANCEL)) {
            hold_pressed(dialog_button(pass.hit == OK ? ENTRY_OK : ENTRY_CANCEL));
            return pass.hit == OK ? ACCEPTED : CANCELLED;
        }
        if (pass.buttons == 2) return CANCELLED;
        return typed;
    });
    screen::wait_release();
    restore_rect(saved);
    EntryAnswer answer;
    answer.accepted = result == ACCEPTED;
    answer.escaped = escaped;
    // The text of the editor in use is returned even when the dialog was cancelled; callers decide
    // by accepted and escaped.
    answer.text = editor == Editor::Appending ? appending.text
                  : editor == Editor::Label   ? label.text
                                              : long_name.text;
    return answer;
}

}  // namespace ui
