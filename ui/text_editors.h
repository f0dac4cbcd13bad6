// The two editors of the text-entry field: pure edit state and rules, no drawing.
#pragma once

#include <cstdint>
#include <string>

#include "platform/bios.h"

namespace ui {

// Typing at the end only, kept to an 8.3 name; keys are taken in upper case.
struct AppendingEditor {
    std::string text;
    bool dot = false;
    int dot_index = 0;  // just after the dot, 0 without one

    void start(const std::string& initial);
    void key(int c);
};

// A volume label: at most 11 characters typed at the end, letters in upper case, only the
// characters a label may hold. The text is UTF-8: the two accented letters the keyboard can give
// as code-page bytes (0xA4 and 0x80) go in as their characters.
struct LabelEditor {
    static constexpr int MAX_LENGTH = 11;
    std::string text;

    void start(const std::string& initial) { text = initial; }
    // A character key's byte; Backspace removes the last character.
    void key(int c);
};

// A moving caret over a name, shown 13 or 14 characters at a time. The caret, the window and
// the limits count UTF-8 characters (a byte outside a valid sequence is one); the bytes of the
// text are never changed except where a key inserts or removes a character.
struct LongNameEditor {
    static constexpr int MAX_LENGTH = 254;  // characters typed up to
    static constexpr int MAX_BYTES = 255;   // the host's longest name, the field's 256-byte buffer
    static constexpr int WINDOW = 13;
    std::string text;
    int caret = 0;          // in characters
    int first_visible = 0;  // in characters

    // The whole initial text, however long: a name opened and accepted stays as it was.
    void start(const std::string& initial);
    // A key as the name dialog sees it: the peeked BIOS code picks the grey cursor keys,
    // otherwise the byte read is the key.
    void key(uint16_t peeked, int byte);
    // Keeps the caret inside the window; returns the caret's column.
    int scroll_to_caret();
    // The characters shown in the field after scroll_to_caret, as bytes of the text.
    std::string window_text() const;
    // The characters shown when the dialog opens.
    std::string opening_text() const;
    int length() const;
    bool more_left() const { return first_visible > 0; }
    bool more_right() const { return length() - first_visible > 14; }
};

// The grey keys the name dialog looks for.
using platform::GREY_DELETE;
using platform::GREY_END;
using platform::GREY_HOME;
using platform::GREY_LEFT;
using platform::GREY_RIGHT;

}  // namespace ui
