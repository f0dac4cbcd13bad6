// DIR SIZE: sums in the size column, the count line, the usage message, sizes past 4 GB and
// links that are not counted through.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "e2e/file_command_kit.h"

namespace {

using namespace e2e;

// Clicks DIR SIZE; the walk fills the size column of each selected directory.
const std::string DIR_SIZE = click_on(place::DIR_SIZE, 100);

// DATA holds 1000 + 500 = 1500 bytes and EMPTY 0. OTHER is not selected and keeps <DIR>, and the
// file f shows its own 2 bytes. Only a and b are scanned, hence 2 files.
TEST(DirSize, SumsTreesIntoTheSizeColumn) {
    Sandbox box;
    use_settings(box, "");
    box.write_file("c/DATA/a", std::string(1000, 'a'));
    box.write_file("c/DATA/SUB/b", std::string(500, 'b'));
    box.make_dir("c/EMPTY");
    box.write_file("c/OTHER/c", "ccc");
    box.write_file("c/f", "ff");
    // Rows: DATA, EMPTY, OTHER, f. OTHER stays unselected; the file f is passed over.
    auto r = box.run("wait 3\n" + click_row(0) + click_row(1) + click_row(3) + DIR_SIZE + AWAY +
                     READ_STATUS + read_size(0) + read_size(1) + read_size(2) + read_size(3) +
                     "read 207 357 5\nread 207 370 5\n");
    EXPECT_EQ(r.read_at(23, 3), line70("Status: Scanned 2 files.")) << r.output;
    // The size column is read at x 220, one row every 12 from y 52: DATA, EMPTY, OTHER, f.
    EXPECT_EQ(r.read_at(220, 52), "     1500");
    EXPECT_EQ(r.read_at(220, 64), "        0");
    EXPECT_EQ(r.read_at(220, 76), "    <DIR>");
    EXPECT_EQ(r.read_at(220, 88), "        2");
    // The selected-bytes counter takes the sums in: 1500 + 0 + 2.
    EXPECT_EQ(r.read_at(207, 357), "1/2  ");
    EXPECT_EQ(r.read_at(207, 370), "1502 ");
}

// With only the file f selected, the command gives its usage and walks nothing, so DIR keeps
// <DIR>.
TEST(DirSize, OnlyFilesSelectedGivesTheUsage) {
    Sandbox box;
    use_settings(box, "");
    box.make_dir("c/DIR");
    box.write_file("c/f", "ff");
    auto r = box.run("wait 3\n" + click_row(1) + DIR_SIZE + AWAY + READ_STATUS + read_size(0));
    EXPECT_EQ(r.read_at(23, 3), line70("Dir Size usage: Select at least one directory."))
        << r.output;
    EXPECT_EQ(r.read_at(220, 52), "    <DIR>");
}

TEST(DirSize, SumsPastFourGigabytesInKilobytes) {
    Sandbox box;
    use_settings(box, "");
    box.write_file("c/BIG/sparse", "");
    // Past 4 GB the column shows kilobytes: 5000000000 + 1024 = 5000001024 bytes, / 1024 =
    // 4882813.5, shown as 4882813K.
    std::filesystem::resize_file(box.root() + "/c/BIG/sparse", 5000000000ULL);  // no blocks
    box.write_file("c/BIG/small", std::string(1024, 's'));
    auto r = box.run("wait 3\n" + click_row(0) + DIR_SIZE + AWAY + READ_STATUS + read_size(0));
    EXPECT_EQ(r.read_at(23, 3), line70("Status: Scanned 2 files.")) << r.output;
    EXPECT_EQ(r.read_at(220, 52), " 4882813K");  // (5000000000 + 1024) / 1024
}

// Rows are OUT and TREE, and only TREE is selected. Its links DLINK and flink are not followed, so
// only a is scanned: 1 file, 100 bytes, not 100 + 4000.
TEST(DirSize, LinksAreNotCountedThrough) {
    Sandbox box;
    use_settings(box, "");
    box.write_file("c/OUT/big", std::string(4000, 'o'));
    box.write_file("c/TREE/a", std::string(100, 'a'));
    std::string c = box.root() + "/c/";
    ASSERT_EQ(symlink("../OUT", (c + "TREE/DLINK").c_str()), 0);
    ASSERT_EQ(symlink("../OUT/big", (c + "TREE/flink").c_str()), 0);
    auto r = box.run("wait 3\n" + click_row(1) + DIR_SIZE + AWAY + READ_STATUS + read_size(1));
    EXPECT_EQ(r.read_at(23, 3), line70("Status: Scanned 1 files.")) << r.output;
    EXPECT_EQ(r.read_at(220, 64), "      100");
}

// The right button held during the walk stops it; the directory being walked keeps <DIR>.
TEST(DirSize, RightButtonAborts) {
    Sandbox box;
    use_settings(box, "");
    box.write_file("c/A/a", "aaa");
    box.write_file("c/B/b", "bbb");
    auto r = box.run("wait 3\n" + click_row(0) + click_row(1) + move_to(place::DIR_SIZE) +
                     "down left\nwait 1\ndown right\nwait 3\nup\nwait 30\n" + AWAY + READ_STATUS +
                     read_size(0) + read_size(1));
    // The abort comes before any file is counted, so neither directory gets a sum.
    EXPECT_EQ(r.read_at(23, 3), line70("Status: Scanned 0 files.")) << r.output;
    EXPECT_EQ(r.read_at(220, 52), "    <DIR>");
    EXPECT_EQ(r.read_at(220, 64), "    <DIR>");
}

}  // namespace
