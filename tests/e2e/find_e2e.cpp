// FIND: the hit lines read in the viewer, the pattern rules, the end messages, ESC, deep trees,
// link loops, unreadable directories and the swap file, which never outlives the command.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/file_command_kit.h"
#include "e2e/transfer_kit.h"

namespace {

using namespace e2e;

const std::string EXIT_VIEWER = click_on(place::VIEW_EXIT, 4);

// FIND with a typed pattern and Enter, then frames for the search (each entry polls the
// keyboard, and a headless poll lets a frame pass).
std::string find(const std::string& pattern, int frames = 600) {
    return click_on(place::FIND, 5) + typed(pattern) + "key Enter\nwait " + std::to_string(frames) +
           "\n";
}
// The first `n` rows of the viewer's page, the pointer below them.
std::string page_rows(int n) {
    std::string script = "move 630 470\nwait 2\n";
    for (int i = 0; i < n; ++i) script += "read 5 " + std::to_string(23 + 12 * i) + " 79\n";
    return script;
}
std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}
// The page rows read (trailing blanks cut), up to the last non-empty one.
std::vector<std::string> page(const Result& r, int n) {
    std::vector<std::string> rows;
    for (int i = 0; i < n; ++i) rows.push_back(trimmed(r.read_at(5, 23 + 12 * i)));
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}
// The status line after the viewer (or without one) is gone.
const std::string STATUS_AFTER = EXIT_VIEWER + AWAY + READ_STATUS;

struct FindBox {
    Sandbox box;
    FindBox() { use_settings(box, ""); }
    // No file of the swap file's name is left in C:'s root.
    bool swap_file_gone() const {
        return !box.exists("c/fswap.tmp") && !box.exists("c/FSWAP.TMP") &&
               !box.exists("c/fswap1.tmp");
    }
};

TEST(Find, HitLinesOfThePanelAndItsTree) {
    FindBox f;
    f.box.write_file("c/readme.txt", "r");
    f.box.write_file("c/other.doc", "o");
    f.box.write_file("c/DOCS/notes.txt", "n");
    f.box.write_file("c/DOCS/DEEP/x.txt", "x");
    auto r = f.box.run("wait 3\n" + find("*.TXT") + page_rows(9) + "shot " + f.box.root() +
                       "/find.png\n" + STATUS_AFTER);
    std::vector<std::string> expected = {"Search *.TXT results:",
                                         "",
                                         "C:\\DOCS\\DEEP - x.txt",
                                         "C:\\DOCS - notes.txt",
                                         "C:\\ - readme.txt",
                                         "",
                                         "Searched 4 files and 2 dirs. Hits: 3"};
    EXPECT_EQ(page(r, 9), expected) << r.output;
    EXPECT_EQ(r.read_at(23, 3), line70("Scanned 4 files and 2 dirs -> Result: 3 hits."));
    EXPECT_TRUE(f.swap_file_gone());
}

// The hit names of a pattern over the files read, read.me, read.txt, reader, dos.txt and a
// directory RDIR (its own file inside is inner.c).
TEST(Find, PatternRules) {
    struct Case {
        const char* pattern;
        std::vector<std::string> hits;  // file names in the order met
    } cases[] = {
        {"READ", {"read", "read.me", "read.txt"}},  // no dot: the extension is not looked at
        {"DOS*", {"dos.txt"}},                      // case does not matter
        {"R*", {"read", "read.me", "read.txt", "reader"}},  // the directory RDIR is no hit
        {"R*.*", {"read.me", "read.txt"}},
    };
    for (const Case& c : cases) {
        FindBox f;
        for (const char* name : {"read", "read.me", "read.txt", "reader", "dos.txt"})
            f.box.write_file(std::string("c/") + name, "x");
        f.box.write_file("c/RDIR/inner.c", "x");
        auto r = f.box.run("wait 3\n" + find(c.pattern) + page_rows(12) + EXIT_VIEWER);
        std::vector<std::string> rows = page(r, 12);
        std::vector<std::string> hits;
        for (size_t i = 2; i + 2 < rows.size(); ++i) {
            const std::string& row = rows[i];
            hits.push_back(row.substr(row.find(" - ") + 3));
        }
        EXPECT_EQ(hits, c.hits) << c.pattern << "\n" << r.output;
        EXPECT_TRUE(f.swap_file_gone()) << c.pattern;
    }
}

TEST(Find, NoHitOpensNoViewer) {
    FindBox f;
    f.box.write_file("c/a.doc", "a");
    f.box.write_file("c/SUB/b.doc", "b");
    auto r = f.box.run("wait 3\n" + find("*.TXT") + AWAY + READ_STATUS + read_row(0));
    EXPECT_EQ(r.read_at(23, 3), line70("Scanned 2 files and 1 dirs -> Result: 0 hits."))
        << r.output;
    EXPECT_EQ(r.read_at(4, 52).substr(0, 3), "SUB");  // the main screen, not the viewer
    EXPECT_TRUE(f.swap_file_gone());
}

TEST(Find, CancelAndEmptyPatternSearchNothing) {
    for (const std::string& answer :
         {std::string("key Esc\nwait 5\n"), std::string("key Enter\nwait 5\n"),
          "type *\nwait 5\n" + click_on(place::ENTRY_CANCEL, 5)}) {
        FindBox f;
        f.box.write_file("c/a.txt", "a");
        auto r = f.box.run("wait 3\n" + click_on(place::FIND, 5) + answer + AWAY + READ_STATUS);
        EXPECT_EQ(r.read_at(23, 3).substr(0, 8), "Welcome ") << answer << r.output;
        EXPECT_TRUE(f.swap_file_gone());
    }
}

// ESC during the walk: the hits so far and the summary are shown, then "Aborted by user.".
TEST(Find, EscapeShowsTheHitsSoFar) {
    FindBox f;
    for (int d = 0; d < 20; ++d)
        for (int i = 0; i < 20; ++i)
            f.box.write_file("c/D" + std::to_string(d) + "/f" + std::to_string(i) + ".txt", "x");
    auto r = f.box.run("wait 3\n" + find("F0.TXT", 150) + "key Esc\nwait 400\n" + page_rows(34) +
                       STATUS_AFTER);
    std::vector<std::string> rows = page(r, 34);
    ASSERT_GE(rows.size(), 5u) << r.output;
    EXPECT_EQ(rows[0], "Search F0.TXT results:");
    EXPECT_EQ(rows[2], "C:\\D0 - f0.txt");
    const std::string& summary = rows.back();
    EXPECT_EQ(summary.substr(0, 9), "Searched ") << r.output;
    EXPECT_NE(summary.find("Hits: " + std::to_string(rows.size() - 4)), std::string::npos)
        << summary;
    EXPECT_LT(rows.size() - 4, 20u);  // stopped before the last directory
    EXPECT_EQ(r.read_at(23, 3), line70("Aborted by user."));
    EXPECT_TRUE(f.swap_file_gone());
}

// 70 levels below the panel, and links that point back up: searched to the bottom, each link
// one entry, never entered.
TEST(Find, DeepTreeAndLinkLoop) {
    FindBox f;
    std::string rel = "c/T";
    for (int i = 0; i < 70; ++i) rel += "/D";
    f.box.write_file(rel + "/bottom.txt", "b");
    std::string c = f.box.root() + "/c/";
    ASSERT_EQ(symlink("..", (c + "T/D/UP").c_str()), 0);
    ASSERT_EQ(symlink("../T", (c + "T/LOOP").c_str()), 0);
    f.box.write_file("c/T/real.dat", "r");
    ASSERT_EQ(symlink("real.dat", (c + "T/bottom.txt").c_str()), 0);  // a link's name is a hit
    auto r = f.box.run("wait 3\n" + find("BOTTOM.TXT", 1500) + page_rows(6) + STATUS_AFTER);
    std::string deep = "C:\\T";
    for (int i = 0; i < 70; ++i) deep += "\\D";
    std::vector<std::string> rows = page(r, 6);
    ASSERT_EQ(rows.size(), 6u) << r.output;
    // The viewer shows 79 characters of a line.
    EXPECT_EQ(rows[2], (deep + " - bottom.txt").substr(0, 79));
    EXPECT_EQ(rows[3], "C:\\T - bottom.txt");
    EXPECT_EQ(rows[5], "Searched 3 files and 71 dirs. Hits: 2");
    EXPECT_EQ(r.read_at(23, 3), line70("Scanned 3 files and 71 dirs -> Result: 2 hits."));
    EXPECT_TRUE(f.swap_file_gone());
}

// A file of the user's at the swap file's name stays as it was; the report takes another name.
TEST(Find, UsersFileAtTheSwapNameIsKept) {
    FindBox f;
    f.box.write_file("c/FSWAP.TMP", "mine");
    f.box.write_file("c/SUB/a.txt", "a");
    f.box.cwd = f.box.root() + "/c/SUB";
    auto r = f.box.run("wait 3\n" + find("A.TXT") + page_rows(4) + STATUS_AFTER);
    EXPECT_EQ(page(r, 4)[2], "C:\\SUB - a.txt") << r.output;
    EXPECT_EQ(r.read_at(23, 3), line70("Scanned 1 files and 0 dirs -> Result: 1 hits."));
    EXPECT_EQ(f.box.read_file("c/FSWAP.TMP"), "mine");
    EXPECT_FALSE(f.box.exists("c/fswap1.tmp"));
}

// A directory that cannot be read is named where it was met and counted; the search goes on.
TEST(Find, UnreadableDirectoryIsReportedAndPassedOver) {
    FindBox f;
    f.box.write_file("c/A/a.txt", "a");
    f.box.write_file("c/LOCKED/secret.txt", "s");
    f.box.write_file("c/Z/z.txt", "z");
    chmod((f.box.root() + "/c/LOCKED").c_str(), 0);
    f.box.honour_permissions = true;
    auto r = f.box.run("wait 3\n" + find("*.TXT") + page_rows(9) + STATUS_AFTER);
    chmod((f.box.root() + "/c/LOCKED").c_str(), 0755);
    std::vector<std::string> expected = {"Search *.TXT results:",
                                         "",
                                         "C:\\A - a.txt",
                                         "Can't read directory C:\\LOCKED",
                                         "C:\\Z - z.txt",
                                         "",
                                         "Searched 2 files and 2 dirs. Hits: 2",
                                         "Could not read 1 dirs."};
    EXPECT_EQ(page(r, 9), expected) << r.output;
    EXPECT_EQ(r.read_at(23, 3),
              line70("Scanned 2 files and 2 dirs -> Result: 2 hits. Unreadable: 1 dirs."));
    EXPECT_TRUE(f.swap_file_gone());
}

// Drive C full: the header cannot be written; the message names the swap file.
TEST(Find, WriteErrorOnAFullDriveC) {
    FindBox f;
    f.box.write_file("d/a.txt", "a");
    f.box.env["HALCYON_DRIVES"] += ";D=" + f.box.root() + "/d";
    f.box.cwd = f.box.root() + "/d";
    transfer::SmallDisk disk(f.box, "64k", "c");
    if (!disk.mounted) GTEST_SKIP() << "mounting a tmpfs needs root";
    {
        std::ofstream fill(f.box.root() + "/c/fill", std::ios::binary);
        std::string block(4096, 'f');
        for (int i = 0; i < 64 && fill.write(block.data(), 4096); ++i) {
        }
    }
    auto r = f.box.run("wait 3\n" + find("*.TXT") + STATUS_AFTER);
    EXPECT_EQ(r.read_at(23, 3), line70("Error: Write error C:\\fswap.tmp! Out of free space?"))
        << r.output;
    EXPECT_TRUE(f.swap_file_gone());
}

}  // namespace
