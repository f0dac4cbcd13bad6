// ATTRIBUTES: the per-item dialog, All, Cancel, Escape and whole trees, read back in the panel
// and on disk (user.DOSATTRIB and the owner's write permission).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <string>

#include "e2e/file_command_kit.h"

namespace {

using namespace e2e;

const std::string ATTRIBUTES = click_on(place::ATTRIBUTES, 5);
const std::string OK = click_on(place::ATTR_OK, 4), ALL = click_on(place::ATTR_ALL, 4),
                  CANCEL = click_on(place::ATTR_CANCEL, 4);
const std::string SUBDIRS = click_on(place::ATTR_SUBDIRECTORIES),
                  READ_ONLY = click_on(place::ATTR_READ_ONLY),
                  SYSTEM = click_on(place::ATTR_SYSTEM), HIDDEN = click_on(place::ATTR_HIDDEN),
                  ARCHIVE = click_on(place::ATTR_ARCHIVE);

// What the disk holds for an entry: R when the owner may not write, then the stored bits.
std::string on_disk(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return "missing";
    std::string out = (st.st_mode & S_IWUSR) ? "-" : "R";
    char value[16] = {};
    ssize_t n = getxattr(path.c_str(), "user.DOSATTRIB", value, sizeof value - 1);
    out += n > 0 ? std::string(value, size_t(n)) : "none";
    return out;
}

// The four attribute letters of a row of the left panel as drawn.
std::string letters(const Result& r, int row) {
    return r.read_at(4, 52 + 12 * row).substr(22, 4);
}

struct Attributes : ::testing::Test {
    Sandbox box;
    void SetUp() override { use_settings(box, ""); }
    std::string at(const std::string& relative) { return on_disk(box.root() + "/" + relative); }
};

TEST_F(Attributes, OneFileTicksReadOnlyAndHidden) {
    box.write_file("c/a.txt", "a");
    auto r = box.run("wait 3\n" + click_row(0) + ATTRIBUTES + "shot " + box.root() +
                     "/dialog.png\nread 23 3 45\n" + READ_ONLY + HIDDEN + ARCHIVE + OK +
                     "wait 5\n" + AWAY + read_row(0));
    EXPECT_EQ(r.read_at(23, 3), "Changing attributes of file a.txt            ") << r.output;
    EXPECT_EQ(at("c/a.txt"), "R0x02");
    EXPECT_EQ(letters(r, 0), "R-H-");
}

// Ok with the boxes as they were writes them again and still counts the item.
TEST_F(Attributes, OkUnchangedKeepsTheAttributes) {
    box.write_file("c/a.txt", "a");
    auto r = box.run("wait 3\n" + click_row(0) + ATTRIBUTES + OK + "wait 5\n" + AWAY + read_row(0) +
                     READ_STATUS);
    EXPECT_EQ(at("c/a.txt"), "-none");
    EXPECT_EQ(letters(r, 0), "---A");
    EXPECT_EQ(r.read_at(23, 3), line70("")) << r.output;
}

TEST_F(Attributes, AllGivesTheOthersTheSameBoxes) {
    for (const char* n : {"a.txt", "b.txt", "c.txt"}) box.write_file(std::string("c/") + n, n);
    auto r = box.run("wait 3\n" + click_row(0) + click_row(1) + click_row(2) + ATTRIBUTES + SYSTEM +
                     ALL + "wait 10\n" + AWAY + read_row(0) + read_row(1) + read_row(2));
    for (const char* n : {"a.txt", "b.txt", "c.txt"}) EXPECT_EQ(at(std::string("c/") + n), "-0x24");
    for (int row = 0; row < 3; ++row) EXPECT_EQ(letters(r, row), "-S-A") << r.output;
}

TEST_F(Attributes, CancelSkipsOnlyThatItem) {
    for (const char* n : {"a.txt", "b.txt", "c.txt"}) box.write_file(std::string("c/") + n, n);
    auto r = box.run("wait 3\n" + click_row(0) + click_row(1) + click_row(2) + ATTRIBUTES +
                     READ_ONLY + OK + READ_ONLY + CANCEL + "read 23 3 45\n" + READ_ONLY + OK +
                     "wait 5\n" + AWAY + read_row(0) + read_row(1) + read_row(2));
    EXPECT_EQ(r.read_at(23, 3), "Changing attributes of file c.txt            ") << r.output;
    EXPECT_EQ(at("c/a.txt"), "Rnone");  // archive is what a file reads without a value
    EXPECT_EQ(at("c/b.txt"), "-none");
    EXPECT_EQ(at("c/c.txt"), "Rnone");
    EXPECT_EQ(letters(r, 1), "---A");
}

TEST_F(Attributes, EscapeEndsTheCommand) {
    for (const char* n : {"a.txt", "b.txt"}) box.write_file(std::string("c/") + n, n);
    auto r = box.run("wait 3\n" + click_row(0) + click_row(1) + ATTRIBUTES + READ_ONLY +
                     "key Esc\nwait 5\n" + AWAY + READ_STATUS);
    EXPECT_EQ(r.read_at(23, 3), line70("Aborted by user.")) << r.output;
    EXPECT_EQ(at("c/a.txt"), "-none");
    EXPECT_EQ(at("c/b.txt"), "-none");
}

// A drive that takes no changes: the first item stops the command with its message.
TEST(AttributesReadOnly, SetFailureStopsTheCommand) {
    Sandbox box;
    use_settings(box, "");
    box.write_file("ro/a.txt", "a");
    box.write_file("ro/b.txt", "b");
    box.env["HALCYON_DRIVES"] = "C=" + box.root() + "/c;E=" + box.root() + "/ro:ro";
    box.cwd = box.root() + "/ro";
    auto r = box.run("wait 3\n" + click_row(0) + click_row(1) + ATTRIBUTES + READ_ONLY + OK +
                     "wait 5\n" + AWAY + READ_STATUS + click_row(0) + AWAY + read_row(0));
    EXPECT_EQ(r.read_at(23, 3), line70("Can't set attributes! File in use?")) << r.output;
    EXPECT_EQ(on_disk(box.root() + "/ro/a.txt"), "-none");
    EXPECT_EQ(on_disk(box.root() + "/ro/b.txt"), "-none");
    EXPECT_EQ(letters(r, 0), "---A");  // drawn afresh: what the disk holds
}

// A deep tree (past the 50 levels a fixed table would hold) with a link out of it: every
// entry below becomes read-only and hidden, the link and what it points to stay as they were.
TEST_F(Attributes, SubdirectoriesCoverTheWholeTree) {
    std::string deep = "c/top";
    for (int i = 0; i < 55; ++i) deep += "/d";
    box.make_dir(deep);
    box.write_file(deep + "/f.txt", "f");
    box.write_file("c/top/g.txt", "g");
    box.write_file("outside/o.txt", "o");
    ASSERT_EQ(symlink((box.root() + "/outside").c_str(), (box.root() + "/c/top/link").c_str()), 0);
    box.make_dir("c/plain/sub");
    // Rows: PLAIN, then TOP.
    auto r = box.run("wait 3\n" + click_row(0) + click_row(1) + ATTRIBUTES + HIDDEN + OK +
                     "wait 20\n" + SUBDIRS + READ_ONLY + HIDDEN + OK + "wait 300\n" + AWAY +
                     READ_STATUS + read_row(0) + read_row(1));
    EXPECT_EQ(r.read_at(23, 3), line70("")) << r.output;
    EXPECT_EQ(at("c/plain"), "-0x02");
    EXPECT_EQ(at("c/plain/sub"), "-none");  // without Subdirectories only the directory changes
    EXPECT_EQ(at("c/top"), "R0x02");
    EXPECT_EQ(at("c/top/g.txt"), "R0x02");
    EXPECT_EQ(at(deep), "R0x02");
    EXPECT_EQ(at(deep + "/f.txt"), "R0x02");
    EXPECT_EQ(at("outside"), "-none");
    EXPECT_EQ(at("outside/o.txt"), "-none");
    EXPECT_EQ(letters(r, 0), "--H-");
    EXPECT_EQ(letters(r, 1), "R-H-");
}

// check_shape 2 draws ticks instead of crosses: the ticked archive box looks different.
TEST(AttributesShape, CheckShapeTwoShowsTicks) {
    std::string shots[2];
    for (int shape : {1, 2}) {
        Sandbox box;
        use_settings(box, "check_shape=" + std::to_string(shape) + ";\n");
        box.write_file("c/a.txt", "a");
        auto r = box.run("wait 3\n" + click_row(0) + ATTRIBUTES + AWAY + "shot " + box.root() +
                         "/shape.png\nkey Esc\nwait 5\n");
        ASSERT_TRUE(box.exists("shape.png")) << r.output;
        shots[shape - 1] = box.read_file("shape.png");
    }
    EXPECT_NE(shots[0], shots[1]);
}

}  // namespace
