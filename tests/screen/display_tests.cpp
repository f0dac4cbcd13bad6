/*
 * Tests drawing on the banked 640x480 screen, one byte per pixel, against a simulated card that
 * ScreenFixture starts afresh for each test. Video memory is reached through 65536-byte windows,
 * so the tests count window selections. They compare simulated video memory with what was drawn
 * across window boundaries, at clipped edges and through a second window used for reads. They also
 * check the memory and mode queries, the DAC palette and colour-keyed copies.
 */
#include <cstring>
#include <vector>

#include "screen/drawing.h"
#include "screen_fixture.h"

namespace {

using Display = ScreenFixture;

TEST_F(Display, FullScreenCopyMakesFiveSelectionsAndCopiesEveryByte) {
    std::vector<uint8_t> image(640 * 480);
    for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 7 + i / 640);
    // Clearing the cached position forces a first selection, so the 480 rows, which span windows 0
    // to 4, cost exactly five.
    screen::cached_window_position = -1;
    platform::vbe_reset_window_selections();
    screen::show_full_sheet(image.data());
    EXPECT_EQ(platform::vbe_window_selections(), 5);
    EXPECT_EQ(screen::cached_window_position, 4);
    EXPECT_EQ(std::memcmp(platform::video_memory(), image.data(), image.size()), 0);
    // The last window holds 45056 bytes of the picture and nothing past it was written.
    EXPECT_EQ(640 * 480 - 4 * 65536, 45056);
    EXPECT_EQ(platform::video_memory()[640 * 480], 0);
}

TEST_F(Display, RowStraddlingTheWindowEndIsDrawnOnBothSides) {
    // Row 102 starts at 65280: 256 bytes before the boundary and 384 after it.
    std::vector<uint8_t> row(640);
    for (int i = 0; i < 640; ++i) row[i] = static_cast<uint8_t>(1 + i % 250);
    screen::put_image(row.data(), 0, 102, 640, 1, 640);
    EXPECT_EQ(std::memcmp(platform::video_memory() + 65280, row.data(), 640), 0);
    std::vector<uint8_t> back(640);
    screen::get_image(back.data(), 0, 102, 640, 1);
    EXPECT_EQ(back, row);
    // Rows 101 to 103 cover bytes 64640 to 66559. On row 102, column 256 is byte 65536, so the
    // fill crosses windows there and the probes at 255 and 256 sit on either side.
    screen::fill_rect(200, 101, 200, 3, 9);
    for (int y = 101; y <= 103; ++y)
        for (int x : {200, 255, 256, 399}) EXPECT_EQ(pixel(x, y), 9) << x << "," << y;
    EXPECT_EQ(pixel(199, 102), row[199]);
    EXPECT_EQ(pixel(400, 102), row[400]);
}

TEST_F(Display, RectangleWithinOneWindowCostsAtMostOneSelection) {
    screen::fill_rect(0, 0, 10, 10, 1);  // window 0 is selected now
    platform::vbe_reset_window_selections();
    // Rows 10 to 59 all lie before byte 65536, inside window 0.
    screen::fill_rect(10, 10, 100, 50, 2);
    EXPECT_EQ(platform::vbe_window_selections(), 0);
    screen::fill_rect(10, 300, 100, 50, 2);  // rows 300..349 lie in windows 2 and 3
    EXPECT_EQ(platform::vbe_window_selections(), 2);
}

TEST_F(Display, SecondWindowFollowsTheFirstAndServesReads) {
    platform::CardConfig card;
    card.window_b = true;
    start_card(card);
    EXPECT_TRUE(screen::reads_through_window_b());
    platform::vbe_reset_window_selections();
    screen::fill_rect(0, 200, 640, 1, 77);            // window position 1
    EXPECT_EQ(platform::vbe_window_selections(), 2);  // A and B together
    // B is set to A's base, so get_image can read the fill back through B.
    EXPECT_EQ(platform::vbe_window_base(1), platform::vbe_window_base(0));
    uint8_t back[640];
    screen::get_image(back, 0, 200, 640, 1);
    EXPECT_EQ(back[0], 77);
    EXPECT_EQ(back[639], 77);
}

TEST_F(Display, MemoryAndModeChecks) {
    platform::CardConfig card;
    card.video_kb = 512;
    platform::vbe_configure(card);
    EXPECT_EQ(screen::query_display(), 512);
    card.video_kb = 448;
    platform::vbe_configure(card);
    EXPECT_EQ(screen::query_display(), 448);
    card.vbe_present = false;
    platform::vbe_configure(card);
    EXPECT_EQ(screen::query_display(), 0);
    // Back to the default card with only mode 101h missing: query_mode then gives -1, and 0 once
    // the card is default again.
    card = {};
    card.mode_101h = false;
    platform::vbe_configure(card);
    EXPECT_EQ(screen::query_mode(), -1);
    platform::vbe_configure({});
    EXPECT_EQ(screen::query_mode(), 0);
}

TEST_F(Display, PaletteDropsTheTwoLowBits) {
    // 255, 3 and 130 shifted right by two give 63, 0 and 32, and dac_to_8bit takes 63 back to 255.
    screen::set_dac_entry(5, 255, 3, 130);
    uint8_t r, g, b;
    platform::vga_get_dac(5, r, g, b);
    EXPECT_EQ(r, 63);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 32);
    EXPECT_EQ(platform::dac_to_8bit(63), 255);
}

TEST_F(Display, ClippingAtTheRightAndBottomEdges) {
    std::vector<uint8_t> src(16 * 16, 5);
    std::memset(platform::video_memory(), 0, 640 * 480);
    // Only column 639 of the 16 lands on screen, and the call still returns 0; an image wholly
    // past the right or bottom edge returns 1.
    EXPECT_EQ(screen::put_image(src.data(), 639, 0, 16, 16, 16), 0);
    EXPECT_EQ(pixel(639, 0), 5);
    EXPECT_EQ(pixel(639, 15), 5);
    EXPECT_EQ(pixel(0, 1), 0);  // nothing wrapped onto the next row
    EXPECT_EQ(screen::put_image(src.data(), 640, 0, 16, 16, 16), 1);
    EXPECT_EQ(screen::put_image(src.data(), 0, 480, 16, 16, 16), 1);
    EXPECT_EQ(screen::put_image(src.data(), 0, 470, 16, 16, 16), 0);
    EXPECT_EQ(pixel(0, 479), 5);
}

TEST_F(Display, KeyedFrameChangesOnlyTheBorder) {
    // A pressed frame: a two-pixel border around colour 0.
    for (int y = 96; y < 96 + 18; ++y)
        for (int x = 7; x < 7 + 127; ++x) {
            bool border = y < 98 || y >= 96 + 16 || x < 9 || x >= 7 + 125;
            screen::sheet1[y * 640 + x] = border ? 26 : 0;
        }
    screen::fill_rect(0, 460, 127, 18, 32);
    screen::put_image_keyed(screen::sheet_at(screen::sheet1, 7, 96), 0, 460, 127, 18);
    EXPECT_EQ(pixel(0, 460), 26);
    EXPECT_EQ(pixel(1, 461), 26);
    // Inside the two-pixel border the frame holds colour 0, which the keyed copy skips, so the
    // fill colour 32 stays there.
    EXPECT_EQ(pixel(2, 462), 32);
    EXPECT_EQ(pixel(60, 468), 32);
    EXPECT_EQ(pixel(126, 477), 26);
}

}  // namespace
