// The viewer on the swap file: no text test and no status-line texts; the caller's message
// stays. Run in the process on the simulated card, with a host that looks at the screen when
// the viewer first waits for input and then types Escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bios.h"
#include "platform/dos_test_tree.h"
#include "platform/host.h"
#include "platform/vbe.h"
#include "screen/drawing.h"
#include "screen/screen_fixture.h"
#include "ui/work_buffer.h"
#include "viewer/swap_file.h"
#include "viewer/text_viewer.h"

namespace {

// What the screen showed at the viewer's first look at the mouse.
struct Seen {
    bool looked = false;
    std::vector<uint8_t> screen;
};

class LookingHost final : public platform::Host {
  public:
    explicit LookingHost(Seen& seen) : seen_(seen) {}
    void frame() override {}
    void poll(Poll kind) override {
        if (kind != Poll::Mouse || seen_.looked) return;
        seen_.looked = true;
        const uint8_t* v = platform::video_memory();
        seen_.screen.assign(v, v + 640 * 480);
        platform::keyboard_host_push(0x011B);
    }
    uint16_t console_key() override { return 0x011B; }
    void mode_changed(bool) override {}

  private:
    Seen& seen_;
};

// Frames pass at once and the console has no keys, as without a host.
class QuietHost final : public platform::Host {
  public:
    void frame() override {}
    void poll(Poll) override {}
    uint16_t console_key() override { return 0x011B; }
    void mode_changed(bool) override {}
};

constexpr uint8_t MARK = 99;

class SwapFile : public DosTree {
  protected:
    void SetUp() override {
        DosTree::SetUp();
        start_test_screen();
        ASSERT_TRUE(ui::allocate_work_buffer());
        platform::set_host(std::make_unique<LookingHost>(seen_));
    }
    void TearDown() override {
        platform::set_host(std::make_unique<QuietHost>());
        DosTree::TearDown();
    }

    // Views the file with the status line filled with MARK beforehand.
    viewer::ViewResult view(const std::string& path) {
        screen::fill_rect(18, 1, 575, 15, MARK);
        return viewer::view_text_file(path);
    }
    bool status_line_kept() const {
        for (int y = 1; y < 16; ++y)
            for (int x = 18; x < 593; ++x)
                if (seen_.screen[y * 640 + x] != MARK) return false;
        return true;
    }
    // The page shows the file's text: some glyph strokes in its first row.
    bool text_shown() const {
        auto row = seen_.screen.begin() + 23 * 640;
        return std::count(row, row + 12 * 640, 255) > 0;
    }

    Seen seen_;
};

const std::string BINARY("\x01\x02 listing\nsecond line\n", 22);

TEST_F(SwapFile, ShownWithoutTextTestOrStatusTexts) {
    write_file("c/fswap.tmp", BINARY);
    EXPECT_EQ(view("c:\\fswap.tmp"), viewer::ViewResult::escaped);
    ASSERT_TRUE(seen_.looked);
    EXPECT_TRUE(status_line_kept());
    EXPECT_TRUE(text_shown());
}

TEST_F(SwapFile, OtherFilesHaveBoth) {
    write_file("c/abcfswap.tmp", BINARY);
    EXPECT_EQ(view("ABCFSWAP.TMP"), viewer::ViewResult::not_text);
    EXPECT_FALSE(seen_.looked);

    write_file("c/notes.txt", "some notes\n");
    EXPECT_EQ(view("NOTES.TXT"), viewer::ViewResult::escaped);
    ASSERT_TRUE(seen_.looked);
    EXPECT_FALSE(status_line_kept());
    EXPECT_TRUE(text_shown());
}

using SwapName = DosTree;

// A file of the user's at the swap file's name, in any case, is passed over: the report takes
// the next free name of the same form and is deleted without touching the user's file.
TEST_F(SwapName, TakesAFreeNameAndLeavesTheUsersFiles) {
    struct Case {
        std::vector<std::string> users;
        const char* expected;
    } cases[] = {
        {{}, "c:\\fswap.tmp"},
        {{"fswap.tmp"}, "c:\\fswap1.tmp"},
        {{"FSWAP.TMP", "Fswap1.Tmp"}, "c:\\fswap2.tmp"},
    };
    for (const Case& c : cases) {
        for (const auto& name : c.users) write_file("c/" + name, "mine");
        {
            viewer::SwapFile swap;
            ASSERT_TRUE(swap.create());
            EXPECT_EQ(swap.path(), c.expected);
            EXPECT_TRUE(swap.write("report\n"));
            EXPECT_TRUE(swap.close());
            EXPECT_EQ(read_file("c/" + swap.path().substr(3)), "report\n");
        }
        for (const auto& name : c.users) {
            EXPECT_EQ(read_file("c/" + name), "mine") << name;
            std::filesystem::remove(path("c/" + name));
        }
        EXPECT_TRUE(std::filesystem::is_empty(path("c"))) << c.expected;
    }
}

TEST_F(SwapName, DirectoryAtTheNameIsPassedOverToo) {
    make_dir("c/fswap.tmp");
    EXPECT_EQ(viewer::free_swap_file_path(), "c:\\fswap1.tmp");
}

}  // namespace
