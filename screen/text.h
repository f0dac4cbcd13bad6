// Lines of text in the 8x12 font of sheet 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace screen {

constexpr int MAX_TEXT_CELLS = 79;
constexpr uint8_t CARET_CODE = 128;       // the text entry's caret
constexpr uint8_t SUBSTITUTE_CODE = 158;  // drawn for codes the font lacks

// The font codes of a UTF-8 text (a host name, or a message naming one), one code a character:
// ASCII as it is, other characters as their code-page-437 code, and the substitute code for
// characters the font lacks and for bytes that are not UTF-8.
std::string font_codes(std::string_view utf8);

// 48 rows of 640 bytes; lines are rendered here before they go to the screen.
inline std::vector<uint8_t> text_scratch;
bool allocate_text_scratch();

// The text with glyph strokes in `foreground` and cell backgrounds in `background`.
void draw_text(int x, int y, const char* text, uint8_t foreground, uint8_t background);
// The text in the font's own colours (file lists).
void draw_text_raw(int x, int y, const char* text);
// Renders line n of a page into a buffer of 640-byte rows (rows 12n..12n+11), nothing on screen.
void render_text_line(int n, const char* text, uint8_t* destination);

// "RSHAD" letters of an attribute byte into out (6 bytes); 1 when it is a directory.
int attribute_string(uint8_t attributes, char* out);

}  // namespace screen
