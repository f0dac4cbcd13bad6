/*
 * Tests the headless host: parse_script turns script text into basic lines (clicks into move,
 * press, waits and release, typed text into one key line per character, named keys into codes),
 * key_code_for_name maps key names to codes, and ScreenText reads text back from a 640 by 480
 * picture of glyph cells by matching them against a glyph sheet.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/hosts/headless/script.h"
#include "platform/hosts/screen_text.h"
#include "platform/key_codes.h"

namespace {

using platform::headless::ScriptLine;
using Op = ScriptLine::Op;

TEST(Script, ClicksAndTypingExpandIntoBasicLines) {
    auto lines = platform::headless::parse_script(
        "# comment\n\nclick 10 20\ntype a B\nkey PgDn\nkey KP8\nread 23 3 70\nbogus line\n");
    std::vector<Op> ops;
    for (const auto& l : lines) ops.push_back(l.op);
    // Comments, blank lines and the unknown line give nothing; "click" becomes Move, Down, Wait,
    // Up, Wait, and "type a B" gives three Key lines, one per character including the blank.
    EXPECT_EQ(ops, (std::vector<Op>{Op::Move, Op::Down, Op::Wait, Op::Up, Op::Wait, Op::Key,
                                    Op::Key, Op::Key, Op::Key, Op::Key, Op::Read}));
    EXPECT_EQ(lines[5].code, 0x1E61u);  // 'a'
    EXPECT_EQ(lines[6].code, 0x3920u);  // the blank is typed too
    EXPECT_EQ(lines[7].code, 0x3042u);  // 'B'
    EXPECT_EQ(lines[8].code, 0x51E0u);  // grey PgDn
    EXPECT_EQ(lines[9].code, 0x4800u);  // keypad 8 with Num Lock off
    // The read line's third number lands in c.
    EXPECT_EQ(lines[10].c, 70);
}

TEST(Script, PauseNamesTheFileItWaitsOn) {
    auto lines = platform::headless::parse_script("pause /tmp/x.fifo\npause\n");
    // A pause without a file name is dropped.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].op, Op::Pause);
    EXPECT_EQ(lines[0].text, "/tmp/x.fifo");
}

TEST(KeyCodes, UsLayoutCharactersAndNamedKeys) {
    struct Case {
        const char* name;
        uint16_t code;
    } cases[] = {{"Enter", 0x1C0D}, {"Esc", 0x011B}, {"r", 0x1372},   {"R", 0x1352},
                 {"?", 0x353F},     {"Ins", 0x52E0}, {"F10", 0x4400}, {"Nope", 0}};
    // Upper and lower case letters give different codes, and an unknown name gives 0.
    for (const auto& c : cases) EXPECT_EQ(platform::key_code_for_name(c.name), c.code) << c.name;
}

// A sheet whose glyph for code c has strokes on the pixels where (c * 7 + r * 3 + b) % 5 == 0,
// which gives every code its own shape; code 32 is blank.
std::vector<uint8_t> synthetic_sheet() {
    // Every pixel starts at 21, the sheet's background value, and strokes are set to 255. The loop
    // starts at 33, so code 32 has no strokes.
    std::vector<uint8_t> sheet(640 * 480, 21);
    for (int c = 33; c < 240; ++c) {
        // Cells are 8 by 12, thirty per row; for 'H' (72), 42 % 30 = 12 gives x = 120 and 42 / 30
        // = 1 gives y = 278.
        int x = 24 + 8 * ((c - 30) % 30), y = 266 + 12 * ((c - 30) / 30);
        for (int r = 0; r < 12; ++r)
            for (int b = 0; b < 8; ++b)
                if ((c * 7 + r * 3 + b + (c / 5) * (r % 3)) % 5 == 0 || (r == c % 12 && b == c % 8))
                    sheet[(y + r) * 640 + x + b] = 255;
    }
    return sheet;
}

void draw(std::vector<uint8_t>& picture, const std::vector<uint8_t>& sheet, int x, int y, int c,
          uint8_t fg, uint8_t bg) {
    // Copies the glyph for code c from the sheet to (x, y), painting its background pixels bg and
    // its stroke pixels fg.
    int sx = 24 + 8 * ((c - 30) % 30), sy = 266 + 12 * ((c - 30) / 30);
    for (int r = 0; r < 12; ++r)
        for (int b = 0; b < 8; ++b)
            picture[(y + r) * 640 + x + b] = sheet[(sy + r) * 640 + sx + b] == 21 ? bg : fg;
}

TEST(ScreenText, ReadsGlyphsInAnyTwoColours) {
    auto sheet = synthetic_sheet();
    platform::ScreenText reader(sheet.data());
    std::vector<uint8_t> picture(640 * 480, 0);
    draw(picture, sheet, 100, 50, 'H', 47, 32);
    draw(picture, sheet, 108, 50, 'i', 200, 3);
    draw(picture, sheet, 116, 50, ' ', 47, 32);
    draw(picture, sheet, 124, 50, 0x82, 5, 21);  // é
    // Glyphs in different colour pairs are each read, a blank cell reads as a space, and 0x82
    // comes back as UTF-8.
    EXPECT_EQ(reader.read(picture.data(), 100, 50, 4), "Hi \xC3\xA9");
    picture[55 * 640 + 101] = 99;  // a third colour: not text
    // A cell with a third colour reads as "?".
    EXPECT_EQ(reader.read(picture.data(), 100, 50, 1), "?");
}

TEST(ScreenText, CellsOffTheScreenReadAsUnknown) {
    auto sheet = synthetic_sheet();
    platform::ScreenText reader(sheet.data());
    std::vector<uint8_t> picture(640 * 480, 21);
    struct Case {
        int x, y, n;
        const char* text;
    } cases[] = {
        {628, 0, 3, " ??"},  // the second cell would cross the right edge
        {0, 470, 1, "?"},
        {-8, 0, 2, "? "},
        {2147483647, 2147483647, 2, "??"},
        {-2147483647 - 1, -2147483647 - 1, 2, "??"},
        {2147483640, 0, 3, "???"},
    };
    // A cell at least partly off the 640 by 480 picture reads as "?", even at coordinates where
    // adding the cell size would overflow an int; a blank cell that fits reads as a space.
    for (const Case& c : cases)
        EXPECT_EQ(reader.read(picture.data(), c.x, c.y, c.n), c.text) << c.x;
}

}  // namespace
