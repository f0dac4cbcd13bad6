/*
 * Checks the DOS directory search against a real host tree built by the DosTree fixture.
 * dos_find_first opens a search from a pattern and an attribute mask and fills a FindData,
 * dos_find_next steps through it, and dos_find_close ends it. The tests cover listing order,
 * attribute selection, 8.3 aliases and how long they stay, sizes, dates, links, special files, and
 * when a directory is read from the host again. Several tests set directory times ten seconds back
 * and count directory_reads() to show that a kept listing is reused. map("") resets the layer
 * through dos_reset, so aliases are assigned anew.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>

#include "dos_test_tree.h"
#include "platform/dir_cache.h"
#include "without_root_powers.h"

using namespace platform;

namespace {

// Runs a search expected to find something, closes it at once and returns the filled FindData by
// value, so callers can inspect one entry's attributes, size or date without keeping a search
// open.
FindData find_one(const std::string& pattern, uint8_t mask = 0x16) {
    FindData f;
    EXPECT_EQ(dos_find_first(pattern.c_str(), mask, f), 0) << pattern;
    dos_find_close(f);
    return f;
}

void set_mtime(const std::string& host, time_t when) {
    // The first element is the access time and the second the modification time; both are set to
    // the same second.
    timeval times[2] = {{when, 0}, {when, 0}};
    // lutimes changes the entry itself, so a symbolic link's own time is set and not its target's.
    ASSERT_EQ(lutimes(host.c_str(), times), 0);
}

}  // namespace

// "." and ".." come first, then entries in host byte order of their long names: uppercase "A", "D"
// and "Long..." sort before lowercase "b" and "c.txt", even though every listed name is an
// uppercase alias.
TEST_F(DosTree, SubdirectoryListsDotsFirstThenHostByteOrder) {
    make_dir("c/sub/D");
    for (const char* name : {"b", "A", "c.txt", "Long File Name.text"})
        write_file("c/sub/" + std::string(name));
    std::vector<std::string> expected{".", "..", "A", "D", "LONGFI~1.TEX", "B", "C.TXT"};
    EXPECT_EQ(list_names("C:\\SUB\\*.*"), expected);
    // Forward slashes and a lowercase drive letter select the same directory.
    EXPECT_EQ(list_names("c:/sub/*.*"), expected);
}

TEST_F(DosTree, RootHasNoDotsAndAnEmptyRootFails) {
    FindData f;
    // The drive root lists no "." or "..", so with no files in it the first search already fails.
    EXPECT_EQ(dos_find_first("C:\\*.*", 0x16, f), -1);
    write_file("c/x");
    EXPECT_EQ(list_names("C:\\*.*"), std::vector<std::string>{"X"});
}

TEST_F(DosTree, AttributeMaskSelectsAsDos) {
    make_dir("c/dir");
    write_file("c/plain");
    write_file("c/.hid");
    write_file("c/sys");
    write_file("c/ro");
    chmod(path("c/ro").c_str(), 0444);
    ASSERT_EQ(setxattr(path("c/sys").c_str(), "user.DOSATTRIB", "0x04", 4, 0), 0);
    struct Case {
        uint8_t mask;
        std::vector<std::string> names;
    } cases[] = {
        {0x00, {"PLAIN", "RO"}},
        {ATTR_ARCHIVE | ATTR_READONLY, {"PLAIN", "RO"}},
        {ATTR_HIDDEN, {"HID~1", "PLAIN", "RO"}},
        {ATTR_SYSTEM, {"PLAIN", "RO", "SYS"}},
        {ATTR_DIRECTORY, {"DIR", "PLAIN", "RO"}},
        {0x16, {"HID~1", "DIR", "PLAIN", "RO", "SYS"}},
    };
    // Mask 0 lists only ordinary and read-only files; adding the archive and read-only bits
    // changes nothing. Each of the hidden, system and directory bits adds one more kind, and 0x16
    // lists the union of those three cases.
    for (const Case& c : cases) EXPECT_EQ(list_names("C:\\*.*", c.mask), c.names) << int(c.mask);
    // Mode 0444 gives the read-only bit, and an ordinary file also carries archive.
    EXPECT_EQ(find_one("C:\\RO").attributes, ATTR_READONLY | ATTR_ARCHIVE);
    // The user.DOSATTRIB value set above gives system alone, without the archive bit that other
    // files get.
    EXPECT_EQ(find_one("C:\\SYS").attributes, ATTR_SYSTEM);
    // A host name starting with a dot is reported hidden and, being no valid 8.3 name, appears
    // under the alias HID~1.
    EXPECT_EQ(find_one("C:\\HID~1").attributes, ATTR_HIDDEN | ATTR_ARCHIVE);
    EXPECT_EQ(find_one("C:\\DIR").attributes, ATTR_DIRECTORY);
}

TEST_F(DosTree, PatternsAndExactNames) {
    for (const char* name : {"one.txt", "two.txt", "three.doc", "Long Name.txt"})
        write_file(std::string("c/") + name);
    EXPECT_EQ(list_names("C:\\*.TXT"),
              (std::vector<std::string>{"LONGNA~1.TXT", "ONE.TXT", "TWO.TXT"}));
    EXPECT_EQ(list_names("C:\\T*.*"), (std::vector<std::string>{"THREE.DOC", "TWO.TXT"}));
    EXPECT_EQ(list_names("C:\\long name.txt"), std::vector<std::string>{"LONGNA~1.TXT"});
    EXPECT_EQ(list_names("C:\\longna~1.txt"), std::vector<std::string>{"LONGNA~1.TXT"});
    EXPECT_TRUE(list_names("C:\\MISSING.TXT").empty());
    EXPECT_TRUE(list_names("C:\\NODIR\\*.*").empty());
}

TEST_F(DosTree, SizesAreSixtyFourBitAndZeroForDirectories) {
    int fd = open(path("c/big").c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    // ftruncate makes a sparse file of 5 GiB, beyond what 32 bits can hold, without writing its
    // data.
    ASSERT_EQ(ftruncate(fd, 5LL << 30), 0);
    close(fd);
    make_dir("c/dir");
    write_file("c/dir/f", "x");
    // The whole 64-bit size comes back, not a value cut to 32 bits.
    EXPECT_EQ(find_one("C:\\BIG").size, 5ULL << 30);
    // A directory's size is 0 even when it holds a file.
    EXPECT_EQ(find_one("C:\\DIR").size, 0u);
}

TEST_F(DosTree, DatesAreHeldToTheDosRange) {
    for (const char* name : {"early", "late", "mid"}) write_file(std::string("c/") + name);
    set_mtime(path("c/early"), 0);            // 1970
    set_mtime(path("c/late"), 7258118400LL);  // 2200
    struct tm t {};
    t.tm_year = 2005 - 1900, t.tm_mon = 2, t.tm_mday = 5, t.tm_hour = 12, t.tm_min = 34,
    t.tm_sec = 56;
    // tm_isdst = -1 lets mktime decide daylight saving, so the stored fields come back in local
    // time.
    t.tm_isdst = -1;
    set_mtime(path("c/mid"), mktime(&t));
    FindData early = find_one("C:\\EARLY"), late = find_one("C:\\LATE"), mid = find_one("C:\\MID");
    // A time before the DOS range is raised to its first day: year field 0, month 1, day 1, and a
    // time of 0.
    EXPECT_EQ(early.date, (0 << 9) | (1 << 5) | 1);
    EXPECT_EQ(early.time, 0);
    // A time past the range is lowered to its last day: year field 127 (the top of its 7 bits),
    // month 12, day 31.
    EXPECT_EQ(late.date, (127 << 9) | (12 << 5) | 31);
    // 2005 is stored as 25 years after 1980, with month 3 and day 5.
    EXPECT_EQ(mid.date, (25 << 9) | (3 << 5) | 5);
    // The time packs hours in bits 11 and up and minutes in bits 5 to 10; seconds are kept in
    // two-second units, so 56 seconds is stored as 28.
    EXPECT_EQ(mid.time, (12 << 11) | (34 << 5) | 28);
}

TEST_F(DosTree, LinksAreMarkedAndNeverHang) {
    make_dir("c/dir");
    write_file("c/file", "12345");
    ASSERT_EQ(symlink("file", path("c/tofile").c_str()), 0);
    ASSERT_EQ(symlink("dir", path("c/todir").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", path("c/dangling").c_str()), 0);
    ASSERT_EQ(symlink("loop2", path("c/loop1").c_str()), 0);
    ASSERT_EQ(symlink("loop1", path("c/loop2").c_str()), 0);
    FindData to_file = find_one("C:\\TOFILE");
    // A link to a file carries the link bit together with what its target would give, and reports
    // the target's 5-byte size.
    EXPECT_EQ(to_file.attributes, ATTR_LINK | ATTR_ARCHIVE);
    EXPECT_EQ(to_file.size, 5u);
    EXPECT_EQ(find_one("C:\\TODIR").attributes, ATTR_LINK | ATTR_DIRECTORY);
    // A dangling link is still listed, with link and archive, as if it pointed to a file.
    EXPECT_EQ(find_one("C:\\DANGLING").attributes, ATTR_LINK | ATTR_ARCHIVE);
    // A link loop is listed with size 0 rather than followed without end.
    EXPECT_EQ(find_one("C:\\LOOP1").size, 0u);
    // Navigation follows a link to a directory; a dangling link opens nothing.
    EXPECT_EQ(dos_change_dir("C:\\TODIR"), 0);
    EXPECT_EQ(dos_open("C:\\DANGLING", OPEN_READ), -1);
    EXPECT_EQ(dos_open("C:\\LOOP1", OPEN_READ), -1);
    EXPECT_EQ(dos_change_dir("C:\\LOOP1"), -1);
}

TEST_F(DosTree, SpecialFilesAreListedAsSystemAndNeverOpened) {
    ASSERT_EQ(mkfifo(path("c/pipe").c_str(), 0644), 0);
    // A FIFO is reported with the system bit; only that bit is checked here.
    EXPECT_EQ(find_one("C:\\PIPE").attributes & ATTR_SYSTEM, ATTR_SYSTEM);
    EXPECT_EQ(dos_open("C:\\PIPE", OPEN_READ), -1);
    EXPECT_EQ(dos_open("C:\\PIPE", OPEN_WRITE), -1);
    EXPECT_EQ(dos_create("C:\\PIPE"), -1);
    // A host device path also gives -1.
    EXPECT_EQ(dos_open("/dev/null", OPEN_READ), -1);
}

TEST_F(DosTree, EntriesThatVanishFailCleanly) {
    make_dir("c/dir");
    for (int i = 0; i < 5; ++i) write_file("c/dir/f" + std::to_string(i), "data");
    FindData f;
    ASSERT_EQ(dos_find_first("C:\\DIR\\*.*", 0x16, f), 0);
    // The directory disappears while the search is still open.
    std::filesystem::remove_all(path("c/dir"));
    int more = 0;
    while (dos_find_next(f) == 0) ++more;
    // The directory held "." and ".." plus five files, seven entries in all; one was already
    // returned, so at most six more may follow before the search stops failing.
    EXPECT_LE(more, 6);
    EXPECT_EQ(dos_open("C:\\DIR\\F1", OPEN_READ), -1);
    // A new search of the removed directory finds nothing.
    EXPECT_TRUE(list_names("C:\\DIR\\*.*").empty());
}

TEST_F(DosTree, HostChangesShowAtTheNextListing) {
    write_file("c/first");
    // Each new listing reflects files created or removed on the host since the last one.
    EXPECT_EQ(list_names("C:\\*.*").size(), 1u);
    write_file("c/second");
    EXPECT_EQ(list_names("C:\\*.*"), (std::vector<std::string>{"FIRST", "SECOND"}));
    unlink(path("c/first").c_str());
    EXPECT_EQ(list_names("C:\\*.*"), std::vector<std::string>{"SECOND"});
}

TEST_F(DosTree, AliasesStayWhileEntriesComeAndGo) {
    write_file("c/Long File Name.text");
    EXPECT_EQ(list_names("C:\\*.*"), std::vector<std::string>{"LONGFI~1.TEX"});
    // "Long File Name 2.text" sorts first, since a blank sorts before a dot, yet ~1 stays with the
    // name that had it, so the newcomer gets ~2.
    write_file("c/Long File Name 2.text");  // sorts first, yet takes ~2
    EXPECT_EQ(list_names("C:\\*.*"), (std::vector<std::string>{"LONGFI~2.TEX", "LONGFI~1.TEX"}));
    write_file("c/readme");
    // This listing gives "readme" its own name README before its uppercase twin exists.
    list_names("C:\\*.*");
    write_file("c/README");  // the twin that came second gets the alias
    unlink(path("c/Long File Name.text").c_str());
    write_file("c/Long File Name 3.text");  // the lowest free number again
    // In host byte order: "...2.text" (~2), "...3.text" (~1, freed by the unlink), "README" (~1,
    // because README was already taken), then "readme".
    EXPECT_EQ(list_names("C:\\*.*"),
              (std::vector<std::string>{"LONGFI~2.TEX", "LONGFI~1.TEX", "README~1", "README"}));
    // A fresh start assigns in byte order.
    map("");
    EXPECT_EQ(list_names("C:\\*.*"),
              (std::vector<std::string>{"LONGFI~1.TEX", "LONGFI~2.TEX", "README", "README~1"}));
}

// dos_find_next_after resumes a search just past a given host long name in host byte order. That
// name need not exist, and the search's pattern still filters what follows.
TEST_F(DosTree, ResumingAfterAHostNameFollowsHostByteOrder) {
    make_dir("c/sub");
    for (const char* name : {"B", "a", "c.txt", "Long File Name.text"})
        write_file("c/sub/" + std::string(name));
    // Host order: B, Long File Name.text, a, c.txt. The name need not be listed any more.
    struct Case {
        const char* pattern;
        const char* after;
        std::vector<std::string> rest;
    } cases[] = {
        {"C:\\SUB\\*.*", "B", {"LONGFI~1.TEX", "A", "C.TXT"}},
        {"C:\\SUB\\*.*", "Gone", {"LONGFI~1.TEX", "A", "C.TXT"}},
        {"C:\\SUB\\*.*", "Long File Name.text", {"A", "C.TXT"}},
        {"C:\\SUB\\*.*", "b", {"C.TXT"}},
        {"C:\\SUB\\*.*", "c.txt", {}},
        {"C:\\SUB\\*.TXT", "B", {"C.TXT"}},
        {"C:\\SUB\\c.txt", "a", {"C.TXT"}},
        {"C:\\SUB\\c.txt", "c.txt", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> rest;
        FindData f;
        ASSERT_EQ(dos_find_first(c.pattern, 0x16, f), 0) << c.pattern;
        // The first entry from dos_find_first is discarded; only what comes after the given name
        // is collected.
        for (int r = dos_find_next_after(f, c.after); r == 0; r = dos_find_next(f))
            rest.push_back(f.name);
        EXPECT_EQ(rest, c.rest) << c.pattern << " after " << c.after;
    }
}

TEST_F(DosTree, ReopeningAndSkippingDoesNotReadTheDirectoryAgain) {
    make_dir("c/tree");
    for (int i = 0; i < 50; ++i) make_dir("c/tree/d" + std::to_string(i));
    // Time stamps of an earlier clock tick than the reading: nothing can be missed.
    set_mtime(path("c/tree"), time(nullptr) - 10);
    set_mtime(path("c"), time(nullptr) - 10);
    // This first listing fills what the layer keeps for TREE before reads are counted.
    list_names("C:\\TREE\\*.*");
    uint64_t before = directory_reads();
    // Each round opens a fresh search of TREE, skips "skip" more entries and enters the one
    // reached; with skip 0 that is "..", and later rounds reach each subdirectory in turn.
    for (int skip = 0; skip < 50; ++skip) {
        FindData f;
        ASSERT_EQ(dos_find_first("C:\\TREE\\*.*", 0x16, f), 0);
        for (int i = 0; i < skip; ++i) ASSERT_EQ(dos_find_next(f), 0);
        ASSERT_EQ(dos_find_next(f), 0);
        dos_find_close(f);
        EXPECT_EQ(dos_change_dir(("C:\\TREE\\" + std::string(f.name)).c_str()), 0);
        list_names("*.*");
    }
    // Each subdirectory is read once; the parent not again.
    EXPECT_LE(directory_reads() - before, 50u);
}

TEST_F(DosTree, FilesTheLayerMakesAndRemovesKeepTheListingAndTheAliasRules) {
    make_dir("c/work");
    write_file("c/work/Long File Name.text");
    // Time stamps of an earlier clock tick than the reading: nothing can be missed.
    set_mtime(path("c/work"), time(nullptr) - 10);
    set_mtime(path("c"), time(nullptr) - 10);
    list_names("C:\\WORK\\*.*");
    uint64_t before = directory_reads();
    for (int i = 0; i < 40; ++i) {
        std::string name = "C:\\WORK\\F" + std::to_string(i) + ".TXT";
        int h = dos_create(name.c_str());
        ASSERT_GE(h, 0);
        dos_close(h);
    }
    // ~1 is held by "Long File Name.text", so the new long name takes ~2.
    int h = dos_create("C:\\WORK\\Long File Name 2.text");  // takes the next free number
    ASSERT_GE(h, 0);
    dos_close(h);
    for (int i = 0; i < 40; i += 2)
        ASSERT_EQ(dos_delete(("C:\\WORK\\F" + std::to_string(i) + ".TXT").c_str()), 0);
    // Creation and deletion through the layer update its kept listing without reading the host
    // directory.
    EXPECT_EQ(directory_reads() - before, 0u);
    std::vector<std::string> names = list_names("C:\\WORK\\*.*");
    EXPECT_EQ(names.size(), 24u);  // 22 files, "." and ".."
    EXPECT_NE(std::find(names.begin(), names.end(), "LONGFI~2.TEX"), names.end());
    // Even-numbered files were deleted and odd ones stay.
    EXPECT_EQ(std::find(names.begin(), names.end(), "F0.TXT"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "F1.TXT"), names.end());
    // What the layer shows agrees with a fresh reading of the directory.
    map("");
    std::vector<std::string> fresh = list_names("C:\\WORK\\*.*");
    // Sorting compares the two listings as sets: a fresh start may number the two long names the
    // other way round, yet gives the same two aliases.
    std::sort(names.begin(), names.end());
    std::sort(fresh.begin(), fresh.end());
    EXPECT_EQ(names, fresh);
}

TEST_F(DosTree, TrustedDirectoriesFollowTheLayerAndShowOtherChangesAfterwards) {
    make_dir("c/work");
    write_file("c/work/old");
    set_mtime(path("c/work"), time(nullptr) - 10);
    set_mtime(path("c"), time(nullptr) - 10);
    {
        // While trust is held, listings of the directory follow the layer's own changes but not
        // other programs' changes.
        DirectoryTrust trust;
        list_names("C:\\WORK\\*.*");
        write_file("c/work/outside", "theirs");  // another program, while a command works
        int h = dos_create_exact("C:\\WORK", "mine");
        ASSERT_GE(h, 0);
        dos_close(h);
        // "outside", written on the host during the trust, is left out; "mine", created by the
        // layer, is shown.
        EXPECT_EQ(list_names("C:\\WORK\\*.*"),
                  (std::vector<std::string>{".", "..", "MINE", "OLD"}));
        // A name taken meanwhile is never written over: its creation fails.
        EXPECT_LT(dos_create_exact("C:\\WORK", "outside"), 0);
        EXPECT_EQ(read_file("c/work/outside"), "theirs");
    }
    // Once the trust ends, the outside file appears.
    EXPECT_EQ(list_names("C:\\WORK\\*.*"),
              (std::vector<std::string>{".", "..", "MINE", "OLD", "OUTSIDE"}));
    // Without a trust, the next look sees another program's change at once.
    write_file("c/work/later");
    // Six entries: ".", "..", MINE, OLD, OUTSIDE and LATER.
    EXPECT_EQ(list_names("C:\\WORK\\*.*").size(), 6u);
}

TEST_F(DosTree, UnreadableDirectoryFails) {
    make_dir("c/closed");
    write_file("c/closed/f");
    // Mode 0 makes the directory unreadable; TearDown restores it so the tree can be removed.
    chmod(path("c/closed").c_str(), 0);
    // Root ignores permission bits, so the checks run with those powers dropped.
    without_root_powers([&] {
        EXPECT_TRUE(list_names("C:\\CLOSED\\*.*").empty());
        EXPECT_EQ(dos_open("C:\\CLOSED\\F", OPEN_READ), -1);
    });
}

// dos_find_first_names must give the same names, in the same order, with the same directory, link
// and hidden bits as a full search, both with the wide mask and with the narrower directory-only
// mask.
TEST_F(DosTree, NameListingsGiveTheNamesAndKindsOfFullOnes) {
    make_dir("c/w/dir");
    write_file("c/w/file", "12345");
    write_file("c/w/.dot");
    write_file("c/w/Long File Name.text");
    ASSERT_EQ(mkfifo(path("c/w/pipe").c_str(), 0644), 0);
    ASSERT_EQ(symlink("file", path("c/w/tofile").c_str()), 0);
    ASSERT_EQ(symlink("dir", path("c/w/todir").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", path("c/w/dangling").c_str()), 0);
    // The system bit on "file" lets the narrower mask 0x10 drop it in both listings alike.
    ASSERT_EQ(setxattr(path("c/w/file").c_str(), "user.DOSATTRIB", "0x04", 4, 0), 0);
    constexpr uint8_t kKinds = ATTR_DIRECTORY | ATTR_LINK | ATTR_HIDDEN;
    for (uint8_t mask : {uint8_t(0x16), uint8_t(0x10)}) {
        std::vector<std::pair<std::string, uint8_t>> full, names;
        FindData f;
        for (int r = dos_find_first("C:\\W\\*.*", mask, f); r == 0; r = dos_find_next(f))
            full.emplace_back(f.name, f.attributes & kKinds);
        for (int r = dos_find_first_names("C:\\W\\*.*", mask, f); r == 0; r = dos_find_next(f))
            names.emplace_back(f.name, f.attributes & kKinds);
        // A narrower mask still filters by the stored attributes.
        EXPECT_EQ(names, full) << int(mask);
    }
}

TEST_F(DosTree, ReleasedListingsKeepTheirAliases) {
    make_dir("c/w");
    write_file("c/w/Long File Name B.text");
    set_mtime(path("c/w"), time(nullptr) - 10);
    list_names("C:\\W\\*.*");
    // Made by the layer: the listing grew, and a fresh reading would number the names anew.
    int h = dos_create("C:\\W\\Long File Name A.text");
    ASSERT_GE(h, 0);
    dos_close(h);
    std::vector<std::string> before = list_names("C:\\W\\*.*");
    uint64_t reads = directory_reads();
    // Releasing drops the kept listing, yet the aliases already given stay with their names.
    dos_release_directory("C:\\W");
    EXPECT_EQ(list_names("C:\\W\\*.*"), before);
    EXPECT_GT(directory_reads(), reads);  // read again, not kept
}
