// DRIVE INFO: the report read in the viewer on a small disk of known size, the label line, and
// a drive C too full for the swap file.
#include <gtest/gtest.h>
#include <sys/xattr.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/file_command_kit.h"
#include "e2e/transfer_kit.h"

namespace {

using namespace e2e;

// Opens DRIVE INFO. The report shows in the viewer, which EXIT_VIEWER closes after the reads.
const std::string DRIVE_INFO = click_on(place::DRIVE_INFO, 10);
const std::string EXIT_VIEWER = click_on(place::VIEW_EXIT, 4);

// Builds script lines that move the pointer aside, wait, then read n viewer rows of 79 characters
// at x 5, one every 12 from y 23.
std::string page_rows(int n) {
    std::string script = "move 630 470\nwait 2\n";
    for (int i = 0; i < n; ++i) script += "read 5 " + std::to_string(23 + 12 * i) + " 79\n";
    return script;
}
// Reads back the rows page_rows asked for and trims trailing blanks. An all-blank row trims to "",
// since find_last_not_of gives npos and npos + 1 wraps to 0.
std::vector<std::string> page(const Result& r, int n) {
    std::vector<std::string> rows;
    for (int i = 0; i < n; ++i) {
        std::string row = r.read_at(5, 23 + 12 * i);
        row.erase(row.find_last_not_of(' ') + 1);
        rows.push_back(row);
    }
    return rows;
}

// A tmpfs of 100 pages, 75 of them taken: 75.00 percent full, and no label.
TEST(DriveInfo, ReportOfASmallDisk) {
    Sandbox box;
    use_settings(box, "");
    transfer::SmallDisk disk(box, "400k");
    if (!disk.mounted) GTEST_SKIP() << "mounting a tmpfs needs root";
    // A 400k tmpfs is 409600 bytes, or 100 clusters of 4096. Writing 75 * 4096 = 307200 bytes
    // leaves 25 clusters (102400 bytes) free, and 307200 / 409600 = 75.00%; 4096 / 512 gives 8
    // sectors per cluster.
    box.write_file("d/data", std::string(75 * 4096, 'd'));
    // Maps D and starts the program in it, so the report is of drive D.
    box.env["HALCYON_DRIVES"] += ";D=" + box.root() + "/d";
    box.cwd = box.root() + "/d";
    // shot saves a picture of the screen to info.png in the sandbox.
    auto r = box.run("wait 3\n" + DRIVE_INFO + page_rows(16) + "shot " + box.root() +
                     "/info.png\n" + EXIT_VIEWER);
    std::vector<std::string> expected = {"Drive D info:",
                                         "",
                                         "Free space        - 102400 bytes",
                                         "Used space        - 307200 bytes",
                                         "Total space       - 409600 bytes",
                                         "Drive is 75.00% full.",
                                         "",
                                         "Bytes / sector    - 512 bytes",
                                         "Cluster size      - 4096 bytes",
                                         "Sectors / cluster - 8",
                                         "Free clusters     - 25",
                                         "Used clusters     - 75",
                                         "Total clusters    - 100",
                                         "",
                                         "Volume name       - <UNLABELED>",
                                         ""};
    EXPECT_EQ(page(r, 16), expected) << r.output;
    // The report leaves no fswap.tmp behind on drive C.
    EXPECT_FALSE(box.exists("c/fswap.tmp"));
}

TEST(DriveInfo, LabelLine) {
    Sandbox box;
    use_settings(box, "");
    const std::string root = box.root() + "/c";
    // The label is the eight bytes WORK.DAT. The test skips where extended attributes cannot be
    // set.
    if (setxattr(root.c_str(), "user.dos.volume_label", "WORK.DAT", 8, 0) != 0)
        GTEST_SKIP() << "no extended attributes here";
    auto r = box.run("wait 3\n" + DRIVE_INFO + page_rows(15) + EXIT_VIEWER);
    // Row 14 of the report shows the label without its dot.
    EXPECT_EQ(page(r, 15)[14], "Volume name       - WORKDAT") << r.output;
    EXPECT_FALSE(box.exists("c/fswap.tmp"));
}

// Drive C with no room: no report, no viewer, the message, and no swap file left.
TEST(DriveInfo, DriveCWithoutRoom) {
    Sandbox box;
    use_settings(box, "");
    // Here drive C itself is a 64k tmpfs.
    transfer::SmallDisk disk(box, "64k", "c");
    if (!disk.mounted) GTEST_SKIP() << "mounting a tmpfs needs root";
    {
        std::ofstream fill(box.root() + "/c/fill", std::ios::binary);
        std::string block(4096, 'f');
        // 64 blocks of 4096 are four times the 64k disk, so the loop ends when the stream reports
        // a failed write. Leaving the block closes the stream and flushes it before the run.
        for (int i = 0; i < 64 && fill.write(block.data(), 4096); ++i) {
        }
    }
    // This empty file is created after the disk is full.
    box.write_file("c/keep.txt", "");
    auto r = box.run("wait 3\n" + DRIVE_INFO + AWAY + READ_STATUS + read_row(0));
    EXPECT_EQ(r.read_at(23, 3), line70("Error: No space to make swapfile C:\\FSWAP.TMP"))
        << r.output;
    EXPECT_EQ(r.read_at(4, 52).substr(0, 4), "fill");  // the main screen, not the viewer
    EXPECT_FALSE(box.exists("c/fswap.tmp"));
}

}  // namespace
