// ROOT, REFRESH, CLONE and SWAP, read back from both panels' path lines, rows and counters.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "e2e/e2e_kit.h"

namespace {

using namespace e2e;

const std::string ROOT = click_on(place::ROOT), CLONE_RIGHT = click_on(place::CLONE_RIGHT),
                  CLONE_LEFT = click_on(place::CLONE_LEFT), SWAP = click_on(place::SWAP),
                  ALL = click_on(place::ALL);
const std::string LEFT_PATH = click_on(place::LEFT_PATH), RIGHT_PATH = click_on(place::RIGHT_PATH);

// Path line, first row and selection counters of both panels.
std::string read_both() {
    return AWAY + "read 9 21 8\nread 4 52 8\nread 207 357 4\nread 207 370 4\n" +
           "read 343 21 8\nread 339 52 8\nread 542 357 4\nread 542 370 4\n";
}
struct Panels {
    std::string left_path, left_row, left_counts, left_bytes;
    std::string right_path, right_row, right_counts, right_bytes;
};
// The i-th read_both() of a run.
Panels panels_at(const e2e::Result& r, size_t i) {
    auto reads = r.reads();
    if (reads.size() < 8 * (i + 1)) return {};
    auto at = [&](size_t k) { return reads[8 * i + k]; };
    return {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)};
}

std::string right_dclick(int r) {
    return click_row(r, 2, 5, "dclick");
}

// C:\ holds TOOLS and files f00..f39 (f05 is 5 bytes, the others empty); TOOLS holds tool.exe.
void tree(e2e::Sandbox& box) {
    box.make_dir("c/TOOLS");
    box.write_file("c/TOOLS/tool.exe", "123");
    for (int i = 0; i < 40; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "f%02d", i);
        box.write_file(std::string("c/") + name, i == 5 ? "12345" : "");
    }
}

TEST(Navigation, RootShowsTheDriveRootAndReadsItAgain) {
    e2e::Sandbox box;
    box.make_dir("c/DOS/UTIL");
    box.write_file("c/DOS/UTIL/u.com", "u");
    box.write_file("c/a.txt", "aa");
    box.cwd = box.root() + "/c/DOS/UTIL";
    // ROOT from C:\DOS\UTIL, then a selection at the root that a second ROOT clears.
    auto r = box.run("wait 3\n" + ROOT + read_both() + click_row(1) + ROOT + read_both());
    Panels first = panels_at(r, 0), second = panels_at(r, 1);
    EXPECT_EQ(first.left_path, "C:      ") << r.output;
    EXPECT_EQ(first.left_row, "DOS     ");
    EXPECT_EQ(first.left_counts, "0/0 ");
    EXPECT_EQ(first.right_path, "C:UTIL  ");  // only the active panel moves
    EXPECT_EQ(second.left_path, "C:      ");
    EXPECT_EQ(second.left_counts, "0/0 ");
}

TEST(Navigation, RefreshOfTheInactivePanelMakesItActive) {
    e2e::Sandbox box;
    tree(box);
    // A selection on the left, then the right REFRESH: ALL now acts on the right panel, and the
    // left REFRESH clears the left panel's selection.
    auto r = box.run("wait 3\n" + click_row(3) + click_on(place::RIGHT_REFRESH) + ALL +
                     read_both() + click_on(place::LEFT_REFRESH) + read_both());
    Panels after_right = panels_at(r, 0), after_left = panels_at(r, 1);
    EXPECT_EQ(after_right.left_counts, "1/0 ") << r.output;
    EXPECT_EQ(after_right.right_counts, "40/1");
    EXPECT_EQ(after_right.right_bytes, "5   ");
    EXPECT_EQ(after_left.left_counts, "0/0 ");
    EXPECT_EQ(after_left.right_counts, "40/1");
}

TEST(Navigation, CloneCopiesPathEntriesAndSelection) {
    e2e::Sandbox box;
    tree(box);
    // The right panel goes into TOOLS; back on the left f00, f05 and f06 are selected, and CLONE
    // to the right shows them selected on the right. One more selected there (f08) and CLONE to
    // the left brings all four back.
    auto r = box.run("wait 3\n" + RIGHT_PATH + right_dclick(0) + read_both() + LEFT_PATH +
                     click_row(1) + click_row(6) + click_row(7) + CLONE_RIGHT + read_both() +
                     RIGHT_PATH + click_row(9, 2) + CLONE_LEFT + read_both());
    Panels before = panels_at(r, 0), cloned = panels_at(r, 1), back = panels_at(r, 2);
    EXPECT_EQ(before.right_path, "C:TOOLS ") << r.output;
    EXPECT_EQ(cloned.right_path, "C:      ");
    EXPECT_EQ(cloned.right_row, "TOOLS   ");
    EXPECT_EQ(cloned.right_counts, "3/0 ");
    EXPECT_EQ(cloned.right_bytes, "5   ");
    EXPECT_EQ(cloned.left_counts, "3/0 ");
    EXPECT_EQ(back.left_path, "C:      ");
    EXPECT_EQ(back.left_counts, "4/0 ");
    EXPECT_EQ(back.left_bytes, "5   ");
}

TEST(Navigation, SwapTwiceRestoresBothPanels) {
    e2e::Sandbox box;
    tree(box);
    // Left: a page down, then its first two rows selected. Right: inside TOOLS with tool.exe
    // selected.
    std::string setup = "wait 3\n" + RIGHT_PATH + right_dclick(0) + click_row(2, 2) + LEFT_PATH +
                        "click 299 300\nwait 3\n" + click_row(0) + click_row(1);
    auto r = box.run(setup + read_both() + SWAP + read_both() + SWAP + read_both());
    Panels start = panels_at(r, 0), swapped = panels_at(r, 1), back = panels_at(r, 2);
    ASSERT_EQ(start.left_row.substr(0, 3), "f15") << r.output;
    EXPECT_EQ(start.left_counts, "2/0 ");
    EXPECT_EQ(start.right_path, "C:TOOLS ");
    EXPECT_EQ(start.right_counts, "1/0 ");
    EXPECT_EQ(swapped.left_path, start.right_path);
    EXPECT_EQ(swapped.left_row, start.right_row);
    EXPECT_EQ(swapped.left_counts, start.right_counts);
    EXPECT_EQ(swapped.left_bytes, start.right_bytes);
    EXPECT_EQ(swapped.right_path, start.left_path);
    EXPECT_EQ(swapped.right_row, start.left_row);  // the scroll position travels too
    EXPECT_EQ(swapped.right_counts, start.left_counts);
    EXPECT_EQ(swapped.right_bytes, start.left_bytes);
    EXPECT_EQ(back.left_path, start.left_path);
    EXPECT_EQ(back.left_row, start.left_row);
    EXPECT_EQ(back.left_counts, start.left_counts);
    EXPECT_EQ(back.right_path, start.right_path);
    EXPECT_EQ(back.right_row, start.right_row);
    EXPECT_EQ(back.right_counts, start.right_counts);
}

// With the right panel active, SWAP twice gives back the very same screen (the SWAP button
// included), and after one SWAP ALL still acts on the right panel.
TEST(Navigation, SwapKeepsTheRightPanelActive) {
    e2e::Sandbox box;
    tree(box);
    std::string before = box.root() + "/before.png", after = box.root() + "/after.png";
    auto r = box.run("wait 3\n" + RIGHT_PATH + right_dclick(0) + AWAY + "shot " + before + "\n" +
                     SWAP + SWAP + AWAY + "shot " + after + "\n" + SWAP + ALL + read_both());
    ASSERT_TRUE(box.exists("after.png")) << r.output;
    EXPECT_EQ(box.read_file("before.png"), box.read_file("after.png"));
    Panels swapped = panels_at(r, 0);
    EXPECT_EQ(swapped.left_path, "C:TOOLS ");
    EXPECT_EQ(swapped.left_counts, "0/0 ");
    EXPECT_EQ(swapped.right_path, "C:      ");
    EXPECT_EQ(swapped.right_counts, "40/1");
}

}  // namespace
