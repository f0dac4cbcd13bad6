/*
 * Holds the three edit rules of the text-entry dialog. AppendingEditor keeps an 8.3 name typed at
 * the end, LabelEditor a volume label of up to 11 characters, and LongNameEditor a long name with
 * a moving caret and a 13-character window. Each keeps only its text and counters; the dialog
 * feeds it keys and draws what it reports.
 */
#include "ui/text_editors.h"

#include <algorithm>

#include "platform/bios.h"
#include "platform/utf8.h"

namespace ui {
namespace {

bool in(int c, int lo, int hi) {
    return c >= lo && c <= hi;
}

// Characters both editors take besides their own extras.
bool name_sign(int c) {
    // Signs common to both editors; the upper-case letters, digits and other signs each editor
    // takes come from its own ranges.
    return in(c, 0x21, 0x29) || in(c, 0x2B, 0x2D) || in(c, 0x7B, 0x7E);
}

}  // namespace

void AppendingEditor::start(const std::string& initial) {
    text = initial;
    size_t at = text.find('.');
    dot = at != std::string::npos;
    // dot_index points just past the dot: "AB.C" has its dot at 2, so dot_index is 3.
    dot_index = dot ? static_cast<int>(at) + 1 : 0;
}

void AppendingEditor::key(int c) {
    // Lower-case letters become upper case by subtracting 32.
    if (in(c, 'a', 'z')) c -= 32;
    if (c == platform::KEY_BACKSPACE) {
        if (!text.empty()) {
            // Backspacing over the dot lifts the extension rule again.
            if (text.back() == '.') {
                dot = false;
                dot_index = 0;
            }
            text.pop_back();
        }
    } else if (c == '*') {
        text += '*';
    } else if (c == '.') {
        // A second dot is ignored, so a name has at most one.
        if (!dot) {
            text += '.';
            dot = true;
            dot_index = static_cast<int>(text.size());
        }
    } else if (in(c, 0x30, 0x60) || name_sign(c)) {
        text += static_cast<char>(c);
    }
    // A ninth character before the dot, or a fourth after it, goes again at once.
    int length = static_cast<int>(text.size());
    if (!dot && length > 8) text.pop_back();
    if (dot && length - dot_index > 3) text.pop_back();
}

void LabelEditor::key(int c) {
    if (in(c, 'a', 'z')) c -= 32;
    if (c == platform::KEY_BACKSPACE) {
        size_t n = platform::utf8_length(text);
        // Backspace cuts at the start of the last UTF-8 character, so a multi-byte accented letter
        // goes as a whole.
        if (n > 0) text.resize(platform::utf8_offset(text, n - 1));
        return;
    }
    // The limit is checked after Backspace, so a full label can still be shortened.
    if (platform::utf8_length(text) >= MAX_LENGTH) return;
    // The two code-page bytes are turned into their two-byte UTF-8 characters; they count as one
    // character each toward MAX_LENGTH.
    if (c == 0xA4) {
        text += "\u00F1";
    } else if (c == 0x80) {
        text += "\u00C7";
    } else if (c == ' ' || c == '!' || c == '#' || c == '%' || c == '-' || c == '_' || c == '{' ||
               c == '}' || c == '~' || in(c, 0x2F, 0x3A) || in(c, 0x40, 0x5B)) {
        text += static_cast<char>(c);
    }
}

void LongNameEditor::start(const std::string& initial) {
    text = initial;
    caret = length();
    // The caret starts at the end with the window's right edge on it: a 20-character name starts
    // with first_visible 7.
    first_visible = std::max(0, caret - WINDOW);
}

int LongNameEditor::length() const {
    return static_cast<int>(platform::utf8_length(text));
}

void LongNameEditor::key(uint16_t peeked, int byte) {
    int chars = length();
    // Maps a character index to its byte offset in text, so every edit works on whole UTF-8
    // characters.
    const auto at = [this](int index) {
        return platform::utf8_offset(text, static_cast<size_t>(index));
    };
    const auto erase = [&](int index) { text.erase(at(index), at(index + 1) - at(index)); };
    // The grey cursor keys are decided by the peeked BIOS code and never insert anything, whatever
    // byte came with them.
    switch (peeked) {
        case GREY_HOME:
            caret = first_visible = 0;
            return;
        case GREY_END:
            first_visible = std::max(0, chars - WINDOW);
            caret = chars;
            return;
        case GREY_LEFT:
            caret = std::max(0, caret - 1);
            return;
        case GREY_RIGHT:
            caret = std::min(chars, caret + 1);
            return;
        case GREY_DELETE:
            if (caret < chars) erase(caret);
            return;
        default:
            break;
    }
    if (byte == platform::KEY_BACKSPACE) {
        // Removes the character before the caret and moves the caret onto its place.
        if (chars > 0 && caret > 0) erase(--caret);
        return;
    }
    bool takes =
        byte == '*' || byte == '.' || byte == ' ' || in(byte, 0x30, 0x7A) || name_sign(byte);
    // Both limits hold: at most 254 characters and fewer than 255 bytes before the insert, so the
    // text stays within 255 bytes.
    bool room = chars < MAX_LENGTH && static_cast<int>(text.size()) < MAX_BYTES;
    // Each typed key is one byte, inserted at the caret's byte offset, and the caret moves one
    // character right.
    if (takes && room) text.insert(at(caret++), 1, static_cast<char>(byte));
}

int LongNameEditor::scroll_to_caret() {
    int column = caret - first_visible;
    // The window moves at most one character per call, as each key moves the caret by at most one:
    // caret 14 with first_visible 0 gives column 14, so first_visible becomes 1 and the column 13.
    if (column > WINDOW) ++first_visible;
    if (column < 0) --first_visible;
    return caret - first_visible;
}

std::string LongNameEditor::window_text() const {
    int chars = length();
    // Short names are shown whole from first_visible, clamped to the length so a window past the
    // end gives an empty text.
    if (chars <= WINDOW)
        return platform::utf8_substr(text, static_cast<size_t>(std::min(first_visible, chars)));
    int column = caret - first_visible;
    // Normally 14 characters are shown; only with the caret at the end in column 13 are 13 shown,
    // leaving that column free for the caret block.
    size_t n = column == WINDOW && caret == chars ? WINDOW : WINDOW + 1;
    return platform::utf8_substr(text, static_cast<size_t>(first_visible), n);
}

std::string LongNameEditor::opening_text() const {
    return length() > WINDOW
               ? platform::utf8_substr(text, static_cast<size_t>(first_visible), WINDOW)
               : text;
}

}  // namespace ui
