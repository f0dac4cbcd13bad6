#include <cstring>
#include <string>

#include "screen/drawing.h"
#include "screen_fixture.h"

namespace {

using Text = ScreenFixture;

// Width of the band draw_text wrote: the first column left at colour 99 after the call.
int band_width(int y) {
    int x = 0;
    while (x < 640 && platform::video_memory()[y * 640 + x] != 99) ++x;
    return x;
}

TEST_F(Text, BandWidthFollowsTheTextAndTabs) {
    struct Case {
        std::string text;
        int width;
    } cases[] = {
        {"AB", 16},   {"A\tB", 48}, {std::string(80, 'x'), 632}, {std::string(78, 'x') + "\t", 632},
        {"\t\t", 64},
    };
    for (const auto& c : cases) {
        screen::fill_rect(0, 100, 640, 12, 99);
        screen::draw_text(0, 100, c.text.c_str(), 47, 32);
        EXPECT_EQ(band_width(100), c.width) << c.text;
    }
}

TEST_F(Text, ColoursAndSubstitutions) {
    const char text[] = {
        'A', static_cast<char>(0xE0), static_cast<char>(0xF5), static_cast<char>(0xFF), 1, 0};
    screen::draw_text(0, 20, text, 47, 32);
    EXPECT_TRUE(shows(0, 20, 'A', 47));
    EXPECT_TRUE(shows(8, 20, 224, 47));
    EXPECT_TRUE(shows(16, 20, 158, 47));  // codes above 239 show the substitute
    EXPECT_TRUE(shows(24, 20, 32, 47));   // 255 and control codes are blanks
    EXPECT_TRUE(shows(32, 20, 32, 47));
    EXPECT_EQ(pixel(25, 25), 32);  // a blank cell is all background
}

TEST_F(Text, EveryPixelOfACellTakesItsColour) {
    // Colours with the high bit set, and strokes in every column and row of a cell.
    std::string text;
    for (int c = 33; c < 112; ++c) text += static_cast<char>(c);
    screen::draw_text(0, 60, text.c_str(), 200, 129);
    for (int i = 0; i < 79; ++i) {
        EXPECT_TRUE(shows(8 * i, 60, 33 + i, 200)) << 33 + i;
        int background = 0;
        for (int r = 0; r < 12; ++r)
            for (int b = 0; b < 8; ++b) background += pixel(8 * i + b, 60 + r) == 129;
        EXPECT_EQ(background, 95) << 33 + i;
    }
}

TEST_F(Text, RawTextKeepsTheSheetColours) {
    screen::draw_text_raw(100, 200, "Z");
    EXPECT_TRUE(shows(100, 200, 'Z', 255));
    int background = 0;
    for (int r = 0; r < 12; ++r)
        for (int b = 0; b < 8; ++b) background += pixel(100 + b, 200 + r) == 21;
    EXPECT_EQ(background, 95);
}

TEST_F(Text, TabsStopAtTheCellLimitWithoutDisturbingTheStart) {
    std::string text = "Q" + std::string(40, '\t');
    screen::fill_rect(0, 300, 640, 12, 99);
    screen::draw_text(0, 300, text.c_str(), 47, 32);
    EXPECT_TRUE(shows(0, 300, 'Q', 47));
    EXPECT_EQ(band_width(300), 632);
    EXPECT_EQ(pixel(633, 305), 99);
}

TEST_F(Text, RenderLineWritesItsRowsOnly) {
    std::vector<uint8_t> page(640 * 36, 7);
    screen::render_text_line(1, "AB", page.data());
    EXPECT_EQ(page[11 * 640], 7);
    EXPECT_EQ(page[24 * 640], 7);
    EXPECT_EQ(page[12 * 640 + 16], 7);  // nothing right of the text
    EXPECT_NE(std::count(page.begin() + 12 * 640, page.begin() + 24 * 640, 21), 0);
}

TEST(FontCodes, OneCodeACharacter) {
    const std::string ascii = "\t\x01 AZaz~\x7F";
    struct Case {
        std::string utf8, codes;
    } cases[] = {
        {ascii, ascii},                                    // ASCII exactly as before
        {"\xC3\xA9t\xC3\xA9.txt", "\x82t\x82.txt"},        // été.txt
        {"\xC3\x9F\xCE\xA3\xE2\x96\x91", "\xE1\xE4\xB0"},  // ß Σ ░
        {"\xE2\x8C\x82", "\x7F"},                          // the house sign has its code
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", "\x9E\x9E"},      // € and 😀: not in the font
        {"\xC3\x87", "\x9E"},                              // Ç: its cell holds the caret
        {"\xE2\x89\xA1\xC2\xA0", "\xF0\xFF"},              // ≡ and no-break space: the renderer
                                                           // substitutes their codes
        {"a\xFF\xC3_\xE2\x82", "a\x9E\x9E_\x9E\x9E"},      // each stray byte one cell
    };
    for (const auto& c : cases) EXPECT_EQ(screen::font_codes(c.utf8), c.codes) << c.utf8;
}

TEST(AttributeString, LettersInRshadOrder) {
    struct Case {
        uint8_t attributes;
        const char* letters;
        int directory;
    } cases[] = {
        {0x21, "R--A-", 0}, {0x10, "----D", 1}, {0x02, "--H--", 0},
        {0x04, "-S---", 0}, {0x37, "RSHAD", 1}, {0x00, "-----", 0},
    };
    for (const auto& c : cases) {
        char out[6];
        EXPECT_EQ(screen::attribute_string(c.attributes, out), c.directory);
        EXPECT_STREQ(out, c.letters);
    }
}

}  // namespace
