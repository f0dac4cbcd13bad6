/*
 * Checks the PCX run-length codec. pcx_decode reads literal bytes and run bytes (0xC0 plus a
 * count, then the value) into a fixed output buffer, and returns how many input bytes it used.
 * Data from pcx_encode must decode back to the same pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/pcx.h"

namespace {

TEST(Pcx, RunsCrossRowsAndLiteralsPass) {
    // A run of 5 fills the end of one 4-pixel row and the start of the next.
    const std::vector<uint8_t> in = {0x01, 0xC5, 0x07, 0x02, 0xC1, 0xC8};
    // Prefilled with 0xAA so any unwritten byte would show. The final 0xC8 needs the one-byte run
    // 0xC1, because any byte of 0xC0 or more is read as a run.
    std::vector<uint8_t> out(8, 0xAA);
    EXPECT_EQ(platform::pcx_decode(in.data(), in.size(), out.data(), out.size()), in.size());
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 7, 7, 7, 7, 7, 2, 0xC8}));
}

TEST(Pcx, RunByteC0StoresNothingAndTakesItsValue) {
    const std::vector<uint8_t> in = {0xC0, 0x33, 0x04};
    std::vector<uint8_t> out(1, 0);
    platform::pcx_decode(in.data(), in.size(), out.data(), out.size());
    EXPECT_EQ(out[0], 4);
}

TEST(Pcx, RunPastTheEndIsCutAndShortInputLeavesTheRest) {
    const std::vector<uint8_t> run = {0xFF, 0x09, 0x05};
    std::vector<uint8_t> out(3, 0);
    // 0xFF asks for 63 nines but only 3 fit, so decoding stops after 2 input bytes and leaves 0x05
    // unread.
    EXPECT_EQ(platform::pcx_decode(run.data(), run.size(), out.data(), out.size()), 2u);
    EXPECT_EQ(out, (std::vector<uint8_t>{9, 9, 9}));
    const std::vector<uint8_t> short_in = {0x05, 0xC3};
    std::vector<uint8_t> out2(4, 0xEE);
    platform::pcx_decode(short_in.data(), short_in.size(), out2.data(), out2.size());
    EXPECT_EQ(out2, (std::vector<uint8_t>{5, 0xEE, 0xEE, 0xEE}));
}

TEST(Pcx, EncodeRoundTripsRowsAndHighValues) {
    std::vector<uint8_t> pixels(640 * 3);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = i < 700 ? 0xC5 : static_cast<uint8_t>(i % 7);
    std::vector<uint8_t> coded = platform::pcx_encode(pixels.data(), 640, 3);
    std::vector<uint8_t> back(pixels.size());
    platform::pcx_decode(coded.data(), coded.size(), back.data(), back.size());
    EXPECT_EQ(back, pixels);
}

}  // namespace
