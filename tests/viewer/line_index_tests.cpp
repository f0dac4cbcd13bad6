// The line index and the line counting: offsets across groups and blocks, memory that grows by
// about two bytes a line, and counting that agrees with reading line by line in text mode.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/dos_test_tree.h"
#include "viewer/file_text.h"
#include "viewer/line_counting.h"
#include "viewer/line_index.h"

namespace {

using viewer::LINE_READ_CHARS;

// start(i) is where line i begins, the end of line i-1; the probes sit on both sides of 64 and
// 32768, besides the first and last lines.
TEST(LineIndex, StartsAcrossGroupsAndBlocks) {
    viewer::LineIndex index;
    std::vector<uint64_t> ends;
    uint64_t at = 0;
    for (int i = 0; i < 100000; ++i) {
        at += 1 + (i * 7919) % 2000;  // lengths from 1 to 2000 bytes
        ends.push_back(at);
        ASSERT_TRUE(index.add_line(at));
    }
    ASSERT_EQ(index.lines(), 100000);
    EXPECT_EQ(index.start(0), 0u);
    for (int64_t i : {1, 63, 64, 65, 32767, 32768, 32769, 99999})
        EXPECT_EQ(index.start(i), ends[i - 1]) << i;
    EXPECT_EQ(index.start(100000), at);
    EXPECT_EQ(index.end(99999), at);
    index.clear();
    EXPECT_EQ(index.lines(), 0);
    EXPECT_EQ(index.start(0), 0u);
}

// A few bytes a line, whatever the lengths of the lines: never the file's size.
TEST(LineIndex, GrowsByAboutTwoBytesALine) {
    viewer::LineIndex index;
    const int64_t lines = 1000000;
    for (int64_t i = 1; i <= lines; ++i) ASSERT_TRUE(index.add_line(i * 1500));
    // A million lines of 1500 bytes make a 1.5 GB file, yet the index must stay under 3,000,000
    // bytes.
    EXPECT_LT(index.memory_bytes(), static_cast<size_t>(lines) * 3);
}

// Line ends as a text-mode read of at most LINE_READ_CHARS characters finds them, one
// character at a time.
std::vector<uint64_t> read_line_by_line(const std::string& text) {
    // A CR LF pair counts as one character and ends the line, as a LF does; a lone CR, or a CR as
    // the last byte, is an ordinary character; after LINE_READ_CHARS characters the line ends
    // anyway.
    std::vector<uint64_t> ends;
    size_t at = 0;
    while (at < text.size()) {
        size_t chars = 0;
        while (at < text.size() && chars < LINE_READ_CHARS) {
            bool pair = text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
            at += pair ? 2 : 1;
            ++chars;
            if (pair || text[at - 1] == '\n') break;
        }
        ends.push_back(at);
    }
    return ends;
}

class LineCounting : public DosTree {
  protected:
    // Counts the text in C:\F.TXT with a buffer of buffer_size bytes and no stop callback, and
    // returns start(1) to start(lines()), the end of each line, as read_line_by_line gives them.
    std::vector<uint64_t> count(const std::string& text, size_t buffer_size,
                                viewer::CountEnd* end = nullptr) {
        write_file("c/f.txt", text);
        int handle = platform::dos_open("C:\\F.TXT", platform::OPEN_READ);
        EXPECT_GE(handle, 0);
        viewer::LineIndex index;
        std::vector<uint8_t> buffer(buffer_size);
        viewer::CountEnd e = viewer::count_lines(handle, index, buffer.data(), buffer.size(), {});
        if (end) *end = e;
        platform::dos_close(handle);
        std::vector<uint64_t> ends;
        for (int64_t i = 1; i <= index.lines(); ++i) ends.push_back(index.start(i));
        return ends;
    }
};

TEST_F(LineCounting, Cases) {
    struct Case {
        std::string text;
        std::vector<uint64_t> ends;
    };
    // An empty file has no lines, an unterminated last line ends at the file's end, and a lone CR
    // is a character: "a\rb\n\r" gives lines of 4 bytes and 1. A run of 3000 x's is cut after 1999
    // bytes, the limit these cases assume; 1998 x's and CR LF fit one line as the pair counts as
    // one character, while after 1999 x's the pair is a line of its own.
    const std::vector<Case> cases = {
        {"", {}},
        {"a\nbc\n", {2, 5}},
        {"a\nbc", {2, 4}},
        {"a\r\nb\r\n", {3, 6}},
        {"a\rb\n\r", {4, 5}},
        {"\n\n", {1, 2}},
        {std::string(3000, 'x') + "\n", {1999, 3001}},
        {std::string(1999, 'x') + "\n", {1999, 2000}},
        {std::string(1998, 'x') + "\r\n", {2000}},
        {std::string(1999, 'x') + "\r\n", {1999, 2001}},
        {std::string(4000, 'x'), {1999, 3998, 4000}},
    };
    // Both buffer sizes must give the same ends, so where reads split the file must not matter.
    for (const Case& c : cases)
        for (size_t buffer : {4096, 65536})
            EXPECT_EQ(count(c.text, buffer), c.ends) << c.text.size();
}

// Random text of short and long lines, line feeds, carriage returns and pairs, with buffers
// that split lines everywhere.
TEST_F(LineCounting, AgreesWithReadingLineByLine) {
    // A fixed seed gives every round the same text on each run.
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        std::string text;
        size_t size = random() % 40000;
        while (text.size() < size) {
            int kind = random() % 10;
            if (kind == 0)
                text += std::string(random() % 5000, 'l');
            else if (kind == 1)
                text += "\r\n";
            else if (kind == 2)
                text += "\r";
            else if (kind == 3)
                text += "\n";
            else
                text += std::string(random() % 90, 'a' + round) + "\n";
        }
        // The largest buffer holds any of these texts, under 40000 bytes, in one read; the smaller
        // ones split it.
        for (size_t buffer : {2100, 4096, 100000})
            EXPECT_EQ(count(text, buffer), read_line_by_line(text)) << round << " " << buffer;
    }
}

TEST_F(LineCounting, StopEndsTheCounting) {
    write_file("c/f.txt", std::string(1 << 20, '\n'));
    int handle = platform::dos_open("C:\\F.TXT", platform::OPEN_READ);
    viewer::LineIndex index;
    std::vector<uint8_t> buffer(65536);
    // A stop callback that always answers true ends the count as stopped on a megabyte of line
    // feeds.
    EXPECT_EQ(viewer::count_lines(handle, index, buffer.data(), buffer.size(), [] { return true; }),
              viewer::CountEnd::stopped);
    platform::dos_close(handle);
}

TEST(FileText, TextTest) {
    EXPECT_TRUE(viewer::looks_like_text(""));
    // Tab, LF, CR, ESC, DEL and the bytes 0x80 and 0xFF count as text; bytes 0 to 8 do not.
    EXPECT_TRUE(viewer::looks_like_text("\t\n\r\x1b\x7f\x80\xff"));
    for (char c = 0; c < 9; ++c) EXPECT_FALSE(viewer::looks_like_text(std::string("ab") + c));
    // The cases show the first 999 characters are looked at: 0x01 at byte 998 fails, at byte 999
    // passes; behind 600 CR LF pairs the cut moves 600 bytes on, so each pair counts as one
    // character.
    EXPECT_FALSE(viewer::looks_like_text(std::string(998, 'a') + '\x01'));
    EXPECT_TRUE(viewer::looks_like_text(std::string(999, 'a') + '\x01'));
    std::string pairs;
    for (int i = 0; i < 600; ++i) pairs += "\r\n";
    EXPECT_FALSE(viewer::looks_like_text(pairs + std::string(398, 'a') + '\x01'));
    EXPECT_TRUE(viewer::looks_like_text(pairs + std::string(399, 'a') + '\x01'));
}

TEST(FileText, ShownLine) {
    struct Case {
        std::string bytes, codes;
    };
    // The line's LF or CR LF is dropped, a lone CR and a tab are kept, a NUL shows as a blank and
    // 100 characters are cut to 79; each UTF-8 sequence in the seventh case becomes one code, and
    // 0xE9 before t, no valid sequence, stays as it is.
    const std::vector<Case> cases = {
        {"abc\n", "abc"},
        {"abc\r\n", "abc"},
        {"a\rb", "a\rb"},
        {std::string(100, 'x') + "\n", std::string(79, 'x')},
        {"\tx", "\tx"},
        {std::string("a\0b", 3), "a b"},
        {"\xc3\xa9\xe2\x94\x80", "\x82\xc4"},
        {"\xe9t", "\xe9t"},
        {"\xe2\x82\xac", "\x9e"},  // a character the font lacks: the substitute
        {"\xc3\x87", "\x9e"},      // the caret's code is never a letter
    };
    for (const Case& c : cases) EXPECT_EQ(viewer::shown_line(c.bytes), c.codes) << c.bytes;
}

TEST(FileText, SwapFilePath) {
    // Accepted: fswap.tmp at the root of C:, in either case and with either slash, bare or
    // numbered 1 to 999 without a leading zero; rejected: no drive, a subdirectory, another
    // extension, a letter, 1000.
    for (const char* path :
         {"c:\\fswap.tmp", "C:\\FSWAP.TMP", "c:/fswap.tmp", "c:\\fswap1.tmp", "C:\\FSWAP999.TMP"})
        EXPECT_TRUE(viewer::is_swap_file_path(path)) << path;
    for (const char* path : {"ABCFSWAP.TMP", "c:\\fswap.tm", "c:\\dir\\fswap.tmp", "fswap.tmp",
                             "c:\\fswap01.tmp", "c:\\fswap1000.tmp", "c:\\fswapx.tmp"})
        EXPECT_FALSE(viewer::is_swap_file_path(path)) << path;
}

}  // namespace
