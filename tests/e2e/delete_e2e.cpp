// DELETE: files whatever their attributes, trees after the confirmation, links, deep trees,
// directories that stay, read-only drives and Escape.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "e2e/file_command_kit.h"

namespace {

using namespace e2e;

const std::string DELETE = click_on(place::DELETE);
const std::string YES = click_on(place::ENTRY_OK, 120), NO = click_on(place::ENTRY_CANCEL, 120);

void set_dos_attributes(Sandbox& box, const std::string& relative, const char* value) {
    std::string path = box.root() + "/" + relative;
    setxattr(path.c_str(), "user.DOSATTRIB", value, 4, 0);
}

// With ask_delete=1 and only files selected, no answer is scripted, yet all four go. Rows 0 to 3
// are a to d, and keep is left unselected.
TEST(Delete, FilesOfEveryAttributeGoWithoutAQuestion) {
    Sandbox box;
    use_settings(box, "ask_delete=1;\n");
    for (const char* name : {"a", "b", "c", "d", "keep"})
        box.write_file(std::string("c/") + name, "x");
    // Mode 0444 takes write permission off the file itself, and it is still expected to go.
    chmod((box.root() + "/c/b").c_str(), 0444);
    set_dos_attributes(box, "c/c", "0x22");  // hidden
    set_dos_attributes(box, "c/d", "0x24");  // system
    auto r = box.run("wait 3\n" + click_row(0) + click_row(1) + click_row(2) + click_row(3) +
                     DELETE + "wait 60\n" + AWAY + READ_STATUS + read_row(0) + read_row(1));
    // The count is 0 dirs and 4 files: a, b, c and d.
    EXPECT_EQ(r.read_at(23, 3), line70("Status: Deleted 0 dirs and 4 files.")) << r.output;
    for (const char* name : {"a", "b", "c", "d"})
        EXPECT_FALSE(box.exists(std::string("c/") + name)) << name;
    EXPECT_EQ(box.read_file("c/keep"), "x");
    // After the delete, keep moves up to row 0 and row 1 reads as blanks, so the panel was drawn
    // again without the deleted names.
    EXPECT_EQ(r.read_at(4, 52).substr(0, 5), "keep ");
    EXPECT_EQ(r.read_at(4, 64), std::string(36, ' '));
}

// TREE holds a file and SUB with a file; the file f beside it is selected too.
void small_tree(Sandbox& box) {
    // Selecting TREE and f gives 2 dirs (TREE, SUB) and 3 files (a.txt, b.txt, f), the counts
    // expected after a yes.
    box.write_file("c/TREE/a.txt", "a");
    box.write_file("c/TREE/SUB/b.txt", "b");
    box.write_file("c/f", "f");
    // z is never selected. It stays in every case and, after a delete, becomes the top row.
    box.write_file("c/z", "z");
}

TEST(Delete, TreeGoesOnlyAfterYes) {
    // Each case gives the settings, the script lines that answer the question and whether the
    // selection must be gone afterwards. With ask_delete=0 no question comes, so the answer is
    // just a wait.
    struct Case {
        const char* settings;
        std::string answer;
        bool deleted;
    } cases[] = {
        {"ask_delete=1;\n", YES, true},
        {"ask_delete=1;\n", NO, false},
        {"ask_delete=1;\n", "key Esc\nwait 60\n", false},
        {"ask_delete=1;\n", "rclick 400 300\nwait 60\n", false},
        {"ask_delete=0;\n", "wait 60\n", true},
    };
    for (const auto& c : cases) {
        Sandbox box;
        use_settings(box, c.settings);
        small_tree(box);
        // Rows: TREE, f, z. The status line is read before and after.
        auto r = box.run("wait 3\n" + click_row(0) + click_row(1) + AWAY + READ_STATUS + DELETE +
                         "wait 3\n" + c.answer + AWAY + READ_STATUS + read_row(0) + read_row(0, 2));
        auto reads = r.reads();
        // There are four reads: the status line before DELETE, the status line after the answer,
        // and row 0 of each panel.
        ASSERT_EQ(reads.size(), 4u) << r.output;
        EXPECT_EQ(box.exists("c/TREE/SUB/b.txt"), !c.deleted) << c.answer;
        EXPECT_EQ(box.exists("c/TREE"), !c.deleted) << c.answer;
        EXPECT_EQ(box.exists("c/f"), !c.deleted) << c.answer;
        EXPECT_TRUE(box.exists("c/z"));
        if (c.deleted) {
            EXPECT_EQ(reads[1], line70("Status: Deleted 2 dirs and 3 files."));
            // Both panels show the directory: both were read again.
            EXPECT_EQ(reads[2].substr(0, 2), "z ");
            EXPECT_EQ(reads[3].substr(0, 2), "z ");
        } else {
            EXPECT_EQ(reads[1], reads[0]) << c.answer;  // declined: the status line untouched
            EXPECT_EQ(reads[2].substr(0, 5), "TREE ");
        }
    }
}

// Links are removed as entries, not followed. DLINK plus TREE with a.txt, IN, LINK and IN/FLINK
// gives 2 dirs (TREE, IN) and 4 files (a.txt, LINK, FLINK, DLINK), so each link counts as a file.
TEST(Delete, LinksGoButNotWhatTheyPointTo) {
    Sandbox box;
    use_settings(box, "ask_delete=0;\n");
    box.write_file("c/TARGET/t.txt", "keep me");
    box.write_file("c/TREE/a.txt", "a");
    box.make_dir("c/TREE/IN");
    std::string c = box.root() + "/c/";
    ASSERT_EQ(symlink("../TARGET", (c + "TREE/LINK").c_str()), 0);
    ASSERT_EQ(symlink("../../TARGET/t.txt", (c + "TREE/IN/FLINK").c_str()), 0);
    ASSERT_EQ(symlink("TARGET", (c + "DLINK").c_str()), 0);
    // Rows: DLINK, TARGET, TREE; the link at the top and the tree are selected.
    auto r = box.run("wait 3\n" + click_row(0) + click_row(2) + DELETE + "wait 60\n" + AWAY +
                     READ_STATUS);
    EXPECT_EQ(r.read_at(23, 3), line70("Status: Deleted 2 dirs and 4 files.")) << r.output;
    EXPECT_FALSE(box.exists("c/DLINK"));
    EXPECT_FALSE(box.exists("c/TREE"));
    // The file that both links lead to keeps its content.
    EXPECT_EQ(box.read_file("c/TARGET/t.txt"), "keep me");
}

TEST(Delete, TreeDeeperThanFiftyLevels) {
    Sandbox box;
    use_settings(box, "ask_delete=0;\n");
    std::string dir = "c/DEEP";
    // Level i holds file f<i> and the next level D. The loop makes DEEP and 59 nested D
    // directories, 60 dirs and 60 files in all, and the wait of 400 gives the walk time to finish.
    for (int i = 0; i < 60; ++i) {
        box.write_file(dir + "/f" + std::to_string(i), "x");
        dir += "/D";
    }
    auto r = box.run("wait 3\n" + click_row(0) + DELETE + "wait 400\n" + AWAY + READ_STATUS);
    EXPECT_EQ(r.read_at(23, 3), line70("Status: Deleted 60 dirs and 60 files.")) << r.output;
    EXPECT_FALSE(box.exists("c/DEEP"));
}

// A directory that cannot be removed is named, passed over, and the rest is deleted.
TEST(Delete, DirectoryThatStaysIsNamedAndNotEnteredAgain) {
    Sandbox box;
    use_settings(box, "ask_delete=0;\n");
    box.write_file("c/TREE/a", "a");
    box.write_file("c/TREE/OK/b", "b");
    box.make_dir("c/TREE/STUCK");
    box.write_file("c/z", "z");
    std::string stuck = box.root() + "/c/TREE/STUCK";
    // chattr +i marks STUCK immutable, which needs file system support and usually root. The test
    // skips when the command fails.
    if (std::system(("chattr +i '" + stuck + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "chattr +i is not available here";
    // Rows: TREE, z. Both are selected.
    auto r = box.run("wait 3\n" + click_row(0) + click_row(1) + DELETE + "wait 100\n" + AWAY +
                     READ_STATUS);
    // The flag is cleared right after the run so that the Sandbox destructor can remove the tree.
    std::system(("chattr -i '" + stuck + "'").c_str());
    // OK goes as 1 dir and a, b and z as 3 files. STUCK stays, and so does TREE, which still holds
    // it.
    EXPECT_EQ(r.read_at(23, 3),
              line70("Error: Can't remove dir STUCK! Deleted 1 dirs and 3 files."))
        << r.output;
    EXPECT_TRUE(box.exists("c/TREE/STUCK"));
    EXPECT_FALSE(box.exists("c/TREE/a"));
    EXPECT_FALSE(box.exists("c/TREE/OK"));
    EXPECT_FALSE(box.exists("c/z"));
}

// Drive D is mapped with the :ro suffix and the panel starts in it. Row 0 is EMPTY and row 1 is f;
// each case expects its own message and both entries unchanged.
TEST(Delete, ReadOnlyDriveKeepsEverything) {
    struct Case {
        int row;
        const char* message;
    } cases[] = {
        {1, "Error: Can't delete file. File is locked/in use? Read-only drive?"},
        {0, "Error: Can't remove dir EMPTY! Deleted 0 dirs and 0 files."},
    };
    for (const auto& c : cases) {
        Sandbox box;
        use_settings(box, "ask_delete=0;\n");
        box.make_dir("d/EMPTY");
        box.write_file("d/f", "f");
        box.env["HALCYON_DRIVES"] = "C=" + box.root() + "/c;D=" + box.root() + "/d:ro";
        box.cwd = box.root() + "/d";
        auto r = box.run("wait 3\n" + click_row(c.row) + DELETE + "wait 60\n" + AWAY + READ_STATUS);
        EXPECT_EQ(r.read_at(23, 3), line70(c.message)) << r.output;
        EXPECT_TRUE(box.exists("d/EMPTY"));
        EXPECT_EQ(box.read_file("d/f"), "f");
    }
}

TEST(Delete, EscapeStopsBeforeTheNextEntry) {
    Sandbox box;
    use_settings(box, "ask_delete=0;\n");
    for (const char* name : {"a", "b", "c"}) box.write_file(std::string("c/") + name, "x");
    // Escape arrives while the button is still held, before the first entry.
    auto r =
        box.run("wait 3\n" + click_row(0) + click_row(1) + click_row(2) + move_to(place::DELETE) +
                "down left\nwait 1\nkey Esc\nwait 2\nup\nwait 60\n" + AWAY + READ_STATUS);
    EXPECT_EQ(r.read_at(23, 3), line70("Aborted by user.")) << r.output;
    // a, the first entry, is still there: the abort came before any removal.
    EXPECT_TRUE(box.exists("c/a"));
}

}  // namespace
