// A fresh simulated card in mode 101h with a synthetic sheet 1 whose glyphs are easy to tell
// apart: the cell of code c has one stroke pixel at row c % 12, column (c / 12) % 8.
#pragma once

#include <gtest/gtest.h>

#include "platform/vbe.h"
#include "screen/display.h"
#include "screen/skin_sheet.h"
#include "screen/text.h"

// A fresh card in mode 101h with the synthetic sheet 1 described above.
inline void start_test_screen(const platform::CardConfig& card = {}) {
    platform::vbe_configure(card);
    screen::cached_window_position = -1;
    ASSERT_EQ(screen::query_mode(), 0);
    screen::set_display_mode();
    ASSERT_TRUE(screen::allocate_sheet(screen::sheet1));
    ASSERT_TRUE(screen::allocate_text_scratch());
    for (int c = 30; c < 240; ++c) {
        int x = 24 + 8 * ((c - 30) % 30), y = 266 + 12 * ((c - 30) / 30);
        for (int r = 0; r < 12; ++r)
            for (int b = 0; b < 8; ++b) screen::sheet1[(y + r) * 640 + x + b] = 21;
        if (c > 32) screen::sheet1[(y + c % 12) * 640 + x + (c / 12) % 8] = 255;
    }
}

class ScreenFixture : public ::testing::Test {
  protected:
    void SetUp() override { start_card(platform::CardConfig{}); }

    void start_card(const platform::CardConfig& card) { start_test_screen(card); }

    static uint8_t pixel(int x, int y) { return platform::video_memory()[y * 640 + x]; }

    // Whether the 8x12 cell at (x,y) shows exactly the stroke pixel of code c in that colour.
    static bool shows(int x, int y, int c, uint8_t stroke) {
        for (int r = 0; r < 12; ++r)
            for (int b = 0; b < 8; ++b) {
                bool expected = c > 32 && r == c % 12 && b == (c / 12) % 8;
                if ((pixel(x + b, y + r) == stroke) != expected) return false;
            }
        return true;
    }
};
