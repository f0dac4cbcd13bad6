/*
 * Checks how drive letters map to host folders and how DOS state follows that mapping. The tests
 * cover the mapping string with its defaults and read-only flags, floppy readiness and drive
 * selection, and conversion between host and DOS paths. They also cover each drive's own current
 * directory, which the process working directory tracks, and free space taken from statvfs. Each
 * test changes the mapping through the DosTree fixture's map or dos_reset.
 */
#include <sys/statvfs.h>
#include <unistd.h>

#include "dos_test_tree.h"

using namespace platform;

namespace {
// A failed lookup counts as a non-fatal test failure, and the string is returned as it stands.
std::string current_dir(char letter) {
    std::string out;
    EXPECT_EQ(dos_get_current_dir(letter, out), 0) << letter;
    return out;
}
// Returns an empty string when getcwd fails.
std::string working_directory() {
    char b[PATH_MAX];
    return getcwd(b, sizeof b) ? b : "";
}
}  // namespace

// dos_reset(nullptr) reads HALCYON_DRIVES and fills the gaps. C: becomes a folder under
// XDG_DATA_HOME/halcyon/drive_c, created if missing, and H: becomes HOME. "z=" with no folder
// unmaps Z:, which the mapping still lists as "Z=" in upper case. The environment variables are
// restored afterwards for later tests.
TEST_F(DosTree, MappingWithDefaultsAndRemovals) {
    make_dir("home");
    make_dir("data");
    std::string old_home = getenv("HOME") ? getenv("HOME") : "";
    const char* old_xdg = getenv("XDG_DATA_HOME");
    std::string saved_xdg = old_xdg ? old_xdg : "";
    setenv("HOME", path("home").c_str(), 1);
    setenv("XDG_DATA_HOME", path("data").c_str(), 1);
    setenv("HALCYON_DRIVES", ("D=" + path("c") + ":ro;z=").c_str(), 1);
    dos_reset(nullptr);
    // Unsetting the variable right after the reset shows the mapping is held from the reset
    // itself.
    unsetenv("HALCYON_DRIVES");
    EXPECT_TRUE(exists("data/halcyon/drive_c"));  // the private system drive, made on first use
    EXPECT_EQ(dos_drive_mapping(), "C=" + path("data/halcyon/drive_c") + ";D=" + path("c") +
                                       ":ro;H=" + path("home") + ";Z=");
    EXPECT_TRUE(dos_drive_mapped('H'));
    EXPECT_FALSE(dos_drive_mapped('Z'));
    EXPECT_TRUE(dos_drive_read_only('D'));
    EXPECT_FALSE(dos_drive_read_only('C'));
    setenv("HOME", old_home.c_str(), 1);
    if (old_xdg)
        setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

// Verifying unit 0 gives 0x80 while unit 1, with B: mapped, gives 0. Selecting an unmapped drive
// fails and leaves the current drive as it was.
TEST_F(DosTree, FloppiesAreReadyOnlyWhenMapped) {
    make_dir("floppy");
    map("B=" + path("floppy"));
    EXPECT_EQ(bios_disk_verify(0, 1, 2, 1, 1), 0x80);
    EXPECT_EQ(bios_disk_verify(1, 1, 2, 1, 1), 0);
    EXPECT_EQ(dos_select_drive('A'), -1);
    EXPECT_EQ(dos_select_drive('B'), 0);
    EXPECT_EQ(dos_current_drive(), 'B');
    EXPECT_EQ(dos_select_drive('Q'), -1);
    EXPECT_EQ(dos_current_drive(), 'B');
}

// A host path goes to the drive whose folder is its longest prefix at a path-component boundary.
// So c/sub/deeper is D:\DEEPER, but c/subway stays under C:. A path under no drive, such as /usr,
// fails. The reverse lookup accepts a lower-case DOS path.
TEST_F(DosTree, LongestPrefixDecidesTheDrive) {
    make_dir("c/sub/deeper");
    map("D=" + path("c/sub"));
    std::string dos;
    ASSERT_TRUE(dos_path_from_host(path("c/sub/deeper"), dos));
    EXPECT_EQ(dos, "D:\\DEEPER");
    ASSERT_TRUE(dos_path_from_host(path("c"), dos));
    EXPECT_EQ(dos, "C:\\");
    ASSERT_TRUE(dos_path_from_host(path("c/subway"), dos));  // not D:, a sibling
    EXPECT_EQ(dos, "C:\\SUBWAY");
    EXPECT_FALSE(dos_path_from_host("/usr", dos));
    std::string host;
    ASSERT_TRUE(host_path_from_dos("d:\\deeper", host));
    EXPECT_EQ(host, path("c/sub/deeper"));
}

// After a remap the current drive and directory come from the process working directory. "Project
// Files" is shown by its alias and "src" in upper case.
TEST_F(DosTree, StartDirectoryComesFromTheWorkingDirectory) {
    make_dir("c/Project Files/src");
    ASSERT_EQ(chdir(path("c/Project Files/src").c_str()), 0);
    map("");
    EXPECT_EQ(dos_current_drive(), 'C');
    EXPECT_EQ(current_dir('C'), "C:\\PROJEC~1\\SRC");
}

// Each drive keeps its own directory, and the process working directory follows only the current
// drive. Changing D: while C: is current leaves the working directory in C:, and selecting D: then
// moves it. A missing directory or a file fails with -1.
TEST_F(DosTree, CurrentDirectoryPerDriveAndTheProcessFollows) {
    make_dir("c/one/two");
    make_dir("d/three");
    map("D=" + path("d"));
    EXPECT_EQ(dos_change_dir("C:\\ONE\\TWO"), 0);
    EXPECT_EQ(working_directory(), path("c/one/two"));
    EXPECT_EQ(dos_change_dir("D:\\THREE"), 0);  // another drive: only its own
    EXPECT_EQ(working_directory(), path("c/one/two"));
    EXPECT_EQ(current_dir('C'), "C:\\ONE\\TWO");
    EXPECT_EQ(current_dir('D'), "D:\\THREE");
    EXPECT_EQ(dos_select_drive('D'), 0);
    EXPECT_EQ(working_directory(), path("d/three"));
    EXPECT_EQ(dos_change_dir(".."), 0);
    EXPECT_EQ(dos_change_dir("..\\..\\.."), 0);  // held at the root
    EXPECT_EQ(current_dir('D'), "D:\\");
    EXPECT_EQ(dos_change_dir("C:..\\"), 0);  // relative to C:'s own directory
    EXPECT_EQ(current_dir('C'), "C:\\ONE");
    EXPECT_EQ(dos_change_dir("D:\\NOWHERE"), -1);
    write_file("d/file");
    EXPECT_EQ(dos_change_dir("D:\\FILE"), -1);
    std::string none;
    EXPECT_EQ(dos_get_current_dir('A', none), -1);
}

// Sectors are fixed at 512 bytes, so sectors_per_cluster times 512 must equal f_frsize. For
// example, an f_frsize of 4096 gives 8 sectors per cluster. Free clusters may drift between the
// two readings, so they are compared within 1% plus 64. A mapped drive whose folder was removed
// fails just like an unmapped one.
TEST_F(DosTree, FreeSpaceFromTheHost) {
    make_dir("gone");
    map("D=" + path("gone"));
    std::filesystem::remove(path("gone"));
    DiskFree f{};
    ASSERT_EQ(dos_disk_free('C', f), 0);
    struct statvfs fs {};
    ASSERT_EQ(statvfs(path("c").c_str(), &fs), 0);
    EXPECT_EQ(f.bytes_per_sector, 512u);
    EXPECT_EQ(uint64_t(f.sectors_per_cluster) * 512, fs.f_frsize);
    EXPECT_EQ(f.total_clusters, uint64_t(fs.f_blocks));
    EXPECT_NEAR(double(f.free_clusters), double(fs.f_bavail), double(fs.f_bavail) / 100 + 64);
    EXPECT_EQ(dos_disk_free('D', f), -1);  // mapped but missing
    EXPECT_EQ(dos_disk_free('Q', f), -1);  // unmapped
    EXPECT_EQ(dos_version(), 7);
}
