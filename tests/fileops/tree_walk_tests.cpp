#include <map>
#include <string>
#include <vector>

#include "fileops/paths.h"
#include "fileops/tree_walk.h"
#include "platform/dos_test_tree.h"

namespace {

using fileops::Visit;

TEST(Paths, JoinAndUp) {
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

// Records every visit; removes files and directories when asked, except the names in `stuck`.
struct Recorder : fileops::TreeHooks {
    bool remove = false;
    std::vector<std::string> stuck;
    std::map<std::string, int> files_met;
    std::vector<std::string> levels;
    int max_depth = 0;

    bool is_stuck(const std::string& name) const {
        for (const auto& s : stuck)
            if (name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0)
                return true;
        return false;
    }
    bool level(const std::string& path, int depth) override {
        levels.push_back(path);
        max_depth = std::max(max_depth, depth);
        return levels.size() < 10000;   // a runaway walk fails the test instead of hanging
    }
    Visit entry(const std::string& path, const platform::FindData& f, int) override {
        if (fileops::is_directory(f) && !fileops::is_link(f)) return Visit::Descend;
        std::string full = path + "\\" + f.name;
        ++files_met[full];
        if (!remove || is_stuck(f.name)) return Visit::Kept;
        return platform::dos_delete(full.c_str()) == 0 ? Visit::Gone : Visit::Kept;
    }
    Visit leave(const std::string& path, int) override {
        if (!remove) return Visit::Kept;
        return platform::dos_remove_dir(path.c_str()) == 0 ? Visit::Gone : Visit::Kept;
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
    std::filesystem::create_directory_symlink(path("c/OUTSIDE"), path("c/TOP/LINK"));
    Recorder r;
    std::string p = "C:\\TOP";
    EXPECT_EQ(fileops::walk_tree(p, r), fileops::WalkResult::Done);
    EXPECT_EQ(r.max_depth, 61);
    bool deep = false, outside = false;
    for (const auto& [name, n] : r.files_met) {
        deep = deep || name.find("DEEP.TXT") != std::string::npos;
        outside = outside || name.find("X.TXT") != std::string::npos;
    }
    EXPECT_TRUE(deep);
    EXPECT_FALSE(outside);
}

TEST_F(TreeWalk, VanishedDirectoryEndsTheWalk) {
    Recorder r;
    std::string p = "C:\\GONE";
    EXPECT_EQ(fileops::walk_tree(p, r), fileops::WalkResult::ListingFailed);
}

}  // namespace
