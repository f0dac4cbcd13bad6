/*
 * Builds ZIP archives with make_zip from a scratch folder holding a plain file, a file whose name
 * is not UTF-8, an absolute link and a dangling link. It then reads them back with libarchive,
 * through entries_of, into a map of stored name to content or link text. The fixture makes the
 * folder before each test and removes it afterwards. leftovers checks that no file but A.ZIP
 * remains in out.
 */
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "helpers/archive/helper_args.h"
#include "helpers/archive/packing.h"

namespace {

namespace fs = std::filesystem;

// Each entry's stored name (bytes as the archive holds them) with its link text or content.
std::map<std::string, std::string> entries_of(const std::string& zip) {
    std::map<std::string, std::string> out;
    archive* a = archive_read_new();
    archive_read_support_format_zip(a);
    // A failed open gives an empty map, which never equals an expected set of entries.
    if (archive_read_open_filename(a, zip.c_str(), 1 << 14) != ARCHIVE_OK) return out;
    archive_entry* e;
    while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
        const char* name = archive_entry_pathname(e);
        std::string value;
        // A link is recorded as "-> " plus its text; any other entry is recorded by its data, read
        // 256 bytes at a time.
        if (archive_entry_filetype(e) == AE_IFLNK) {
            value = std::string("-> ") + (archive_entry_symlink(e) ? archive_entry_symlink(e) : "");
        } else {
            char buffer[256];
            for (la_ssize_t n; (n = archive_read_data(a, buffer, sizeof buffer)) > 0;)
                value.append(buffer, static_cast<size_t>(n));
        }
        // A later entry with the same name overwrites an earlier one in the map.
        out[name ? name : "<no name>"] = value;
    }
    archive_read_free(a);
    return out;
}

struct Packing : ::testing::Test {
    // The process id in the folder name keeps runs in separate processes apart.
    fs::path dir = fs::temp_directory_path() / ("packing_tests_" + std::to_string(getpid()));
    void SetUp() override {
        archive_kit::use_utf8();
        fs::remove_all(dir);
        fs::create_directories(dir / "out");
        std::ofstream(dir / "plain.txt") << "plain\n";
        // The bytes 0xFF and 0xFE never occur in UTF-8, so this name cannot be read as UTF-8 text.
        std::ofstream(dir / "\xff\xfe bad utf8.bin") << "bytes\n";
        fs::create_symlink(dir / "plain.txt", dir / "to plain");
        // The link to "missing" points at nothing, so it can only be stored by its text.
        fs::create_symlink("missing", dir / "dangling");
    }
    void TearDown() override { fs::remove_all(dir); }
    // The names of the files left in `out` besides the archive.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir / "out"))
            if (e.path().filename() != "A.ZIP") names.push_back(e.path().filename().string());
        return names;
    }
};

TEST_F(Packing, LinksAndNamesThatAreNoUtf8AreStoredAsTheyAre) {
    const std::string zip = (dir / "out/A.ZIP").string();
    std::vector<archive_kit::PackItem> items;
    // Each item pairs the host path with the name to store.
    for (const char* name : {"plain.txt", "\xff\xfe bad utf8.bin", "to plain", "dangling"})
        items.push_back({(dir / name).string(), name});
    FILE* report = std::tmpfile();
    // From these tests, 0 means the archive was written; the failure test expects 1.
    EXPECT_EQ(archive_kit::make_zip(zip, items, report), 0);
    std::fclose(report);
    const std::map<std::string, std::string> expected = {
        {"plain.txt", "plain\n"},
        {"\xff\xfe bad utf8.bin", "bytes\n"},
        {"to plain", "-> " + (dir / "plain.txt").string()},
        {"dangling", "-> missing"},
    };
    EXPECT_EQ(entries_of(zip), expected);
    EXPECT_TRUE(leftovers().empty());
    // Extended: the old entries stay as they were.
    report = std::tmpfile();
    // A second call on the same archive adds again.txt, and the four earlier entries must come
    // back unchanged.
    EXPECT_EQ(archive_kit::make_zip(zip, {{(dir / "plain.txt").string(), "again.txt"}}, report), 0);
    std::fclose(report);
    auto with_again = expected;
    with_again["again.txt"] = "plain\n";
    EXPECT_EQ(entries_of(zip), with_again);
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(Packing, AFailureLeavesNoScratchFile) {
    const std::string zip = (dir / "out/A.ZIP").string();
    FILE* report = std::tmpfile();
    // gone.txt does not exist, so make_zip fails.
    EXPECT_EQ(archive_kit::make_zip(zip, {{(dir / "gone.txt").string(), "gone.txt"}}, report), 1);
    std::fclose(report);
    // A failure leaves no archive at all, not even an empty one.
    EXPECT_FALSE(fs::exists(zip));
    EXPECT_TRUE(leftovers().empty());
}

}  // namespace
