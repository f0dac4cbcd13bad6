#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/xattr.h>

#include <cstring>
#include <string>
#include <vector>

#include "config/settings.h"
#include "fileops/copy_engine.h"
#include "fileops/status_progress.h"
#include "platform/bios.h"
#include "platform/dos_test_tree.h"
#include "platform/vbe.h"
#include "screen/display.h"
#include "screen/drawing.h"
#include "screen/screen_fixture.h"
#include "screen/skin_sheet.h"
#include "screen/text.h"
#include "ui/work_buffer.h"

namespace {

using namespace fileops;

// C: and D: in a private tree and the copy buffer; no screen: the engine draws nothing itself.
// Tests of what the commands show start a screen with a font whose glyphs differ.
class CopyEngine : public DosTree {
  protected:
    void SetUp() override {
        DosTree::SetUp();
        make_dir("d");
        map("D=" + path("d") + ";");
        ASSERT_TRUE(ui::allocate_work_buffer());
        platform::keyboard_clear();
        config::current().settings.win_long_names = 1;
    }
    void TearDown() override {
        for (const std::string& m : mounts_) umount2(m.c_str(), MNT_DETACH);
        platform::keyboard_clear();
        DosTree::TearDown();
    }

    // A tmpfs of `bytes` over the directory; false (the test skips) when not root.
    bool small_disk(const std::string& relative, const std::string& size) {
        if (geteuid() != 0) return false;
        make_dir(relative);
        if (mount("tmpfs", path(relative).c_str(), "tmpfs", 0, ("size=" + size).c_str()) != 0)
            return false;
        mounts_.push_back(path(relative));
        platform::dos_flush_cache();
        return true;
    }

    static std::string pattern(size_t n) {
        std::string s(n, 0);
        for (size_t i = 0; i < n; ++i) s[i] = char('a' + (i * 7 + i / 1000) % 26);
        return s;
    }

    // The cells of the status line from x on, as drawn, against `text` drawn elsewhere.
    static bool status_shows(int x, const std::string& text) {
        const int w = 8 * int(text.size());
        std::vector<uint8_t> shown(w * 12), expected(w * 12);
        const uint8_t* vm = platform::video_memory();
        for (int r = 0; r < 12; ++r) std::memcpy(&shown[r * w], vm + (3 + r) * 640 + x, w);
        screen::draw_text(0, 400, text.c_str(), 47, 32);
        for (int r = 0; r < 12; ++r) std::memcpy(&expected[r * w], vm + (400 + r) * 640, w);
        return shown == expected;
    }

    std::vector<std::string> mounts_;
};

TEST_F(CopyEngine, CopiesContentAndAttributesEvenOfEmptyFiles) {
    write_file("c/DATA.BIN", pattern(5000));
    write_file("c/EMPTY");
    ASSERT_EQ(setxattr(path("c/DATA.BIN").c_str(), "user.DOSATTRIB", "0x22", 4, 0), 0);
    CopyReport r;
    EXPECT_EQ(copy_file("DATA.BIN", "C:\\", "D:\\", &r), COPIED);
    EXPECT_EQ(r.bytes, 5000u);
    EXPECT_EQ(read_file("d/DATA.BIN"), pattern(5000));
    uint8_t a = 0;
    ASSERT_EQ(platform::dos_get_attributes("D:\\DATA.BIN", a), 0);
    EXPECT_EQ(a, platform::ATTR_HIDDEN | platform::ATTR_ARCHIVE);
    EXPECT_EQ(copy_file("EMPTY", "C:\\", "D:\\"), COPIED);
    EXPECT_TRUE(exists("d/EMPTY"));
    EXPECT_EQ(read_file("d/EMPTY"), "");
}

TEST_F(CopyEngine, FailuresReportTheirOutcomeAndLeaveWhatTheTableSays) {
    write_file("c/A.TXT", "abc");
    make_dir("e");
    map("D=" + path("d") + ";E=" + path("e") + ":ro;");
    EXPECT_EQ(copy_file("MISSING", "C:\\", "D:\\"), SOURCE_NOT_OPENED);
    EXPECT_EQ(copy_file("A.TXT", "C:\\", "E:\\"), TARGET_NOT_CREATED);
    EXPECT_FALSE(exists("e/A.TXT"));
    // A directory in the target's place cannot be replaced by a file, and keeps its attributes.
    make_dir("d/A.TXT");
    ASSERT_EQ(setxattr(path("d/A.TXT").c_str(), "user.DOSATTRIB", "0x06", 4, 0), 0);
    EXPECT_EQ(copy_file("A.TXT", "C:\\", "D:\\"), TARGET_NOT_CREATED);
    uint8_t a = 0;
    ASSERT_EQ(platform::dos_get_attributes("D:\\A.TXT", a), 0);
    EXPECT_EQ(a, platform::ATTR_DIRECTORY | platform::ATTR_HIDDEN | platform::ATTR_SYSTEM);
    // Copying a file onto itself through a second drive would truncate it: refused.
    map("D=" + path("c") + ";");
    EXPECT_EQ(copy_file("A.TXT", "C:\\", "D:\\"), TARGET_NOT_CREATED);
    EXPECT_EQ(read_file("c/A.TXT"), "abc");
}

TEST_F(CopyEngine, ReadOnlyTargetIsReplacedAndALinkInItsPlaceIsNotWrittenThrough) {
    write_file("c/A.TXT", "new");
    write_file("d/A.TXT", "old content");
    chmod(path("d/A.TXT").c_str(), 0444);
    EXPECT_EQ(copy_file("A.TXT", "C:\\", "D:\\"), COPIED);
    EXPECT_EQ(read_file("d/A.TXT"), "new");
    uint8_t a = 0;
    ASSERT_EQ(platform::dos_get_attributes("D:\\A.TXT", a), 0);
    EXPECT_EQ(a, platform::ATTR_ARCHIVE);

    write_file("OUTSIDE.TXT", "outside");
    ASSERT_EQ(symlink(path("OUTSIDE.TXT").c_str(), path("d/B.TXT").c_str()), 0);
    write_file("c/B.TXT", "b");
    EXPECT_EQ(copy_file("B.TXT", "C:\\", "D:\\"), COPIED);
    EXPECT_EQ(read_file("OUTSIDE.TXT"), "outside");
    EXPECT_EQ(read_file("d/B.TXT"), "b");
}

TEST_F(CopyEngine, ALinkIsCopiedAsALinkOverAFileOfItsNameButNeverOverItself) {
    auto link_text = [this](const std::string& relative) {
        char text[64] = {};
        return readlink(path(relative).c_str(), text, sizeof text - 1) > 0 ? std::string(text)
                                                                           : std::string();
    };
    write_file("c/A.TXT", "a");
    ASSERT_EQ(symlink("A.TXT", path("c/L").c_str()), 0);
    write_file("d/L", "a read-only file of the link's name");
    chmod(path("d/L").c_str(), 0444);
    EXPECT_EQ(copy_file("L", "C:\\", "D:\\"), COPIED);
    EXPECT_EQ(link_text("d/L"), "A.TXT");
    EXPECT_EQ(copy_file("L", "C:\\", "D:\\"), COPIED);  // again, over the link copied before
    EXPECT_EQ(link_text("d/L"), "A.TXT");
    make_dir("d/SUB/L");
    EXPECT_EQ(copy_file("L", "C:\\", "D:\\SUB"), TARGET_NOT_CREATED);
    map("D=" + path("c") + ";");
    EXPECT_EQ(copy_file("L", "C:\\", "D:\\"), TARGET_NOT_CREATED);
    EXPECT_EQ(link_text("c/L"), "A.TXT");
}

TEST_F(CopyEngine, OneReadUpToTheChunkAndPercentagesBeyondIt) {
    struct Case {
        size_t size;
        const char* last_shown;  // nothing drawn when null
    } cases[] = {{size_t(COPY_CHUNK), nullptr},
                 {size_t(COPY_CHUNK) + 1, "99%  "},
                 {3 * size_t(COPY_CHUNK), "66%  "}};
    start_test_screen();
    for (const Case& c : cases) {
        screen::fill_rect(0, 0, 640, 20, 7);
        write_file("c/F.BIN", pattern(c.size));
        CopyReport r;
        StatusProgress progress("F.BIN");
        ASSERT_EQ(copy_file("F.BIN", "C:\\", "D:\\", &r, &progress), COPIED) << c.size;
        EXPECT_EQ(r.bytes, c.size);
        EXPECT_EQ(read_file("d/F.BIN"), pattern(c.size)) << c.size;
        const int x = progress_column("F.BIN");
        if (c.last_shown) {
            EXPECT_TRUE(status_shows(x, c.last_shown)) << c.size;
        } else {
            const uint8_t* vm = platform::video_memory();
            for (int px = x; px < x + 140; ++px) ASSERT_EQ(vm[5 * 640 + px], 7) << c.size;
        }
    }
}

// What the caller gives the engine: where each chunk stands, and a stop after the second.
TEST_F(CopyEngine, ProgressAndStopGoThroughTheCallersInterface) {
    struct Recorder : CopyProgress {
        std::vector<int64_t> shown;
        int asked = 0;
        void show(int64_t pos, int64_t) override { shown.push_back(pos); }
        bool stop_requested() override { return ++asked == 2; }
    } recorder;
    write_file("c/BIG.BIN", pattern(3 * size_t(COPY_CHUNK)));
    EXPECT_EQ(copy_file("BIG.BIN", "C:\\", "D:\\", nullptr, &recorder), ESCAPED);
    EXPECT_EQ(recorder.shown, (std::vector<int64_t>{0, COPY_CHUNK}));
    EXPECT_FALSE(exists("d/BIG.BIN"));
    // Without one the copy shows nothing and runs to the end.
    CopyReport r;
    EXPECT_EQ(copy_file("BIG.BIN", "C:\\", "D:\\", &r), COPIED);
    EXPECT_EQ(r.bytes, 3 * uint64_t(COPY_CHUNK));
}

TEST_F(CopyEngine, TheSizeCopiedIsTheOpenedFilesNotTheListings) {
    write_file("c/GROWS.TXT", "short");
    EXPECT_EQ(list_names("C:\\*.*").size(), 1u);  // the listing knows it as 5 bytes
    write_file("c/GROWS.TXT", pattern(2 * size_t(COPY_CHUNK) + 10));
    CopyReport r;
    EXPECT_EQ(copy_file("GROWS.TXT", "C:\\", "D:\\", &r), COPIED);
    EXPECT_EQ(r.bytes, 2 * uint64_t(COPY_CHUNK) + 10);
    EXPECT_EQ(read_file("d/GROWS.TXT"), pattern(2 * size_t(COPY_CHUNK) + 10));
}

TEST_F(CopyEngine, EscapeDuringAChunkedCopyRemovesThePartialTarget) {
    write_file("c/BIG.BIN", pattern(3 * size_t(COPY_CHUNK)));
    write_file("c/SMALL.BIN", pattern(100));
    start_test_screen();
    StatusProgress progress("BIG.BIN");
    platform::keyboard_host_push(0x011B);
    EXPECT_EQ(copy_file("BIG.BIN", "C:\\", "D:\\", nullptr, &progress), ESCAPED);
    EXPECT_FALSE(exists("d/BIG.BIN"));
    EXPECT_TRUE(exists("c/BIG.BIN"));
    // A small copy does not look at the keyboard: the key stays for the caller.
    platform::keyboard_host_push(0x011B);
    EXPECT_EQ(copy_file("SMALL.BIN", "C:\\", "D:\\", nullptr, &progress), COPIED);
    EXPECT_TRUE(platform::key_waiting());
}

TEST_F(CopyEngine, WriteErrorLeavesThePartialTarget) {
    write_file("c/BIG.BIN", pattern(3 * size_t(COPY_CHUNK)));
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit small = saved;
    small.rlim_cur = COPY_CHUNK + 1000;
    auto old_handler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int outcome = copy_file("BIG.BIN", "C:\\", "D:\\");
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, old_handler);
    EXPECT_EQ(outcome, WRITE_ERROR);
    EXPECT_TRUE(exists("d/BIG.BIN"));
}

TEST_F(CopyEngine, NoFreeSpaceLeavesAnEmptyTargetAndUsesTheRealSize) {
    if (!small_disk("d", "1m")) GTEST_SKIP() << "needs root to mount a small tmpfs";
    map("D=" + path("d") + ";");
    write_file("c/TWO.BIN", pattern(2 << 20));
    EXPECT_EQ(copy_file("TWO.BIN", "C:\\", "D:\\"), NO_FREE_SPACE);
    EXPECT_EQ(read_file("d/TWO.BIN"), "");
    // Over 4 GB and sparse: the test compares 64-bit sizes and copies nothing.
    {
        std::ofstream(path("c/HUGE.BIN"));
        ASSERT_EQ(truncate(path("c/HUGE.BIN").c_str(), 5LL << 30), 0);
    }
    CopyReport r;
    EXPECT_EQ(copy_file("HUGE.BIN", "C:\\", "D:\\", &r), NO_FREE_SPACE);
    EXPECT_EQ(r.bytes, 5ULL << 30);
    EXPECT_EQ(read_file("d/HUGE.BIN"), "");
}

// The copy is the entry of the source's host name, in both modes; entries that only answer to
// that name by 8.3 alias or in another case keep their data.
TEST_F(CopyEngine, TheTargetIsTheEntryOfTheSourcesOwnHostName) {
    struct Case {
        const char* source;               // host name in c/, alone there
        const char* listed;               // its 8.3 name
        std::vector<const char*> others;  // already in d/, unrelated
    } cases[] = {
        {"Long File Name.text", "LONGFI~1.TEX", {"Long File Other.text"}},
        {"longfi~1.tex", "LONGFI~1.TEX", {"Long File Other.text"}},
        {"Ab c.txt", "ABC~1.TXT", {}},
        {"readme", "README", {"README"}},
        {"readme.txt", "README.TXT", {"README.TXT", "readme.txt"}},
    };
    for (int mode : {1, 0}) {
        for (const Case& c : cases) {
            std::filesystem::remove_all(path("c"));
            std::filesystem::remove_all(path("d"));
            make_dir("c");
            make_dir("d");
            for (const char* other : c.others) write_file(std::string("d/") + other, "unrelated");
            write_file(std::string("c/") + c.source, "copied");
            platform::dos_flush_cache();
            config::current().settings.win_long_names = mode;
            EXPECT_EQ(copy_file(c.listed, "C:\\", "D:\\"), COPIED) << c.source << mode;
            EXPECT_EQ(read_file(std::string("d/") + c.source), "copied") << c.source << mode;
            for (const char* other : c.others) {
                if (std::string(other) == c.source) continue;
                EXPECT_EQ(read_file(std::string("d/") + other), "unrelated") << other << mode;
            }
        }
    }
}

TEST_F(CopyEngine, CopyAsGoesThroughATemporaryFile) {
    write_file("c/A.TXT", "data");
    // Onto itself, and beside itself under a new name.
    EXPECT_EQ(copy_file_as("A.TXT", "A.TXT", "C:\\", "C:\\"), COPIED);
    EXPECT_EQ(read_file("c/A.TXT"), "data");
    EXPECT_EQ(copy_file_as("A.TXT", "Copy of a.txt", "C:\\", "C:\\"), COPIED);
    EXPECT_EQ(read_file("c/Copy of a.txt"), "data");
    // The new name is a host name: its case twin and the owner of it as an alias stay.
    write_file("c/README.TXT", "twin");
    write_file("c/readme.txt", "old");
    write_file("c/Copy of b.txt", "alias owner");  // COPYOF~2.TXT
    EXPECT_EQ(copy_file_as("A.TXT", "readme.txt", "C:\\", "C:\\"), COPIED);
    EXPECT_EQ(copy_file_as("A.TXT", "COPYOF~2.TXT", "C:\\", "C:\\"), COPIED);
    EXPECT_EQ(read_file("c/readme.txt"), "data");
    EXPECT_EQ(read_file("c/README.TXT"), "twin");
    EXPECT_EQ(read_file("c/COPYOF~2.TXT"), "data");
    EXPECT_EQ(read_file("c/Copy of b.txt"), "alias owner");
    EXPECT_FALSE(exists("c/aswap_x.tmp"));
    // A read-only file of the new name cannot be replaced: outcome 20, no temporary left.
    write_file("c/KEEP.TXT", "keep");
    chmod(path("c/KEEP.TXT").c_str(), 0444);
    EXPECT_EQ(copy_file_as("A.TXT", "KEEP.TXT", "C:\\", "C:\\"), NOT_RENAMED);
    EXPECT_EQ(read_file("c/KEEP.TXT"), "keep");
    EXPECT_FALSE(exists("c/aswap_x.tmp"));
    // A source called like the temporary file is copied through the next free name.
    write_file("c/aswap_x.tmp", "precious");
    EXPECT_EQ(copy_file_as("ASWAP_X.TMP", "OTHER", "C:\\", "C:\\"), COPIED);
    EXPECT_EQ(read_file("c/aswap_x.tmp"), "precious");
    EXPECT_EQ(read_file("c/OTHER"), "precious");
    EXPECT_FALSE(exists("c/aswap_x1.tmp"));
}

}  // namespace
