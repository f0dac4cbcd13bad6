// The panels as a person sees them: rows, counters, clicks, drags, double clicks, paging,
// CHANGE DRIVE, the long-name line and the entry limit.
#include <gtest/gtest.h>
#include <sys/xattr.h>

#include <algorithm>
#include <string>

#include "e2e/e2e_kit.h"

namespace {

using namespace e2e;

std::string row(const std::string& name, const std::string& date, const std::string& attrs,
                const std::string& size) {
    auto pad = [](std::string s, size_t n, bool right) {
        return right ? std::string(n - s.size(), ' ') + s : s + std::string(n - s.size(), ' ');
    };
    return pad(name, 13, false) + pad(date, 8, true) + " " + attrs + pad(size, 9, true);
}

void small_tree(e2e::Sandbox& box) {
    box.make_dir("c/TOOLS");
    box.write_file("c/README.TXT", "hello");
    box.write_file("c/b.c", "");
    box.set_date("c/README.TXT", 2000, 1, 1);
    box.set_date("c/b.c", 1996, 3, 5);
    box.set_date("c/TOOLS", 1999, 12, 25);
}

TEST(Panels, RowsCountersAndPathLine) {
    e2e::Sandbox box;
    small_tree(box);
    auto r = box.run(std::string("wait 3\n") + AWAY + read_row(0) + read_row(1) + read_row(2) +
                     read_row(3) + "read 9 21 2\nread 53 357 4\nread 53 370 4\nread 207 357 4\n");
    EXPECT_EQ(r.read_at(4, 52), row("TOOLS", "25/12/99", "----D", "<DIR>"));
    EXPECT_EQ(r.read_at(4, 64), row("b.c", "5/3/96", "---A-", "0"));
    EXPECT_EQ(r.read_at(4, 76), row("readme.txt", "1/1/00", "---A-", "5"));
    EXPECT_EQ(r.read_at(4, 88), std::string(36, ' '));
    EXPECT_EQ(r.read_at(9, 21), "C:");
    EXPECT_EQ(r.read_at(53, 357), "2/1 ");
    EXPECT_EQ(r.read_at(53, 370), "5   ");
    EXPECT_EQ(r.read_at(207, 357), "0/0 ");
}

TEST(Panels, ClickSelectsAndClickAgainClears) {
    e2e::Sandbox box;
    small_tree(box);
    auto r = box.run("wait 3\n" + click_row(2, 1, 20) + AWAY + "read 207 357 4\nread 207 370 4\n" +
                     click_row(2, 1, 20) + AWAY + "read 207 357 4\n");
    auto reads = r.reads();
    ASSERT_EQ(reads.size(), 3u) << r.output;
    EXPECT_EQ(reads[0], "1/0 ");
    EXPECT_EQ(reads[1], "5   ");
    EXPECT_EQ(reads[2], "0/0 ");
}

TEST(Panels, DragSelectsASpanAndTheAnchorOnlyMovesDown) {
    e2e::Sandbox box;
    for (int i = 0; i < 10; ++i) box.write_file("c/f" + std::to_string(i), std::string(i, 'x'));
    // Press on row 3, drag to row 7, back up to row 5: rows 3 to 7 stay selected.
    auto r = box.run(
        "wait 3\nmove 100 93\ndown left\nwait 2\nmove 100 141\nwait 2\nmove 100 117\n"
        "wait 2\nup\nwait 3\n" +
        std::string(AWAY) + "read 207 357 4\nread 207 370 4\n");
    EXPECT_EQ(r.read_at(207, 357), "5/0 ");
    EXPECT_EQ(r.read_at(207, 370), "25  ");
}

TEST(Panels, DoubleClickEntersADirectoryAndDotDotComesBack) {
    e2e::Sandbox box;
    small_tree(box);
    box.write_file("c/TOOLS/x.txt", "12");
    auto r = box.run("wait 3\n" + click_row(0, 1, 5, "dclick") + AWAY +
                     "read 9 21 8\nread 4 52 36\nread 4 64 2\nread 4 76 36\n" +
                     click_row(1, 1, 5, "dclick") + AWAY + "read 9 21 8\nread 207 357 4\n");
    auto reads = r.reads();
    ASSERT_EQ(reads.size(), 6u) << r.output;
    EXPECT_EQ(reads[0], "C:TOOLS ");
    EXPECT_EQ(reads[1].substr(0, 2), ". ");
    EXPECT_EQ(reads[1].substr(27), "    <CUR>");
    EXPECT_EQ(reads[2], "..");
    EXPECT_EQ(reads[3].substr(0, 13), "x.txt        ");
    EXPECT_EQ(reads[3].substr(22), "---A-        2");
    EXPECT_EQ(reads[4], "C:      ");
    // Back in the root a fresh read shows nothing selected.
    EXPECT_EQ(reads[5], "0/0 ");
}

TEST(Panels, PagingAndThumbDragOnALongDirectory) {
    e2e::Sandbox box;
    for (int i = 0; i < 60; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "f%02d", i);
        box.write_file(std::string("c/") + name, "");
    }
    // 60 entries: a thumb of 122 pixels. A click below it pages once; dragging it down to the
    // end of the track shows the last page.
    auto r = box.run("wait 3\nclick 299 250\nwait 3\n" + std::string(AWAY) +
                     "read 4 52 3\n"
                     "move 299 200\ndown left\nwait 2\nmove 299 340\nwait 3\nup\nwait 3\n" +
                     AWAY + "read 4 52 3\nclick 299 60\nwait 3\n" + AWAY + "read 4 52 3\n" +
                     click_on(place::LEFT_BOTTOM_ARROW) + AWAY + "read 4 52 3\n" +
                     click_on(place::LEFT_TOP_ARROW) + AWAY + "read 4 52 3\n");
    auto reads = r.reads();
    ASSERT_EQ(reads.size(), 5u) << r.output;
    EXPECT_EQ(reads[0], "f25");
    EXPECT_EQ(reads[1], "f35");
    EXPECT_EQ(reads[2], "f10");  // a page up from the last page
    EXPECT_EQ(reads[3], "f35");  // the bottom arrow: the last page
    EXPECT_EQ(reads[4], "f00");  // the top arrow: the first page
}

// From 764 entries on the formula alone would stop the thumb short of the last page.
TEST(Panels, ThumbDraggedToTheBottomShowsTheLastPageOfALongList) {
    e2e::Sandbox box;
    for (int i = 0; i < 800; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "f%03d", i);
        box.write_file(std::string("c/") + name, "");
    }
    auto r = box.run("wait 3\nmove 299 52\ndown left\nwait 2\nmove 299 479\nwait 3\nup\nwait 3\n" +
                     std::string(AWAY) + "read 4 52 4\nread 4 340 4\n");
    EXPECT_EQ(r.read_at(4, 52), "f775");
    EXPECT_EQ(r.read_at(4, 340), "f799");
}

TEST(Panels, ChangeDriveByKeyAndByArrowsAndTheErrorBox) {
    e2e::Sandbox box;
    small_tree(box);
    box.make_dir("d");
    box.write_file("d/ONLY.TXT", "1");
    box.env["HALCYON_DRIVES"] = "C=" + box.root() + "/c;D=" + box.root() + "/d";
    std::string shot = box.root() + "/nodisk.png";
    auto r = box.run("wait 3\n" + click_on(place::CHANGE_DRIVE) +
                     "read 285 229 14\nkey A\nwait 5\nshot " + shot + "\n" +
                     click_on(place::DRIVE_ERROR_OK) + "read 285 229 14\n" +
                     click_on(place::DRIVE_DOWN) + "read 285 229 14\nkey d\nwait 5\n" + AWAY +
                     "read 9 21 2\nread 4 52 8\n");
    auto reads = r.reads();
    ASSERT_EQ(reads.size(), 5u) << r.output;
    EXPECT_EQ(reads[0], "C: <UNLABELED>");
    EXPECT_EQ(reads[1], "C: <UNLABELED>");  // back in the dialog after "No disk in drive!"
    EXPECT_EQ(reads[2], "B: <NOT READY>");  // the lower arrow goes one drive down
    EXPECT_EQ(reads[3], "D:");
    EXPECT_EQ(reads[4], "only.txt");
    EXPECT_TRUE(box.exists("nodisk.png"));
}

// A UTF-8 label is cut by whole characters to its 8.3 form and drawn in the font's code page.
TEST(Panels, ChangeDriveDrawsAUtf8Label) {
    e2e::Sandbox box;
    const std::string label = "ÉtéDonnées";  // 13 bytes
    if (setxattr((box.root() + "/c").c_str(), "user.dos.volume_label", label.data(), label.size(),
                 0) != 0)
        GTEST_SKIP() << "no user extended attributes here";
    auto r =
        box.run("wait 3\n" + click_on(place::CHANGE_DRIVE) + "read 285 229 14\nkey Esc\nwait 3\n");
    EXPECT_EQ(r.read_at(285, 229), "C: ÉtéDonné   ") << r.output;
}

// The error box reads only the mouse; keys typed at it stay queued when the script ends.
TEST(Panels, ScriptEndingInTheNoDiskBoxEndsTheRun) {
    e2e::Sandbox box;
    auto r = box.run("wait 3\n" + click_on(place::CHANGE_DRIVE) + "key A\nwait 5\ntype " +
                         std::string(40, 'x') + "\n",
                     20);
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST(Panels, CancelledChangeDriveKeepsThePanel) {
    e2e::Sandbox box;
    small_tree(box);
    auto r = box.run("wait 3\n" + click_on(place::CENTRE_CHANGE_DRIVE) +
                     click_on(place::DRIVE_CANCEL) + AWAY + "read 9 21 2\nread 4 52 5\n");
    EXPECT_EQ(r.read_at(9, 21), "C:");
    EXPECT_EQ(r.read_at(4, 52), "TOOLS");
}

TEST(Panels, RightButtonShowsTheLongName) {
    e2e::Sandbox box;
    box.write_file("c/Long File Name.text", "x");
    auto r = box.run("wait 3\n" + click_row(0, 1, 2, "rclick") + "read 23 3 32\n");
    EXPECT_EQ(r.read_at(23, 3), "File name: Long File Name.text  ");
}

// Long names are drawn character by character in the font's code page; the cut counts
// characters, so "..." never follows half a letter.
TEST(Panels, RightButtonDrawsLongNamesByCharacter) {
    auto times = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    const std::string e = "\xC3\xA9";  // é
    struct Case {
        std::string name, shown;
    } cases[] = {
        {e + "t" + e + ".txt", e + "t" + e + ".txt"},
        {times(e, 60), times(e, 60)},  // 60 characters (120 bytes) fit
        {times(e, 61), times(e, 55) + "..."},
        {"z" + times(e, 54) + "abcdef", "z" + times(e, 54) + "..."},
    };
    for (const auto& c : cases) {
        e2e::Sandbox box;
        box.write_file("c/" + c.name, "x");
        auto r = box.run("wait 3\n" + click_row(0, 1, 2, "rclick") + "read 23 3 71\n");
        std::string expected = "File name: " + c.shown;
        // One cell a character: every byte but the continuation bytes.
        size_t cells = std::count_if(expected.begin(), expected.end(),
                                     [](char b) { return (b & 0xC0) != 0x80; });
        EXPECT_EQ(r.read_at(23, 3), expected + std::string(71 - cells, ' ')) << r.output;
    }
}

TEST(Panels, EntryLimitKeepsTheFirstEntriesAndSaysSo) {
    e2e::Sandbox box;
    for (int i = 0; i < 12; ++i) box.write_file("c/n" + std::to_string(i + 10), "");
    box.use_copied_exe();
    box.write_config("max_DIR_size=10;\nstatus_delay=500;\n");
    // The welcome line covers the message at start-up; REFRESH shows it.
    auto r = box.run("key x\nwait 3\n" + click_on(place::LEFT_REFRESH) + AWAY +
                     "read 23 3 37\nread 53 357 4\nread 4 160 3\nread 4 172 36\n");
    EXPECT_EQ(r.read_at(23, 3), "MAX_DIR_SIZE reached!!! Edit options!");
    EXPECT_EQ(r.read_at(53, 357), "10/0");
    EXPECT_EQ(r.read_at(4, 160), "n19");
    EXPECT_EQ(r.read_at(4, 172), std::string(36, ' '));
}

TEST(Panels, ClickOnTheEmptyListActivatesItWithoutSelecting) {
    e2e::Sandbox box;
    box.make_dir("e");
    box.make_dir("c/SUB");
    box.env["HALCYON_DRIVES"] = "C=" + box.root() + "/c;E=" + box.root() + "/e";
    // The left panel goes to the empty drive E:, then the right panel is activated and a click
    // on the empty left list only makes it active again.
    auto r = box.run("wait 3\n" + click_on(place::CHANGE_DRIVE) + "key e\nwait 5\n" +
                     click_on(place::RIGHT_PATH) + click_row(0) + AWAY +
                     "read 207 357 4\nread 542 357 4\n");
    EXPECT_EQ(r.read_at(207, 357), "0/0 ");
    EXPECT_EQ(r.read_at(542, 357), "0/0 ");
}

// A click into the other panel while the active one is empty only makes that panel active,
// with either button: the first click selects nothing and shows no long name, the second does.
TEST(Panels, ClickBesideAnEmptyActivePanelOnlyActivates) {
    struct Case {
        const char* click;
        const char* read;
        std::string first, second;
    } cases[] = {
        {"click", "read 542 357 4\n", "0/0 ", "1/0 "},
        {"rclick", "read 23 3 25\n", std::string(25, ' '), "File name: Long File Name"},
    };
    for (const Case& c : cases) {
        e2e::Sandbox box;
        box.make_dir("e");
        box.write_file("c/Long File Name.text", "x");
        box.env["HALCYON_DRIVES"] = "C=" + box.root() + "/c;E=" + box.root() + "/e";
        // The left panel goes to the empty drive E: and stays active.
        std::string on_row = click_row(0, 2, 3, c.click) + AWAY;
        auto r = box.run("wait 3\n" + click_on(place::CHANGE_DRIVE) + "key e\nwait 5\n" + AWAY +
                         on_row + c.read + on_row + c.read);
        auto reads = r.reads();
        ASSERT_EQ(reads.size(), 2u) << c.click << r.output;
        EXPECT_EQ(reads[0], c.first) << c.click;
        EXPECT_EQ(reads[1], c.second) << c.click;
    }
}

}  // namespace
