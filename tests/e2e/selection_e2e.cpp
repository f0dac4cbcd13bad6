// ALL, NONE, INV. and PAT. on the left panel, read back through its selection counters.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_kit.h"

namespace {

using e2e::AWAY;
using e2e::click_on;
using e2e::click_row;
namespace place = e2e::place;

const std::string ALL = click_on(place::ALL), NONE = click_on(place::NONE_SELECTED),
                  INVERT = click_on(place::INVERT);
const std::string COUNTERS = AWAY + "read 207 357 4\nread 207 370 4\n";

// The dialog takes one key a frame.
std::string typed(const std::string& text) {
    return "type " + text + "\nwait " + std::to_string(text.size() + 2) + "\n";
}
std::string pattern(const std::string& text) {
    return click_on(place::PATTERN) + typed(text) + "key Enter\nwait 3\n";
}

// Rows: NOTES.TXT, TOOLS, b.c, cat, readme.txt, test.
void tree(e2e::Sandbox& box) {
    box.make_dir("c/NOTES.TXT");
    box.make_dir("c/TOOLS");
    box.write_file("c/b.c", "");
    box.write_file("c/cat", "meow");
    box.write_file("c/README.TXT", "hello");
    box.write_file("c/test", "tt");
}

TEST(Selection, AllNoneAndInvert) {
    e2e::Sandbox box;
    tree(box);
    // readme.txt (row 4) selected by a click, then inverted twice, then ALL and NONE.
    auto r = box.run("wait 3\n" + click_row(4) + INVERT + COUNTERS + INVERT + COUNTERS + ALL +
                     COUNTERS + NONE + COUNTERS);
    auto reads = r.reads();
    ASSERT_EQ(reads.size(), 8u) << r.output;
    EXPECT_EQ(reads[0], "3/2 ");
    EXPECT_EQ(reads[1], "6   ");
    EXPECT_EQ(reads[2], "1/0 ");  // INV. twice: back where it started
    EXPECT_EQ(reads[3], "5   ");
    EXPECT_EQ(reads[4], "4/2 ");
    EXPECT_EQ(reads[5], "11  ");
    EXPECT_EQ(reads[6], "0/0 ");
    EXPECT_EQ(reads[7], "0   ");
}

TEST(Selection, PatternsAddMatchingEntries) {
    e2e::Sandbox box;
    tree(box);
    struct Case {
        const char* text;
        const char* counts;
        const char* bytes;
    } cases[] = {
        {"*", "4/2 ", "11  "},
        {"*.*", "2/1 ", "5   "},  // b.c, readme.txt, NOTES.TXT
        // Typed in lower case, taken in upper; NOTES.TXT's extension is compared exactly.
        {"*.txt", "1/0 ", "5   "},
        {"*.T*", "1/1 ", "5   "},
        {"*T", "1/0 ", "4   "},   // cat, not test
        {"*E*", "2/1 ", "7   "},  // test, readme.txt, NOTES.TXT
        {"TEST", "1/0 ", "2   "},
        {"TOOLS", "0/0 ", "0   "},  // no star: a directory's upper-case name never matches
        {"A*B*", "0/0 ", "0   "},
    };
    std::string script = "wait 3\n";
    for (const auto& c : cases) script += pattern(c.text) + COUNTERS + NONE;
    auto r = box.run(script);
    auto reads = r.reads();
    ASSERT_EQ(reads.size(), 2 * std::size(cases)) << r.output;
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(reads[2 * i], cases[i].counts) << cases[i].text;
        EXPECT_EQ(reads[2 * i + 1], cases[i].bytes) << cases[i].text;
    }
}

TEST(Selection, PatternNeverDeselectsAndEscapeChangesNothing) {
    e2e::Sandbox box;
    tree(box);
    // cat (row 3) selected by a click; *.TXT adds readme.txt; an escaped T* adds nothing.
    auto r = box.run("wait 3\n" + click_row(3) + pattern("*.TXT") + COUNTERS +
                     click_on(place::PATTERN) + typed("T*") + "key Esc\nwait 3\n" + COUNTERS);
    auto reads = r.reads();
    ASSERT_EQ(reads.size(), 4u) << r.output;
    EXPECT_EQ(reads[0], "2/0 ");
    EXPECT_EQ(reads[1], "9   ");
    EXPECT_EQ(reads[2], "2/0 ");
    EXPECT_EQ(reads[3], "9   ");
}

TEST(Selection, AllOnDotsOnlyChangesNothing) {
    e2e::Sandbox box;
    box.make_dir("c/EMPTY");
    box.cwd = box.root() + "/c/EMPTY";
    auto r = box.run("wait 3\n" + ALL + COUNTERS + "read 4 52 2\nread 4 64 2\n");
    EXPECT_EQ(r.read_at(207, 357), "0/0 ");
    EXPECT_EQ(r.read_at(4, 52), ". ");
    EXPECT_EQ(r.read_at(4, 64), "..");
}

// An empty active panel ignores ALL: the button does not even look pressed. The same press on
// a panel with entries does change the screen.
TEST(Selection, EmptyPanelIgnoresAll) {
    e2e::Sandbox box;
    tree(box);
    box.make_dir("e");
    box.env["HALCYON_DRIVES"] = "C=" + box.root() + "/c;E=" + box.root() + "/e";
    auto held = [&](const std::string& name) {
        std::string base = box.root() + "/" + name;
        return "move 320 47\nwait 3\nshot " + base + "-before.png\ndown left\nwait 3\nshot " +
               base + "-held.png\nup\nwait 3\n";
    };
    // The left panel goes to the empty drive E:, whose listing fails.
    auto r = box.run("wait 3\n" + held("full") + click_on(place::CHANGE_DRIVE) + "key e\nwait 5\n" +
                     held("empty") + COUNTERS);
    ASSERT_TRUE(box.exists("empty-held.png")) << r.output;
    EXPECT_EQ(box.read_file("empty-before.png"), box.read_file("empty-held.png"));
    EXPECT_NE(box.read_file("full-before.png"), box.read_file("full-held.png"));
    EXPECT_EQ(r.read_at(207, 357), "0/0 ");
}

TEST(Selection, PatternDialogTakesTheTypedTextInUpperCase) {
    e2e::Sandbox box;
    tree(box);
    auto r = box.run("wait 3\n" + click_on(place::PATTERN) + typed("r*.t") +
                     "read 303 169 4\nkey Esc\nwait 3\n");
    EXPECT_EQ(r.read_at(303, 169), "R*.T");
}

}  // namespace
