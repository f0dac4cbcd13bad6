/*
 * Tests for the DOS path helpers and for walk_tree, which walks a directory tree on a DosTree
 * drive and reports each level, entry and departure to a TreeHooks object. Recorder is that
 * object: level() logs each directory and its depth, entry() asks to descend into real directories
 * and counts every other entry by host name, and leave() runs after a directory's entries.
 * walk_tree takes the start path by reference and leaves it at the start's parent, so "C:\\TOP"
 * ends as "C:\\". One test has Recorder change the tree mid-walk through `meanwhile`, to check
 * that the walk neither skips nor repeats entries.
 */
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fileops/paths.h"
#include "fileops/tree_walk.h"
#include "platform/dos_test_tree.h"

namespace {

using fileops::Visit;

TEST(Paths, JoinAndUp) {
    // path_up on a root such as "C:\\" leaves it unchanged, and path_join adds a backslash only
    // when the path does not already end in one.
    struct Case {
        const char* path;
        const char* joined;
        const char* up;
    } cases[] = {
        {"C:\\", "C:\\X", "C:\\"},
        {"C:\\DOS", "C:\\DOS\\X", "C:\\"},
        {"C:\\DOS\\UTIL", "C:\\DOS\\UTIL\\X", "C:\\DOS"},
    };
    for (const auto& c : cases) {
        std::string p = c.path;
        fileops::path_join(p, "X");
        EXPECT_EQ(p, c.joined);
        p = c.path;
        fileops::path_up(p);
        EXPECT_EQ(p, c.up);
    }
}

// Records every visit by host name; removes files and directories when asked, except the names
// in `stuck`. When it meets the file `trigger`, it runs `meanwhile`: another program at work.
struct Recorder : fileops::TreeHooks {
    bool remove = false;
    std::vector<std::string> stuck;
    std::map<std::string, int> files_met;
    std::vector<std::string> levels;
    int max_depth = 0;
    std::string trigger;
    std::function<void()> meanwhile;

    // A suffix match on the short name: "KEEP.TXT" in `stuck` also matches "XKEEP.TXT".
    bool is_stuck(const std::string& name) const {
        for (const auto& s : stuck)
            if (name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0)
                return true;
        return false;
    }
    bool level(const std::string& path, int depth) override {
        levels.push_back(path);
        // The start directory counts as depth 1, so TOP/A/B reaches depth 3.
        max_depth = std::max(max_depth, depth);
        return levels.size() < 10000;  // a runaway walk fails the test instead of hanging
    }
    Visit entry(const std::string& path, const platform::FindData& f, int) override {
        // A link to a directory is handled like a file, so the walk never follows it.
        if (fileops::is_directory(f) && !fileops::is_link(f)) return Visit::Descend;
        std::string name;
        // Files are counted by host name, so names like "gamma dir/g.txt" are keyed as the host
        // shows them.
        EXPECT_TRUE(platform::dos_find_long_name(f, name));
        ++files_met[name];
        if (name == trigger && meanwhile) meanwhile();
        // A deleted entry changes the listing the walk is reading; the stuck ones stay, and each
        // must still be met only once.
        if (remove && !is_stuck(f.name)) platform::dos_delete((path + "\\" + f.name).c_str());
        return Visit::Next;
    }
    bool leave(const std::string& path, int) override {
        if (remove) platform::dos_remove_dir(path.c_str());
        return true;
    }
};

using TreeWalk = DosTree;

TEST_F(TreeWalk, MeetsEveryFileOnceAndReturnsToItsStart) {
    make_dir("c/TOP/A/B");
    make_dir("c/TOP/C");
    write_file("c/TOP/1.TXT");
    write_file("c/TOP/A/2.TXT");
    write_file("c/TOP/A/B/3.TXT");
    write_file("c/TOP/C/4.TXT");
    Recorder r;
    std::string path = "C:\\TOP";
    EXPECT_EQ(fileops::walk_tree(path, r), fileops::WalkResult::Done);
    // The path ends at the start's parent, not at the start itself.
    EXPECT_EQ(path, "C:\\");
    EXPECT_EQ(r.files_met.size(), 4u);
    for (const auto& [name, n] : r.files_met) EXPECT_EQ(n, 1) << name;
    EXPECT_EQ(r.max_depth, 3);
}

TEST_F(TreeWalk, RemovingWalkEmptiesTheTreeAndStuckEntriesAreMetOnce) {
    make_dir("c/TOP/A/B");
    write_file("c/TOP/A/B/3.TXT");
    write_file("c/TOP/A/KEEP.TXT");
    write_file("c/TOP/A/GO.TXT");
    write_file("c/TOP/Z.TXT");
    Recorder r;
    r.remove = true;
    r.stuck = {"KEEP.TXT"};
    std::string path = "C:\\TOP";
    EXPECT_EQ(fileops::walk_tree(path, r), fileops::WalkResult::Done);
    for (const auto& [name, n] : r.files_met) EXPECT_EQ(n, 1) << name;
    EXPECT_TRUE(exists("c/TOP/A/KEEP.TXT"));
    EXPECT_FALSE(exists("c/TOP/A/B"));
    EXPECT_FALSE(exists("c/TOP/Z.TXT"));
    EXPECT_FALSE(exists("c/TOP/A/GO.TXT"));
}

TEST_F(TreeWalk, DeepTreesHaveNoLimitAndLinksAreNotEntered) {
    std::string rel = "c/TOP";
    for (int i = 0; i < 60; ++i) rel += "/D";
    make_dir(rel);
    write_file(rel + "/DEEP.TXT");
    make_dir("c/OUTSIDE");
    write_file("c/OUTSIDE/X.TXT");
    // LINK is reported as an entry without being entered, so X.TXT in OUTSIDE must never be met.
    std::filesystem::create_directory_symlink(path("c/OUTSIDE"), path("c/TOP/LINK"));
    Recorder r;
    std::string p = "C:\\TOP";
    EXPECT_EQ(fileops::walk_tree(p, r), fileops::WalkResult::Done);
    // 61 is TOP at depth 1 plus the 60 nested D directories.
    EXPECT_EQ(r.max_depth, 61);
    bool deep = false, outside = false;
    for (const auto& [name, n] : r.files_met) {
        deep = deep || name == "DEEP.TXT";
        outside = outside || name == "X.TXT";
    }
    EXPECT_TRUE(deep);
    EXPECT_FALSE(outside);
}

// Another program removes or adds entries while the walk is inside a subdirectory, so the
// listings above are opened again. Host order in TOP: Zeta, alpha, beta, gamma dir, top.txt (the
// 8.3 order differs); in alpha: a.txt, x, y, z.
TEST_F(TreeWalk, ChangesByAnotherProgramNeitherHideNorRepeatEntries) {
    const std::vector<std::string> files = {"Zeta/z.txt",      "alpha/a.txt",   "alpha/x/1.txt",
                                            "alpha/y/2.txt",   "alpha/z/3.txt", "beta/b.txt",
                                            "gamma dir/g.txt", "top.txt"};
    auto remove = [this](const char* relative) {
        return [this, relative] {
            std::filesystem::remove_all(path(std::string("c/TOP/") + relative));
        };
    };
    auto add = [this](const char* dir, const char* file) {
        return [this, dir, file] {
            make_dir(std::string("c/TOP/") + dir);
            write_file(std::string("c/TOP/") + dir + "/" + file);
        };
    };
    struct Case {
        const char* what;
        const char* trigger;  // the file met when the other program acts
        std::function<void()> meanwhile;
        std::set<std::string> missing;  // the files the walk must not meet
        // In ASCII order "aardvark" falls after "Zeta" and before "alpha", behind the walk, so it
        // is not met; "delta" falls between "beta" and "gamma dir", ahead of the walk, so d.txt
        // must be met.
        std::set<std::string> extra;    // and the ones it must meet besides the tree's
    } cases[] = {
        {"a directory handled at depth 1 removed", "1.txt", remove("Zeta"), {}, {}},
        {"a directory handled at depth 2 removed", "2.txt", remove("alpha/x"), {}, {}},
        {"a file handled at depth 2 removed", "1.txt", remove("alpha/a.txt"), {}, {}},
        {"an entry added behind the walk", "b.txt", add("aardvark", "n.txt"), {}, {}},
        {"an entry added behind the walk at depth 2", "3.txt", add("alpha/w", "n.txt"), {}, {}},
        {"an entry added ahead of the walk", "1.txt", add("delta", "d.txt"), {}, {"d.txt"}},
        {"an entry not yet handled removed", "1.txt", remove("beta"), {"b.txt"}, {}},
    };
    for (const Case& c : cases) {
        // Each case rebuilds TOP from scratch, because the previous case's `meanwhile` changed it.
        std::filesystem::remove_all(path("c/TOP"));
        std::set<std::string> expected = c.extra;
        for (const auto& f : files) {
            make_dir("c/TOP/" + std::filesystem::path(f).parent_path().string());
            write_file("c/TOP/" + f);
            std::string name = std::filesystem::path(f).filename().string();
            // The expected set is every file in the tree minus `missing`, plus `extra`.
            if (!c.missing.count(name)) expected.insert(name);
        }
        Recorder r;
        r.trigger = c.trigger;
        r.meanwhile = c.meanwhile;
        std::string p = "C:\\TOP";
        EXPECT_EQ(fileops::walk_tree(p, r), fileops::WalkResult::Done) << c.what;
        std::set<std::string> met;
        for (const auto& [name, n] : r.files_met) {
            // A count above one means a listing reopened after the change repeated an entry.
            EXPECT_EQ(n, 1) << c.what << ": " << name;
            met.insert(name);
        }
        EXPECT_EQ(met, expected) << c.what;
    }
}

TEST_F(TreeWalk, VanishedDirectoryEndsTheWalk) {
    Recorder r;
    std::string p = "C:\\GONE";
    // A missing start directory gives ListingFailed at once; Recorder has nothing to record.
    EXPECT_EQ(fileops::walk_tree(p, r), fileops::WalkResult::ListingFailed);
}

}  // namespace
