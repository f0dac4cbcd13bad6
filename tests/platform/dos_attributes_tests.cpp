/*
 * Checks the DOS attribute layer over a host tree. Bits set with dos_set_attributes must read back
 * the same through dos_get_attributes and in find listings, and they are kept as text in the
 * user.DOSATTRIB extended attribute. Each test builds host entries under the DosTree fixture's
 * drive folders, then reaches them by DOS paths. Further tests cover dot-named entries, symlinks,
 * volume labels read from user.dos.volume_label, and a file system without user xattrs. The test
 * that mounts one runs only as root and remaps drives before unmounting.
 */
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "dos_test_tree.h"

using namespace platform;

namespace {
// An empty value, a missing attribute and a read error all give an empty string. At most 15 bytes
// are read, leaving the buffer's last byte zero.
std::string stored_text(const std::string& host) {
    char b[16] = {};
    ssize_t n = getxattr(host.c_str(), "user.DOSATTRIB", b, sizeof b - 1);
    return n > 0 ? std::string(b, size_t(n)) : std::string();
}
}  // namespace

// Each row sets bits and then checks them twice, through dos_get_attributes and through a
// dos_find_first listing with the search mask 0x16, so the two must agree. The directory bit
// follows the host entry's type. Asking for it on a file is dropped, and a directory reports it
// even when set to 0.
TEST_F(DosTree, AttributesRoundTrip) {
    write_file("c/file");
    make_dir("c/dir");
    struct Case {
        const char* path;
        uint8_t set;
        uint8_t get;
    } cases[] = {
        {"C:\\FILE", 0x00, 0x00},
        {"C:\\FILE", ATTR_ARCHIVE, ATTR_ARCHIVE},
        {"C:\\FILE", ATTR_HIDDEN, ATTR_HIDDEN},
        {"C:\\FILE", ATTR_SYSTEM | ATTR_HIDDEN, ATTR_SYSTEM | ATTR_HIDDEN},
        {"C:\\FILE", ATTR_READONLY | ATTR_ARCHIVE, ATTR_READONLY | ATTR_ARCHIVE},
        {"C:\\FILE", 0x27, 0x27},
        {"C:\\FILE", ATTR_ARCHIVE | ATTR_DIRECTORY, ATTR_ARCHIVE},  // the type is not changed
        {"C:\\DIR", 0x00, ATTR_DIRECTORY},
        {"C:\\DIR", ATTR_HIDDEN, ATTR_DIRECTORY | ATTR_HIDDEN},
        {"C:\\DIR", ATTR_READONLY | ATTR_ARCHIVE, ATTR_DIRECTORY | ATTR_READONLY | ATTR_ARCHIVE},
        {"C:\\DIR", ATTR_DIRECTORY, ATTR_DIRECTORY},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(dos_set_attributes(c.path, c.set), 0) << c.path << " " << int(c.set);
        uint8_t got = 0;
        ASSERT_EQ(dos_get_attributes(c.path, got), 0);
        EXPECT_EQ(got, c.get) << c.path << " " << int(c.set);
        FindData f;
        ASSERT_EQ(dos_find_first(c.path, 0x16, f), 0);
        EXPECT_EQ(f.attributes, c.get) << "listing of " << c.path;
        // Each search is closed before the next row starts.
        dos_find_close(f);
    }
}

// Hidden plus archive is stored as the text "0x22". Archive alone is the default for a file, so
// setting it removes the value and stored_text reads empty. A value written straight with setxattr
// ("0x4", three bytes, no terminator) is parsed the same way and reads back as ATTR_SYSTEM without
// archive.
TEST_F(DosTree, StoredFormIsSambaText) {
    write_file("c/file");
    ASSERT_EQ(dos_set_attributes("C:\\FILE", ATTR_HIDDEN | ATTR_ARCHIVE), 0);
    EXPECT_EQ(stored_text(path("c/file")), "0x22");
    ASSERT_EQ(dos_set_attributes("C:\\FILE", ATTR_ARCHIVE), 0);  // the default needs no value
    EXPECT_EQ(stored_text(path("c/file")), "");
    ASSERT_EQ(setxattr(path("c/file").c_str(), "user.DOSATTRIB", "0x4", 3, 0), 0);
    uint8_t a = 0;
    ASSERT_EQ(dos_get_attributes("C:\\FILE", a), 0);
    EXPECT_EQ(a, ATTR_SYSTEM);
}

// A host name starting with a dot reads as hidden with no stored value. The file also reads as
// archive, the directory only as its type. The directory is reached through its alias CONFIG~1.
TEST_F(DosTree, DotNamesReadAsHidden) {
    write_file("c/.profile");
    make_dir("c/.config");
    uint8_t a = 0;
    ASSERT_EQ(dos_get_attributes("C:\\.profile", a), 0);
    EXPECT_EQ(a, ATTR_HIDDEN | ATTR_ARCHIVE);
    ASSERT_EQ(dos_get_attributes("C:\\CONFIG~1", a), 0);
    EXPECT_EQ(a, ATTR_HIDDEN | ATTR_DIRECTORY);
}

// On ramfs the user xattr cannot be written, so a bit that needs a stored value fails with -1.
// Archive and read-only still succeed and read back, because neither needs the xattr.
TEST_F(DosTree, BitsThatCannotBeStoredFail) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a file system without user xattrs needs root";
    make_dir("plain");
    if (mount("ramfs", path("plain").c_str(), "ramfs", 0, nullptr) != 0)
        GTEST_SKIP() << "cannot mount a ramfs here";
    write_file("plain/file");
    map("E=" + path("plain"));
    EXPECT_EQ(dos_set_attributes("E:\\FILE", ATTR_HIDDEN), -1);
    EXPECT_EQ(dos_set_attributes("E:\\FILE", ATTR_ARCHIVE), 0);
    EXPECT_EQ(dos_set_attributes("E:\\FILE", ATTR_ARCHIVE | ATTR_READONLY), 0);
    uint8_t a = 0;
    ASSERT_EQ(dos_get_attributes("E:\\FILE", a), 0);
    EXPECT_EQ(a, ATTR_ARCHIVE | ATTR_READONLY);
    // Remapping away from E: before the lazy unmount leaves no drive pointing into the detached
    // folder.
    dos_reset("C=/nonexistent-test-drive;H=;Z=");
    umount2(path("plain").c_str(), MNT_DETACH);
}

// A symlink accepts archive, which needs no stored value, but refuses read-only with -1. The stat
// of the target afterwards shows its owner write bit still set.
TEST_F(DosTree, LinksKeepNoAttributesOfTheirOwn) {
    write_file("c/target");
    ASSERT_EQ(symlink("target", path("c/link").c_str()), 0);
    EXPECT_EQ(dos_set_attributes("C:\\LINK", ATTR_ARCHIVE), 0);
    EXPECT_EQ(dos_set_attributes("C:\\LINK", ATTR_READONLY), -1);
    struct stat st {};
    ASSERT_EQ(stat(path("c/target").c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IWUSR);  // the target is not touched
}

// A label is returned only when ATTR_VOLUME is asked for, with either slash. A 10-byte label is
// split as 8 bytes, a dot and the rest, while a 4-byte label gets no dot. An unmapped A: fails.
TEST_F(DosTree, VolumeLabels) {
    write_file("c/x");
    FindData f;
    EXPECT_EQ(dos_find_first("C:/*.*", ATTR_VOLUME, f), -1);  // unlabelled
    ASSERT_EQ(setxattr(path("c").c_str(), "user.dos.volume_label", "DISK123456", 10, 0), 0);
    ASSERT_EQ(dos_find_first("C:/*.*", ATTR_VOLUME, f), 0);
    EXPECT_STREQ(f.name, "DISK1234.56");
    EXPECT_EQ(f.attributes, ATTR_VOLUME);
    ASSERT_EQ(dos_find_first("C:\\*.*", ATTR_VOLUME, f), 0);
    EXPECT_STREQ(f.name, "DISK1234.56");
    ASSERT_EQ(setxattr(path("c").c_str(), "user.dos.volume_label", "WORK", 4, 0), 0);
    ASSERT_EQ(dos_find_first("C:/*.*", ATTR_VOLUME, f), 0);
    EXPECT_STREQ(f.name, "WORK");
    // Six two-byte letters: cut to whole letters within 11 bytes, the dot after 8 bytes.
    const std::string accents = "\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89";
    ASSERT_EQ(setxattr(path("c").c_str(), "user.dos.volume_label", accents.data(), 12, 0), 0);
    ASSERT_EQ(dos_find_first("C:/*.*", ATTR_VOLUME, f), 0);
    EXPECT_STREQ(f.name, "\xC3\x89\xC3\x89\xC3\x89\xC3\x89.\xC3\x89");
    // The label never shows in an ordinary listing.
    EXPECT_EQ(list_names("C:\\*.*"), std::vector<std::string>{"X"});
    EXPECT_EQ(dos_find_first("A:/*.*", ATTR_VOLUME, f), -1);  // no disk
}
