// A private temporary tree for the DOS layer's tests, with drives mapped onto it.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dos.h"

// Each test gets a fresh directory under /tmp, with C: mapped onto its "c" subdirectory, and the
// process's working directory moved into it; helpers take paths relative to that root.
class DosTree : public ::testing::Test {
  protected:
    void SetUp() override {
        char buffer[PATH_MAX];
        // The working directory is kept so TearDown can return to it; "/" stands in when getcwd
        // fails.
        saved_cwd_ = getcwd(buffer, sizeof buffer) ? buffer : "/";
        char name[] = "/tmp/dos_tests_XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        // The canonical path resolves any symbolic link in /tmp, so paths built from root_ match
        // paths the host reports, such as pwd output.
        root_ = std::filesystem::canonical(name).string();
        // Working inside the tree keeps relative host paths, such as a stray "PWNED", within it.
        ASSERT_EQ(chdir(root_.c_str()), 0);
        make_dir("c");
        map("");
    }

    void TearDown() override {
        if (chdir(saved_cwd_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << saved_cwd_;
        std::error_code ignored;
        // Directories a test made unreadable are opened again so remove_all can enter them; links
        // are skipped so no path outside the tree is changed.
        for (auto& e : std::filesystem::recursive_directory_iterator(root_, ignored))
            if (e.is_directory(ignored) && !e.is_symlink(ignored)) chmod(e.path().c_str(), 0755);
        std::filesystem::remove_all(root_, ignored);
        // C: is pointed at a path that does not exist, so nothing the layer kept refers to the
        // removed tree.
        platform::dos_reset("C=/nonexistent-test-drive;H=;Z=/");
    }

    // C: is <tree>/c; `more` adds drives ("D=...;"), H: and Z: are removed.
    void map(const std::string& more) {
        std::string mapping = "C=" + root_ + "/c;H=;Z=;" + more;
        platform::dos_reset(mapping.c_str());
    }

    std::string path(const std::string& relative) const { return root_ + "/" + relative; }

    void make_dir(const std::string& relative) {
        std::filesystem::create_directories(path(relative));
    }

    void write_file(const std::string& relative, const std::string& content = "") {
        std::ofstream out(path(relative), std::ios::binary);
        out << content;
    }

    std::string read_file(const std::string& relative) const {
        std::ifstream in(path(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    bool exists(const std::string& relative) const {
        struct stat st {};
        // lstat reports a dangling link as existing.
        return lstat(path(relative).c_str(), &st) == 0;
    }

    std::string root_;
    std::string saved_cwd_;
};

// Every 8.3 name a search gives, in order ("." and ".." included).
inline std::vector<std::string> list_names(const std::string& pattern, uint8_t mask = 0x16) {
    std::vector<std::string> out;
    platform::FindData f;
    // A failed first search gives an empty list.
    if (platform::dos_find_first(pattern.c_str(), mask, f) != 0) return out;
    // do-while keeps the entry dos_find_first filled before asking for the next.
    do out.push_back(f.name);
    while (platform::dos_find_next(f) == 0);
    return out;
}
