/*
 * Checks the file calls of the DOS layer against a host tree. Files are reached by 8.3 alias or
 * long name in any case, and the calls cover create, read, seek, delete, rename, directories and
 * links. The *_exact calls instead take a host name literally. Other tests cover read-only files
 * and drives, names with shell characters, moves across file systems, full disks and copying
 * between handles with dos_transfer. They also check that while a DirectoryTrust is alive, the
 * layer's own changes still show at once. Tests that mount a file system run only as root and skip
 * otherwise.
 */
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <vector>

#include "dos_test_tree.h"
#include "platform/lfn.h"

using namespace platform;

// A seek returns the new position, so seeking 0 from the end gives the size, 11. A second close of
// the same handle fails.
TEST_F(DosTree, CreateWriteSeekReadRoundTrip) {
    int h = dos_create("C:\\New File.Txt");
    ASSERT_GE(h, 0);
    EXPECT_EQ(dos_write(h, "hello world", 11), 11);
    EXPECT_EQ(dos_seek(h, 6, SEEK_FROM_START), 6);
    char buffer[16] = {};
    EXPECT_EQ(dos_read(h, buffer, 5), 5);
    EXPECT_STREQ(buffer, "world");
    EXPECT_EQ(dos_seek(h, 0, SEEK_FROM_END), 11);
    EXPECT_EQ(dos_close(h), 0);
    EXPECT_EQ(dos_close(h), -1);
    EXPECT_EQ(read_file("c/New File.Txt"), "hello world");  // the name exactly as given
    // The listing shows the new size at once.
    platform::FindData f;
    // The alias is made from the long name, NEWFIL~1.TXT here, and it lists the written size right
    // away.
    ASSERT_EQ(dos_find_first("C:\\NEWFIL~1.TXT", 0x16, f), 0);
    EXPECT_EQ(f.size, 11u);
    dos_find_close(f);
}

// The alias and the long name both resolve in any case. Forward slashes work, and "." and ".."
// inside a path are resolved.
TEST_F(DosTree, LookupsIgnoreCase) {
    write_file("c/Mixed Case Name.txt", "long");
    write_file("c/readme.txt", "short");
    make_dir("c/SubDir");
    write_file("c/SubDir/inner", "in");
    for (const char* name : {"C:\\MIXEDC~1.TXT", "c:\\mixedc~1.txt", "C:\\mixed case name.TXT",
                             "C:\\Mixed Case Name.txt"}) {
        int h = dos_open(name, OPEN_READ);
        EXPECT_GE(h, 0) << name;
        char b[8] = {};
        // Asking for 8 bytes of a 4-byte file returns 4.
        EXPECT_EQ(dos_read(h, b, 8), 4);
        dos_close(h);
    }
    for (const char* name : {"C:\\README.TXT", "C:/Readme.Txt", "C:\\SUBDIR\\INNER",
                             "C:\\subdir\\..\\SUBDIR\\.\\inner"}) {
        int h = dos_open(name, OPEN_READ);
        EXPECT_GE(h, 0) << name;
        dos_close(h);
    }
    // Host paths too, exact or in another case.
    int h = dos_open((root_ + "/C/SUBDIR/INNER").c_str(), OPEN_READ);
    EXPECT_GE(h, 0);
    dos_close(h);
}

// A DOS name is looked up as its upper-case form, so both README and readme reach the host file
// README. The lower-case twin gets the alias README~1 and is reachable only that way, and deleting
// through that alias removes only the twin.
TEST_F(DosTree, CaseTwinsStayApart) {
    write_file("c/README", "upper");
    write_file("c/readme", "lower");
    auto content = [](const char* name) {
        int h = dos_open(name, OPEN_READ);
        char b[8] = {};
        // A failed open leaves the buffer zeroed, so content returns an empty string.
        if (h >= 0) dos_read(h, b, 7), dos_close(h);
        return std::string(b);
    };
    EXPECT_EQ(content("C:\\README"), "upper");
    EXPECT_EQ(content("C:\\readme"), "upper");  // panels show 8.3 names in lower case
    EXPECT_EQ(content("C:\\README~1"), "lower");
    EXPECT_EQ(dos_delete("C:\\README~1"), 0);
    EXPECT_TRUE(exists("c/README"));
    EXPECT_FALSE(exists("c/readme"));
}

// Creating through an existing alias truncates the long-named file it stands for instead of adding
// a file named LONGFI~1.TEX, so the listing still holds one entry.
TEST_F(DosTree, CreateThroughAnAliasTruncatesThatFile) {
    write_file("c/Long File Name.text", "old content");
    int h = dos_create("C:\\LONGFI~1.TEX");
    ASSERT_GE(h, 0);
    dos_close(h);
    EXPECT_EQ(read_file("c/Long File Name.text"), "");
    EXPECT_EQ(list_names("C:\\*.*").size(), 1u);
}

// A rename refuses an existing target but accepts a change of case only, and it can move a file
// into another directory. Removing a directory fails while it is non-empty or is its drive's
// current directory. Delete refuses directories and missing names.
TEST_F(DosTree, NamesChangingOperations) {
    write_file("c/a.txt", "a");
    write_file("c/b.txt", "b");
    EXPECT_EQ(dos_rename("C:\\A.TXT", "C:\\B.TXT"), -1);  // the target exists
    EXPECT_EQ(dos_rename("C:\\A.TXT", "C:\\A Long Name.txt"), 0);
    EXPECT_TRUE(exists("c/A Long Name.txt"));
    EXPECT_EQ(dos_rename("C:\\ALONGN~1.TXT", "C:\\a long name.TXT"), 0);  // case only
    EXPECT_TRUE(exists("c/a long name.TXT"));
    EXPECT_EQ(dos_make_dir("C:\\New Dir"), 0);
    EXPECT_EQ(dos_make_dir("C:\\NEWDIR~1"), -1);  // exists
    EXPECT_EQ(dos_rename("C:\\B.TXT", "C:\\NEWDIR~1\\B.TXT"), 0);
    EXPECT_TRUE(exists("c/New Dir/B.TXT"));
    EXPECT_EQ(dos_remove_dir("C:\\NEWDIR~1"), -1);  // not empty
    EXPECT_EQ(dos_delete("C:\\NEWDIR~1"), -1);      // a directory
    EXPECT_EQ(dos_delete("C:\\NEWDIR~1\\B.TXT"), 0);
    EXPECT_EQ(dos_change_dir("C:\\NEWDIR~1"), 0);
    EXPECT_EQ(dos_remove_dir("C:\\NEWDIR~1"), -1);  // current directory
    EXPECT_EQ(dos_change_dir("C:\\"), 0);
    EXPECT_EQ(dos_remove_dir("C:\\NEWDIR~1"), 0);
    EXPECT_FALSE(exists("c/New Dir"));
    EXPECT_EQ(dos_delete("C:\\MISSING"), -1);
    EXPECT_EQ(dos_rename("C:\\MISSING", "C:\\OTHER"), -1);
}

// dos_exact_path finds only an entry whose host name is equal as written, so neither an alias nor
// a case variant matches, and it returns that entry's DOS path. So create_exact makes a new
// longfi~1.txt beside Long File Name.txt, and make_dir_exact makes a readme directory beside
// README. The look-alike then gets an alias other than LONGFI~1.TXT.
TEST_F(DosTree, ExactHostNamesNeverTakeAnAliasOrAnotherCase) {
    write_file("c/Long File Name.txt", "long");  // LONGFI~1.TXT
    write_file("c/README", "upper");
    std::string p;
    EXPECT_FALSE(dos_exact_path("C:\\", "longfi~1.txt", p));
    EXPECT_FALSE(dos_exact_path("C:\\", "readme", p));
    ASSERT_TRUE(dos_exact_path("C:\\", "Long File Name.txt", p));
    EXPECT_EQ(p, "C:\\LONGFI~1.TXT");

    int h = dos_create_exact("C:\\", "longfi~1.txt");
    ASSERT_GE(h, 0);
    EXPECT_EQ(dos_write(h, "look-alike", 10), 10);
    dos_close(h);
    EXPECT_EQ(read_file("c/longfi~1.txt"), "look-alike");
    EXPECT_EQ(read_file("c/Long File Name.txt"), "long");
    EXPECT_EQ(dos_make_dir_exact("C:\\", "readme"), 0);
    EXPECT_EQ(dos_make_dir_exact("C:\\", "readme"), -1);
    EXPECT_EQ(read_file("c/README"), "upper");

    ASSERT_TRUE(dos_exact_path("C:\\", "longfi~1.txt", p));
    EXPECT_NE(p, "C:\\LONGFI~1.TXT");
    std::string dir;
    ASSERT_TRUE(dos_exact_path("C:\\", "readme", dir));
    // rename_exact moves an entry into a directory under a given host name. It fails if that exact
    // name is already there, even though OTHER itself is free.
    EXPECT_EQ(dos_rename_exact(p.c_str(), dir.c_str(), "README"), 0);
    EXPECT_EQ(read_file("c/readme/README"), "look-alike");
    write_file("c/other", "o");
    EXPECT_EQ(dos_rename_exact("C:\\OTHER", dir.c_str(), "README"), -1);  // taken exactly

    // A typed name: the exact host name first, then another case; never an alias.
    std::string host;
    ASSERT_TRUE(dos_host_name_in("C:\\", "readme", host));
    EXPECT_EQ(host, "readme");
    ASSERT_TRUE(dos_host_name_in("C:\\", "ReadMe", host));
    EXPECT_EQ(host, "README");
    EXPECT_FALSE(dos_host_name_in("C:\\", "LONGFI~1.TXT", host));
}

// Host mode 0444 reads as read-only. Opening for writing, creating over the file and deleting it
// all fail and keep the content, until setting attributes to 0 clears the bit.
TEST_F(DosTree, ReadOnlyFilesRefuseWritesUntilCleared) {
    write_file("c/locked", "keep");
    chmod(path("c/locked").c_str(), 0444);
    EXPECT_EQ(dos_open("C:\\LOCKED", OPEN_WRITE), -1);
    EXPECT_EQ(dos_create("C:\\LOCKED"), -1);
    EXPECT_EQ(dos_delete("C:\\LOCKED"), -1);
    EXPECT_EQ(read_file("c/locked"), "keep");
    EXPECT_EQ(dos_set_attributes("C:\\LOCKED", 0), 0);
    EXPECT_EQ(dos_delete("C:\\LOCKED"), 0);
}

// ":ro" on a mapping refuses every change through D:, while reading still works. That includes the
// long-name call lfn_make_dir and a create given a host path inside the drive's folder.
TEST_F(DosTree, ReadOnlyDriveRefusesEveryChange) {
    make_dir("d/dir");
    write_file("d/file", "data");
    map("D=" + path("d") + ":ro");
    EXPECT_TRUE(dos_drive_read_only('D'));
    int h = dos_open("D:\\FILE", OPEN_READ);
    EXPECT_GE(h, 0);
    dos_close(h);
    EXPECT_EQ(dos_open("D:\\FILE", OPEN_WRITE), -1);
    EXPECT_EQ(dos_open("D:\\FILE", OPEN_READ_WRITE), -1);
    EXPECT_EQ(dos_create("D:\\FILE"), -1);
    EXPECT_EQ(dos_create("D:\\NEW"), -1);
    EXPECT_EQ(dos_delete("D:\\FILE"), -1);
    EXPECT_EQ(dos_rename("D:\\FILE", "D:\\OTHER"), -1);
    EXPECT_EQ(dos_make_dir("D:\\NEWDIR"), -1);
    EXPECT_EQ(dos_remove_dir("D:\\DIR"), -1);
    EXPECT_EQ(dos_set_attributes("D:\\FILE", ATTR_HIDDEN), -1);
    EXPECT_EQ(lfn_make_dir("D:\\Long Dir"), -1);
    EXPECT_EQ(dos_create((path("d") + "/via-host-path").c_str()), -1);
    EXPECT_EQ(read_file("d/file"), "data");
    EXPECT_EQ(list_names("D:\\*.*"), (std::vector<std::string>{"DIR", "FILE"}));
}

// Every name is listed, opened through the alias from the listing and read back. Each file holds
// its own name, so its content must equal the long name that dos_find_long_name reports. No PWNED
// file appearing shows that no name was run by a shell.
TEST_F(DosTree, HostileNamesAreOnlyNames) {
    std::vector<std::string> names{"with space",      "quote\"s'",          "semi;colon",
                                   "$(touch PWNED)",  "`touch PWNED`",      "new\nline",
                                   "bad\xff\xfeutf8", std::string(255, 'x')};
    for (const std::string& n : names) write_file("c/" + n, n);
    FindData f;
    ASSERT_EQ(dos_find_first("C:\\*.*", 0x16, f), 0);
    int seen = 0;
    do {
        std::string long_name;
        ASSERT_TRUE(dos_find_long_name(f, long_name));
        int h = dos_open((std::string("C:\\") + f.name).c_str(), OPEN_READ);
        ASSERT_GE(h, 0) << f.name;
        std::string content(300, '\0');
        // The 300-byte buffer is cut to the count dos_read returns. That is enough here, since no
        // name is longer than 255 bytes.
        content.resize(size_t(dos_read(h, content.data(), content.size())));
        dos_close(h);
        EXPECT_EQ(content, long_name);
        ++seen;
    } while (dos_find_next(f) == 0);
    EXPECT_EQ(seen, int(names.size()));
    EXPECT_FALSE(exists("c/PWNED"));
    EXPECT_EQ(dos_create(("C:\\" + std::string(256, 'y')).c_str()), -1);  // too long for the host
}

// dos_read_link returns a symlink's text even when its target is missing, and it fails on a
// regular file. dos_make_link makes a new link under a long name and fails when the name is taken
// in any case. Links are listed with aliases like other entries. readlink then returns 10, the
// length of "../nowhere".
TEST_F(DosTree, LinksAreReadAndMadeAsEntriesOfTheirOwn) {
    ASSERT_EQ(symlink("../nowhere", path("c/Dangling Link").c_str()), 0);
    write_file("c/PLAIN");
    std::string text;
    EXPECT_EQ(dos_read_link("C:\\DANGLI~1", text), 0);
    EXPECT_EQ(text, "../nowhere");
    EXPECT_EQ(dos_read_link("C:\\PLAIN", text), -1);
    EXPECT_EQ(dos_make_link("C:\\New Link", text), 0);
    EXPECT_EQ(dos_make_link("C:\\plain", text), -1);  // the name is taken
    EXPECT_EQ(list_names("C:\\*.*"), (std::vector<std::string>{"DANGLI~1", "NEWLIN~1", "PLAIN"}));
    char made[32] = {};
    EXPECT_EQ(readlink(path("c/New Link").c_str(), made, sizeof made - 1), 10);
    EXPECT_STREQ(made, "../nowhere");
}

// Another drive, or another host file system under one drive: only a copy gets a file there.
TEST_F(DosTree, RenameToAnotherDeviceSaysSo) {
    write_file("c/A.TXT", "a");
    make_dir("d");
    map("D=" + path("d") + ";");
    // A move that needs a copy returns DOS_NOT_SAME_DEVICE instead of -1. That holds between
    // drives and also into a mount inside one drive, and the source stays where it was.
    EXPECT_EQ(dos_rename("C:\\A.TXT", "D:\\A.TXT"), DOS_NOT_SAME_DEVICE);
    if (geteuid() != 0) GTEST_SKIP() << "mounting a file system inside a drive needs root";
    make_dir("c/MNT");
    if (mount("tmpfs", path("c/MNT").c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    EXPECT_EQ(dos_rename("C:\\A.TXT", "C:\\MNT\\A.TXT"), DOS_NOT_SAME_DEVICE);
    EXPECT_EQ(read_file("c/A.TXT"), "a");
    umount2(path("c/MNT").c_str(), MNT_DETACH);
}

// On a 64 KiB tmpfs a 1 MiB write returns fewer bytes than asked instead of failing, and free
// clusters then read 0.
TEST_F(DosTree, FullDiskGivesAShortWrite) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    make_dir("small");
    if (mount("tmpfs", path("small").c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    map("E=" + path("small"));
    int h = dos_create("E:\\FILL");
    ASSERT_GE(h, 0);
    std::string block(1 << 20, 'x');
    int64_t written = dos_write(h, block.data(), block.size());
    EXPECT_LT(written, int64_t(block.size()));
    dos_close(h);
    DiskFree free{};
    EXPECT_EQ(dos_disk_free('E', free), 0);
    EXPECT_EQ(free.free_clusters, 0u);
    // A transfer names the side that failed.
    write_file("c/big", block);
    int from = dos_open("C:\\BIG", OPEN_READ), to = dos_create("E:\\MORE");
    ASSERT_GE(from, 0);
    ASSERT_GE(to, 0);
    TransferFault fault = TransferFault::None;
    // The source can still be read, so the failure is reported with fault set to Write, telling
    // the caller which handle failed.
    EXPECT_EQ(dos_transfer(from, to, block.data(), block.size(), fault), -1);
    EXPECT_EQ(fault, TransferFault::Write);
    dos_close(from);
    dos_close(to);
    dos_reset("C=/nonexistent-test-drive;H=;Z=");
    umount2(path("small").c_str(), MNT_DETACH);
}

TEST_F(DosTree, WhileDirectoriesAreTrustedTheLayersOwnChangesShowAtOnce) {
    make_dir("c/w");
    write_file("c/w/Long File Name.txt", "long");  // LONGFI~1.TXT
    write_file("c/w/README", "upper");
    write_file("c/w/plain", "data");
    // Time stamps of an earlier clock tick than the reading: the listing is trusted at once.
    timeval past[2] = {{time(nullptr) - 10, 0}, {time(nullptr) - 10, 0}};
    ASSERT_EQ(utimes(path("c/w").c_str(), past), 0);
    ASSERT_EQ(utimes(path("c").c_str(), past), 0);
    // The folders' times were set 10 seconds back before trust began. The checks below show that
    // the layer's own exact create, make_dir and set_attributes are seen at once. The look-alike
    // is found right after it is made, and new attribute bits read back.
    DirectoryTrust trust;
    EXPECT_EQ(list_names("C:\\W\\*.*").size(), 5u);
    std::string p;
    EXPECT_FALSE(dos_exact_path("C:\\W", "longfi~1.txt", p));
    EXPECT_FALSE(dos_exact_path("C:\\W", "readme", p));
    int h = dos_create_exact("C:\\W", "longfi~1.txt");
    ASSERT_GE(h, 0);
    EXPECT_EQ(dos_write(h, "look-alike", 10), 10);
    dos_close(h);
    EXPECT_EQ(read_file("c/w/longfi~1.txt"), "look-alike");
    EXPECT_EQ(read_file("c/w/Long File Name.txt"), "long");
    EXPECT_TRUE(dos_exact_path("C:\\W", "longfi~1.txt", p));
    EXPECT_EQ(dos_make_dir_exact("C:\\W", "readme"), 0);
    EXPECT_EQ(dos_make_dir_exact("C:\\W", "readme"), -1);
    EXPECT_EQ(read_file("c/w/README"), "upper");

    uint8_t a = 0;
    ASSERT_EQ(dos_get_attributes("C:\\W\\PLAIN", a), 0);
    EXPECT_EQ(a, ATTR_ARCHIVE);
    ASSERT_EQ(dos_set_attributes("C:\\W\\PLAIN", ATTR_READONLY | ATTR_HIDDEN), 0);
    ASSERT_EQ(dos_get_attributes("C:\\W\\PLAIN", a), 0);
    EXPECT_EQ(a, ATTR_READONLY | ATTR_HIDDEN);
    ASSERT_EQ(dos_get_attributes(p.c_str(), a), 0);  // the look-alike, written meanwhile
    EXPECT_EQ(a, ATTR_ARCHIVE);

    // The size as opened, and the data still read from the start.
    h = dos_open("C:\\W\\README", OPEN_READ);
    ASSERT_GE(h, 0);
    // The size is the one recorded at open, and a closed handle gives -1.
    EXPECT_EQ(dos_opened_size(h), 5);
    char buffer[8] = {};
    EXPECT_EQ(dos_read(h, buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "upper");
    dos_close(h);
    EXPECT_EQ(dos_opened_size(h), -1);
}

// Each case copies through a 1024-byte buffer until dos_transfer returns 0. The 3000-byte source
// must take exactly 3 steps whether or not the target shares its file system: 1024, 1024, then
// 952. /proc/self/status lists no size, so only a positive total is checked. If no folder can be
// made in /dev/shm, the second case stays on C:.
TEST_F(DosTree, TransfersMoveWholeFilesInTheKernelOrThroughTheBuffer) {
    char other[] = "/dev/shm/dos_tests_XXXXXX";
    const bool shm = mkdtemp(other) != nullptr;
    map(shm ? "E=" + std::string(other) : "");
    std::string data;
    for (int i = 0; i < 3000; ++i) data += char('a' + i % 26);
    write_file("c/source", data);
    struct Case {
        const char* from;
        const char* to;
        bool whole;  // the source is `data`; else a kernel file that lists no size
    } cases[] = {
        {"C:\\SOURCE", "C:\\SAME", true},                       // one file system
        {"C:\\SOURCE", shm ? "E:\\OTHER" : "C:\\OTHER", true},  // another one
        {"/proc/self/status", "C:\\STATUS", false},
    };
    for (const Case& c : cases) {
        int from = dos_open(c.from, OPEN_READ), to = dos_create(c.to);
        ASSERT_GE(from, 0) << c.from;
        ASSERT_GE(to, 0) << c.to;
        std::vector<char> buffer(1024);
        TransferFault fault = TransferFault::None;
        int64_t total = 0, got = 0;
        int steps = 0;
        // The loop ends at 0, the end of the source, or at -1 on failure, so the next checks need
        // 0 and no fault.
        while ((got = dos_transfer(from, to, buffer.data(), buffer.size(), fault)) > 0) {
            total += got;
            ++steps;
        }
        EXPECT_EQ(got, 0) << c.to;
        EXPECT_EQ(fault, TransferFault::None) << c.to;
        dos_close(from);
        dos_close(to);
        if (c.whole) {
            EXPECT_EQ(total, 3000) << c.to;
            EXPECT_EQ(steps, 3) << c.to;
            FindData f;
            ASSERT_EQ(dos_find_first(c.to, 0x16, f), 0) << c.to;
            EXPECT_EQ(f.size, 3000u) << c.to;
            dos_find_close(f);
        } else {
            EXPECT_GT(total, 0) << c.from;
        }
    }
    EXPECT_EQ(read_file("c/SAME"), data);
    if (shm) {
        EXPECT_FALSE(std::filesystem::exists(path("c/OTHER")));  // it went to E:
        std::string copied;
        int h = dos_open("E:\\OTHER", OPEN_READ);
        ASSERT_GE(h, 0);
        std::vector<char> back(4000);
        copied.assign(back.data(), size_t(dos_read(h, back.data(), back.size())));
        dos_close(h);
        EXPECT_EQ(copied, data);
        std::filesystem::remove_all(other);
    } else {
        EXPECT_EQ(read_file("c/OTHER"), data);
    }
}

// run does the same sequence twice under different top folders, once with a DirectoryTrust and
// once without. It records whether each create was made or refused. Outcomes are compared from the
// first space on, which drops the top name since it has no space. The two runs must end alike.
TEST_F(DosTree, PathsResolveAlikeWhetherDirectoriesAreTrustedOrNot) {
    // Each step changes the names a path goes through, then uses the path again.
    auto run = [this](bool trusted, const std::string& top) {
        std::unique_ptr<DirectoryTrust> trust;
        if (trusted) trust = std::make_unique<DirectoryTrust>();
        const std::string c = "C:\\" + top;
        std::vector<std::string> seen;
        auto put = [&](const std::string& path, const std::string& text) {
            int h = dos_create(path.c_str());
            seen.push_back(path + (h >= 0 ? " made" : " refused"));
            if (h >= 0) dos_write(h, text.data(), text.size()), dos_close(h);
        };
        EXPECT_EQ(dos_make_dir(c.c_str()), 0);
        EXPECT_EQ(dos_make_dir_exact(c.c_str(), "Long Dir Name"), 0);
        put(c + "\\long dir name\\one", "1");  // another case: the only such entry
        EXPECT_EQ(dos_make_dir_exact(c.c_str(), "long dir name"), 0);
        put(c + "\\long dir name\\two", "2");  // now the exact name
        EXPECT_EQ(dos_make_dir((c + "\\SUB").c_str()), 0);
        put(c + "\\SUB\\three", "3");
        EXPECT_EQ(dos_rename((c + "\\SUB").c_str(), (c + "\\MOVED").c_str()), 0);
        put(c + "\\SUB\\four", "4");  // its directory is gone
        put(c + "\\MOVED\\five", "5");
        EXPECT_EQ(dos_delete((c + "\\MOVED\\THREE").c_str()), 0);
        EXPECT_EQ(dos_delete((c + "\\MOVED\\FIVE").c_str()), 0);
        EXPECT_EQ(dos_remove_dir((c + "\\MOVED").c_str()), 0);
        put(c + "\\MOVED\\six", "6");
        return seen;
    };
    const std::vector<std::string> plain = run(false, "PLAIN");
    const std::vector<std::string> trusted = run(true, "TRUSTED");
    ASSERT_EQ(plain.size(), trusted.size());
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(plain[i].substr(plain[i].find(' ')), trusted[i].substr(trusted[i].find(' ')))
            << trusted[i];
    for (const char* top : {"c/PLAIN", "c/TRUSTED"}) {
        const std::string t(top);
        EXPECT_EQ(read_file(t + "/Long Dir Name/one"), "1");
        EXPECT_EQ(read_file(t + "/long dir name/two"), "2");
        EXPECT_FALSE(std::filesystem::exists(path(t + "/MOVED")));
        EXPECT_FALSE(std::filesystem::exists(path(t + "/SUB")));
    }
    // Index 3 is the fourth create, into SUB after it was renamed to MOVED, and the trusted run
    // must refuse it too.
    EXPECT_EQ(trusted[3], "C:\\TRUSTED\\SUB\\four refused");
}
