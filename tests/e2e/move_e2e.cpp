// MOVE from the mouse: renames on one drive, copies and deletes across drives, and never loses
// a source whose file did not arrive.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "e2e/transfer_kit.h"

namespace {

using namespace e2e;
using namespace e2e::transfer;
namespace fs = std::filesystem;

// SRC (a tree), a long-named file and a read-only one; DST (where the same-drive case goes).
void sources(e2e::Sandbox& box) {
    // SRC holds two files in two directories, so a moved tree can be checked level by level; the
    // 8.3 row of Long Name.txt is longna~1.txt, as the row list in the first test shows.
    box.write_file("c/SRC/g.txt", "gg");
    box.write_file("c/SRC/Sub Dir/f 1.txt", "f1");
    box.write_file("c/Long Name.txt", "long");
    box.write_file("c/ro.txt", "ro");
    // Mode 0444 makes ro.txt read-only, and expect_moved checks that this flag is still set on the
    // moved copy.
    chmod((box.root() + "/c/ro.txt").c_str(), 0444);
}

// Passes only if all four entries arrived under to with their contents and none of them is left on
// C:, so a copy that skipped its delete fails here.
void expect_moved(e2e::Sandbox& box, const std::string& to) {
    EXPECT_EQ(box.read_file(to + "/SRC/g.txt"), "gg");
    EXPECT_EQ(box.read_file(to + "/SRC/Sub Dir/f 1.txt"), "f1");
    EXPECT_EQ(box.read_file(to + "/Long Name.txt"), "long");
    EXPECT_EQ(box.read_file(to + "/ro.txt"), "ro");
    EXPECT_TRUE(read_only(box, to + "/ro.txt"));
    EXPECT_FALSE(box.exists("c/SRC"));
    EXPECT_FALSE(box.exists("c/Long Name.txt"));
    EXPECT_FALSE(box.exists("c/ro.txt"));
}

TEST(Move, OnOneDriveByRenaming) {
    e2e::Sandbox box;
    keep_messages(box);
    sources(box);
    // cwd sets the right panel, the move target, to C:\DST, while ROOT brings the active left
    // panel to C:\.
    box.cwd = box.make_dir("c/DST");
    // Rows at C:\: DST, SRC, longna~1.txt, ro.txt.
    auto r =
        box.run("wait 3\n" + ROOT + click_row(1) + click_row(2) + click_row(3) + MOVE + STATUS);
    // Worked count: SRC and Sub Dir give 2 dirs; g.txt, f 1.txt, Long Name.txt and ro.txt give 4
    // files of 2+2+4+2 = 10 bytes.
    EXPECT_EQ(r.read_at(23, 3), line70("Status: Moved 2 dirs and 4 files = 10 bytes."));
    expect_moved(box, "c/DST");
}

TEST(Move, AcrossDrivesByCopyingAndDeleting) {
    e2e::Sandbox box;
    drives(box);
    sources(box);
    // ALL selects every entry at C:\, the same set as the three clicks above, so the status line
    // and the checks match the rename case.
    auto r = box.run(RIGHT_TO_D + ALL + MOVE + STATUS);
    EXPECT_EQ(r.read_at(23, 3), line70("Status: Moved 2 dirs and 4 files = 10 bytes."));
    expect_moved(box, "d");
}

// Each case builds a fresh sandbox with C:\A (holding f.txt and SUB) and C:\AB, and moves A into
// the right panel's directory.
TEST(Move, RefusedIntoItselfAndOntoItsOwnDirectory) {
    struct Case {
        const char* start;  // the right panel's directory; the left one goes to C:\ .
        const char* status;
        bool moved;
    } cases[] = {
        {"A/SUB", "Error: Can't move whole directory in to itself!", false},
        {"AB", "Status: Moved 2 dirs and 1 files = 1 bytes.", true},
        {"", "Error: Illegal move.", false},
    };
    for (const Case& c : cases) {
        e2e::Sandbox box;
        keep_messages(box);
        box.write_file("c/A/f.txt", "x");
        box.make_dir("c/A/SUB");
        box.make_dir("c/AB");
        // An empty start keeps the default cwd, which is the case the test name calls a move onto
        // A's own directory.
        if (*c.start) box.cwd = box.root() + "/c/" + c.start;
        auto r = box.run("wait 3\n" + ROOT + click_row(0) + MOVE + STATUS);
        EXPECT_EQ(r.read_at(23, 3), line70(c.status)) << c.start;
        // Exactly one of the two places holds f.txt: the target after a move, the source after a
        // refusal.
        EXPECT_EQ(box.exists("c/AB/A/f.txt"), c.moved) << c.start;
        EXPECT_EQ(box.exists("c/A/f.txt"), !c.moved) << c.start;
    }
}

TEST(Move, ReadOnlyTargetDriveKeepsEverySource) {
    struct Case {
        int row;
        const char* status;
        const char* name;
    } cases[] = {
        {0, "Error: Can't make directory. 'read-only' drive?", ""},
        {1, "Can't write destination file:", "a.txt "},
    };
    for (const Case& c : cases) {
        e2e::Sandbox box;
        // The true argument makes the target drive read-only, as the test name says, so every
        // write there fails.
        drives(box, true);
        box.write_file("c/DIR/x.txt", "x");
        box.write_file("c/a.txt", "a");
        // Row 0 is DIR, which fails while making its directory; row 1 is a.txt, which fails while
        // writing the file and names it at x 256.
        auto r = box.run(RIGHT_TO_D + click_row(c.row) + MOVE + status_and_name(256));
        // An empty name marks the one-line message, which is compared whole; otherwise the status
        // line and the name are each checked by prefix.
        if (*c.name) {
            EXPECT_TRUE(starts(r.read_at(23, 3), c.status)) << r.read_at(23, 3);
            EXPECT_TRUE(starts(r.read_at(256, 3), c.name)) << r.read_at(256, 3);
        } else {
            EXPECT_EQ(r.read_at(23, 3), line70(c.status));
        }
        EXPECT_EQ(box.read_file("c/DIR/x.txt"), "x");
        EXPECT_EQ(box.read_file("c/a.txt"), "a");
    }
}

TEST(Move, FullDiskAcrossDrivesKeepsTheFileThatDidNotFit) {
    e2e::Sandbox box;
    SmallDisk disk(box, "1m");
    if (!disk.mounted) GTEST_SKIP() << "needs root to mount a small tmpfs";
    drives(box);
    box.write_file("c/T/a.txt", "a");
    // big.bin is 2 << 20 = 2097152 bytes, larger than the 1m disk, while a.txt fits.
    box.write_file("c/T/big.bin", std::string(2 << 20, 'b'));
    auto r = box.run(RIGHT_TO_D + click_row(0) + click_on(place::MOVE, 100) + STATUS +
                     "key x\nwait 100\n" + STATUS);
    auto reads = r.reads();
    ASSERT_EQ(reads.size(), 2u) << r.output;
    EXPECT_EQ(reads[0],
              line70("Out of free space! (Note file system)     Press any key to abort."));
    EXPECT_EQ(reads[1], line70("Aborted by user."));
    EXPECT_EQ(box.read_file("d/T/a.txt"), "a");
    // a.txt arrived, so its source is deleted; big.bin did not arrive, so its source is kept at
    // full size.
    EXPECT_FALSE(box.exists("c/T/a.txt"));
    EXPECT_EQ(box.read_file("c/T/big.bin").size(), size_t(2 << 20));
}

// A file that cannot go (a directory of its name in the target, a file of its name on the
// same drive) is named, stays where it is after a key, is not counted and is met once.
TEST(Move, AFileThatFailsInsideATreeStaysAndTheWalkGoesOn) {
    struct Case {
        bool across;
        const char* message;
        // The x position at which the failing file's name is read after each message.
        int name_x;
    } cases[] = {
        {true, "Can't write destination file: ", 264},
        {false, "Can't move file: ", 160},
    };
    for (const Case& c : cases) {
        e2e::Sandbox box;
        drives(box);
        box.write_file("c/T/a.txt", "a");
        box.write_file("c/T/b.txt", "b");
        box.write_file("c/T/c.txt", "c");
        std::string script;
        if (c.across) {
            // A directory named b.txt blocks the copy of the file b.txt across drives.
            box.make_dir("d/T/b.txt");
            script = RIGHT_TO_D + click_row(0);
        } else {
            box.write_file("c/DST/T/b.txt", "in the way");
            box.cwd = box.root() + "/c/DST";
            script = "wait 3\n" + ROOT + click_row(1);
        }
        std::string to = c.across ? "d" : "c/DST";
        auto r = box.run(script + click_on(place::MOVE, 100) + status_and_name(c.name_x) +
                         "key x\nwait 100\n" + STATUS);
        auto reads = r.reads();
        // Three reads: the error message, the failing name, and the final status after key x.
        ASSERT_EQ(reads.size(), 3u) << r.output;
        EXPECT_TRUE(starts(reads[0], c.message)) << reads[0];
        EXPECT_TRUE(starts(reads[1], "B.TXT ")) << reads[1];
        // b.txt is not counted, so only a.txt and c.txt are: 2 files of 1 byte each.
        EXPECT_EQ(reads[2], line70("Status: Moved 0 dirs and 2 files = 2 bytes."));
        EXPECT_EQ(box.read_file("c/T/b.txt"), "b");
        EXPECT_EQ(box.read_file(to + "/T/a.txt"), "a");
        EXPECT_EQ(box.read_file(to + "/T/c.txt"), "c");
        EXPECT_FALSE(box.exists("c/T/a.txt"));
    }
}

TEST(Move, EscapeDuringALargeCopyKeepsTheSource) {
    e2e::Sandbox box;
    drives(box);
    box.write_file("c/big.bin", std::string(8 << 20, 'b'));
    // Esc is sent while the 8 MiB copy is still running.
    auto r = box.run(RIGHT_TO_D + click_row(0) + click_on(place::MOVE, 0) + "key Esc\nwait 100\n" +
                     STATUS);
    EXPECT_EQ(r.read_at(23, 3), line70("Aborted by user."));
    EXPECT_EQ(box.read_file("c/big.bin").size(), size_t(8 << 20));
    // An aborted copy leaves no partial file on D: and keeps the whole source.
    EXPECT_FALSE(box.exists("d/big.bin"));
}

TEST(Move, ALinkToADirectoryMovesAsALinkAndWhatItLeadsToStays) {
    e2e::Sandbox box;
    keep_messages(box);
    box.write_file("OUTSIDE/x.txt", "outside");
    box.write_file("c/T/f.txt", "f");
    // LINK leads out of the drive to OUTSIDE, which the move must not walk into or delete.
    fs::create_directory_symlink(box.root() + "/OUTSIDE", box.root() + "/c/T/LINK");
    box.cwd = box.make_dir("c/DST");
    auto r = box.run("wait 3\n" + ROOT + click_row(1) + MOVE + STATUS);
    // T is the only dir, and f.txt and LINK are the 2 files; the link adds no bytes, so the total
    // is f.txt's 1 byte.
    EXPECT_EQ(r.read_at(23, 3), line70("Status: Moved 1 dirs and 2 files = 1 bytes."));
    EXPECT_TRUE(fs::is_symlink(box.root() + "/c/DST/T/LINK"));
    EXPECT_EQ(box.read_file("OUTSIDE/x.txt"), "outside");
    EXPECT_FALSE(box.exists("c/T"));
}

// C:\MNT is another host file system on the same drive: the rename cannot reach it, so the files
// are copied and their sources deleted, and a file that does not fit keeps its source.
TEST(Move, OnOneDriveAcrossHostFileSystemsByCopyingAndDeleting) {
    e2e::Sandbox box;
    SmallDisk disk(box, "1m", "c/MNT");
    if (!disk.mounted) GTEST_SKIP() << "needs root to mount a small tmpfs inside the drive";
    keep_messages(box);
    box.write_file("c/SRC/g.txt", "gg");
    box.write_file("c/SRC/Sub/f.txt", "f1");
    box.write_file("c/ro.txt", "ro");
    chmod((box.root() + "/c/ro.txt").c_str(), 0444);
    // A relative link whose text must arrive unchanged, as the check on read_symlink shows.
    fs::create_symlink("SRC", box.root() + "/c/ZLINK");
    box.cwd = box.root() + "/c/MNT";
    // Rows at C:\: MNT, SRC, ZLINK and ro.txt in some order after MNT.
    auto r =
        box.run("wait 3\n" + ROOT + click_row(1) + click_row(2) + click_row(3) + MOVE + STATUS);
    // Worked count: SRC and Sub are the 2 dirs; g.txt, f.txt, ro.txt and ZLINK are the 4 files of
    // 2+2+2 = 6 bytes, the link adding none.
    EXPECT_EQ(r.read_at(23, 3), line70("Status: Moved 2 dirs and 4 files = 6 bytes."));
    EXPECT_EQ(box.read_file("c/MNT/SRC/g.txt"), "gg");
    EXPECT_EQ(box.read_file("c/MNT/SRC/Sub/f.txt"), "f1");
    EXPECT_EQ(box.read_file("c/MNT/ro.txt"), "ro");
    EXPECT_TRUE(read_only(box, "c/MNT/ro.txt"));
    EXPECT_EQ(fs::read_symlink(box.root() + "/c/MNT/ZLINK"), "SRC");
    for (const char* gone : {"c/SRC", "c/ro.txt", "c/ZLINK"}) EXPECT_FALSE(box.exists(gone));

    // The drive's free space is its root's: the full file system shows as a write error.
    box.write_file("c/big.bin", std::string(2 << 20, 'b'));
    // After the first move only MNT and big.bin are left at C:\, so row 1 is big.bin.
    r = box.run("wait 3\n" + ROOT + click_row(1) + MOVE + status_and_name(128));
    EXPECT_TRUE(starts(r.read_at(23, 3), "Write error: ")) << r.read_at(23, 3);
    EXPECT_TRUE(starts(r.read_at(128, 3), "big.bin ")) << r.read_at(128, 3);
    EXPECT_EQ(box.read_file("c/big.bin").size(), size_t(2 << 20));
}

}  // namespace
