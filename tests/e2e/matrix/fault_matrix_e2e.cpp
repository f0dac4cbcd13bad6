// Every file command against every fault a disk can show it: a full disk, read-only drives and
// mounts, unreadable files and directories, a tree changed under a walk, a sparse file past
// 4 GB, a deep tree, links of every kind, special files, hostile names, case twins and names
// shaped like aliases. Each cell runs the real program once and checks that it ends with a
// message, loses nothing, and changes nothing outside the selection and the target.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/e2e_kit.h"
#include "e2e/file_command_kit.h"
#include "e2e/transfer_kit.h"
#include "e2e/tree_manifest.h"

namespace {

using namespace e2e;
namespace fs = std::filesystem;

// The ten file commands that form the matrix's second axis; each test cell pairs one Case with one
// of these.
enum class Command { Copy, CopyAs, Move, Delete, Rename, DirSize, Attributes, Find, Make, Extract };
// Lists each enumerator once, so that ValuesIn in the instantiation reaches every command; a new
// command also needs an entry in command_name, command_script, scope and, if its walk cannot
// pause, pauses.
const Command ALL_COMMANDS[] = {
    Command::Copy,    Command::CopyAs,     Command::Move, Command::Delete, Command::Rename,
    Command::DirSize, Command::Attributes, Command::Find, Command::Make,   Command::Extract};

// Gives the name printed on each cell's line and used in the test names by cell_name, so it must
// stay letters only; Make and Extract read as MakeArchive and ExtractArchive, e.g.
// "DiskFull_MakeArchive".
const char* command_name(Command c) {
    switch (c) {
        case Command::Copy:
            return "Copy";
        case Command::CopyAs:
            return "CopyAs";
        case Command::Move:
            return "Move";
        case Command::Delete:
            return "Delete";
        case Command::Rename:
            return "Rename";
        case Command::DirSize:
            return "DirSize";
        case Command::Attributes:
            return "Attributes";
        case Command::Find:
            return "Find";
        case Command::Make:
            return "MakeArchive";
        case Command::Extract:
            return "ExtractArchive";
    }
    return "?";
}

// Searched for anywhere in the run's output; its presence lets an empty file in the target pass
// the arrival check as one the engine found no room for.
const std::string OUT_OF_SPACE = "Out of free space!";
// Compared with the content of an arrived regular file in the no_room check, so it must be in the
// same form the manifest gives an empty file.
const std::string EMPTY_FILE = "1469598103934665603/0";  // the digest of no bytes
// Typed into the CopyAs and Rename prompts; scope and the arrival check cut paths by these
// lengths, e.g. "d/NEWCOPY/x" less 2 + 7 characters leaves "/x". ARCHIVE is typed as the name for
// Make.
const std::string COPY_NAME = "NEWCOPY", NEW_NAME = "RENAMED", ARCHIVE = "Q.ZIP";

// A cell's sandbox: C: (the selection, row 0 of the left panel, beside bystanders), D: (the
// target, the right panel) and, for EXTRACT, E: holding only an archive of the selection.
struct Cell {
    // Owns the sandbox directory; c, d and e below its root are the drives, and it is destroyed
    // after every other member.
    Sandbox box;
    std::string selected;  // host name of the selected entry in C:'s root
    std::string settings = "ask_delete=0;\n";
    // Appended as ":ro" to the C and D entries of HALCYON_DRIVES, so only the program's drive map
    // refuses writes while the host directories stay writable, unlike read_only_mount.
    bool c_read_only = false, d_read_only = false;
    // Held until the Cell is destroyed; declared after box, so they go before it.
    std::vector<std::unique_ptr<transfer::SmallDisk>> disks;
    // Paths bind-mounted by read_only_mount, in the order mounted.
    std::vector<std::string> bind_mounts;
    std::string skip;  // why the cell cannot run here
    // Detaches the bind mounts newest first with a lazy detach, before any member is destroyed;
    // results are ignored.
    ~Cell() {
        for (auto it = bind_mounts.rbegin(); it != bind_mounts.rend(); ++it)
            umount2(it->c_str(), MNT_DETACH);
    }
    // Absolute host path of rel on drive C:, for calls such as chmod, mkfifo and resize_file that
    // need a real path.
    std::string c(const std::string& rel) const { return box.root() + "/c/" + rel; }
    // Paths are relative to c/; cases write nested names such as T/S/b.txt without making their
    // directories first.
    void write(const std::string& rel, const std::string& data) {
        box.write_file("c/" + rel, data);
    }
    // If the tmpfs cannot be mounted, the reason goes to skip, and the test skips once the fault
    // has run.
    void small_disk(const char* size, const std::string& rel) {
        disks.push_back(std::make_unique<transfer::SmallDisk>(box, size, rel));
        if (!disks.back()->mounted) skip = "cannot mount a tmpfs here (needs root)";
    }
    // Binds the directory onto itself and then remounts that bind read-only, since Linux takes a
    // read-only flag for a bind mount only on a remount.
    void read_only_mount(const std::string& rel) {
        std::string where = box.root() + "/" + rel;
        if (mount(where.c_str(), where.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            skip = "cannot bind-mount here (needs root)";
            return;
        }
        // Recorded before the remount, so that the destructor detaches it even when the remount
        // fails.
        bind_mounts.push_back(where);
        if (mount(nullptr, where.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            skip = "cannot remount read-only here";
    }
};

// One row of the matrix: build makes the tree, fault damages it, and at_pause, if given, changes
// it while the command's walk is held.
struct Case {
    const char* name;
    std::string selected;
    std::function<void(Cell&)> build;  // the tree in C:
    std::function<void(Cell&)> fault;  // after the archive of the selection is made
    // Run while the program holds in the middle of the command's walk; returns the paths
    // changed, which are read again before the comparison.
    std::function<std::vector<std::string>(Cell&)> at_pause;
    // Copied to the sandbox before the run; set only by the two cases whose faults are mode bits.
    bool honour_permissions = false;
    // Commands this case skips; the skip message gives slowness as the reason.
    std::set<Command> not_applicable;
};

// File i of n is "f" plus two digits and holds 100 + i copies of one letter, so 20 files hold 100
// + … + 119 = 2190 bytes.
void many_files(Cell& t, const std::string& dir, int n) {
    for (int i = 0; i < n; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "f%02d.txt", i);
        t.write(dir + "/" + name, std::string(100 + i, char('a' + i % 26)));
    }
}

// Positional rows: name, selected, build, fault, at_pause, honour_permissions, not_applicable; the
// index is the first test parameter.
const Case CASES[] = {
    {"DiskFull", "T",
     [](Cell& t) {
         // A 600 KiB file cannot fit the 256k tmpfs put on d, while small.txt can; the zip holds
         // T/, big.bin and small.txt, hence "2 unpacked, 1 failed".
         t.write("T/big.bin", std::string(600 << 10, 'b'));
         t.write("T/small.txt", "small");
     },
     [](Cell& t) { t.small_disk("256k", "d"); }},
    {"ReadOnlyDrives", "T",
     [](Cell& t) {
         t.write("T/a.txt", "a");
         t.write("T/S/b.txt", "b");
     },
     [](Cell& t) { t.c_read_only = t.d_read_only = true; }},
    {"ReadOnlyMounts", "T",
     [](Cell& t) {
         t.write("T/a.txt", "a");
         t.write("T/S/b.txt", "b");
     },
     [](Cell& t) {
         // Makes both host directories read-only after the archive is made, so E: stays writable;
         // the zip of T holds T/, a.txt, S/ and S/b.txt, hence "0 unpacked, 4 failed" for Extract.
         t.read_only_mount("c");
         t.read_only_mount("d");
     }},
    {"UnreadableFile", "T",
     [](Cell& t) {
         t.write("T/a.txt", "a");
         t.write("T/b.txt", "b");
     },
     [](Cell& t) { chmod(t.c("T/a.txt").c_str(), 0); }, nullptr, true},
    {"UnreadableDirectories", "T",
     [](Cell& t) {
         t.write("T/LOCKED/x.txt", "x");
         t.write("T/NOEXEC/y.txt", "y");
         t.write("T/ok.txt", "ok");
     },
     [](Cell& t) {
         // With mode 0, LOCKED can be neither listed nor entered; with 0644, NOEXEC can be listed,
         // but its entries cannot be reached without search permission.
         chmod(t.c("T/LOCKED").c_str(), 0);
         chmod(t.c("T/NOEXEC").c_str(), 0644);
     },
     nullptr, true},
    {"DirectoryRemovedInTheWalk", "T",
     [](Cell& t) {
         many_files(t, "T", 20);
         many_files(t, "T/ZSUB", 10);
     },
     nullptr,
     [](Cell& t) {
         // Removes ZSUB while the walk is held; the returned path is read again into before, so
         // its absence is not counted as a loss.
         fs::remove_all(t.c("T/ZSUB"));
         return std::vector<std::string>{"c/T/ZSUB"};
     }},
    {"FileTruncatedInTheWalk", "T",
     [](Cell& t) {
         many_files(t, "T", 20);
         t.write("T/zlast.bin", std::string(200 << 10, 'z'));
     },
     nullptr,
     [](Cell& t) {
         // Shrinks the last file from 200 KiB to 1000 bytes at the pause; before is then read
         // again, while original keeps the 200 KiB form, and an arrival may match either one.
         fs::resize_file(t.c("T/zlast.bin"), 1000);
         return std::vector<std::string>{"c/T/zlast.bin"};
     }},
    {"SparseFileOver4GB",
     "BIG",
     [](Cell& t) {
         t.write("BIG/sparse", "");
         // Grows the empty file to 5000000000 bytes, past 2^32 = 4294967296, without writing data;
         // the 64m target then cannot take it, so Copy and Move run out of space.
         fs::resize_file(t.c("BIG/sparse"), 5000000000ULL);
         t.write("BIG/small", "small");
     },
     [](Cell& t) { t.small_disk("64m", "d"); },
     nullptr,
     false,
     {Command::Make, Command::Extract}},
    {"TreeOver50Levels", "DEEP",
     [](Cell& t) {
         std::string deep = "DEEP";
         // DEEP plus 60 "/D" levels gives 61 directories, the count every expected message for
         // this case names.
         for (int i = 0; i < 60; ++i) deep += "/D";
         t.write(deep + "/f.txt", "f");
     }},
    {"Links", "L",
     [](Cell& t) {
         t.write("L/file.txt", "file");
         // ZZ_OUT is a bystander outside the selection, reached through to_dir and absolute; any
         // change to it fails the out-of-scope check.
         t.write("ZZ_OUT/keep.txt", "keep");
         fs::create_symlink("file.txt", t.c("L/to_file"));
         fs::create_symlink("../ZZ_OUT", t.c("L/to_dir"));
         fs::create_symlink(t.c("ZZ_OUT/keep.txt"), t.c("L/absolute"));
         fs::create_symlink("nowhere", t.c("L/dangling"));
         // Links to ".", to "..", and two links naming each other, so a walk that followed links
         // would never end or would leave L.
         fs::create_symlink(".", t.c("L/loop"));
         fs::create_symlink("..", t.c("L/up"));
         fs::create_symlink("cycle_b", t.c("L/cycle_a"));
         fs::create_symlink("cycle_a", t.c("L/cycle_b"));
     }},
    {"FifoAndDevice", "S",
     [](Cell& t) {
         t.write("S/a.txt", "a");
         // The FIFO has no writer, so opening it for reading would block.
         mkfifo(t.c("S/fifo").c_str(), 0644);
         if (mknod(t.c("S/null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
             t.write("S/null", "");  // no device here without root: the FIFO still counts
     }},
    {"HostileNames", "$(touch PWNED);`touch PWN2`&'q' \"x\"|<>",
     [](Cell& t) {
         // The selection's name holds shell substitutions that would make files named PWNED or
         // PWN2 if it ever reached a shell; the last check looks for those names.
         const std::string dir = "$(touch PWNED);`touch PWN2`&'q' \"x\"|<>";
         t.write(dir + "/a b;c.txt", "1");
         t.write(dir + "/$(id).txt", "2");
         // Holds bytes that are not UTF-8; the last name below is well-formed multi-byte UTF-8.
         // With a leading dash, glob characters and a backslash, there are 7 files and 1
         // directory, hence the counts and Make's 8 entries.
         t.write(dir + "/bad\xff\xfe.txt", "3");
         t.write(dir + "/-rf .txt", "4");
         t.write(dir + "/star*and?.txt", "5");
         t.write(dir + "/back\\slash.txt", "6");
         t.write(dir + "/\xc3\xa9t\xc3\xa9 \xe2\x82\xac.txt", "7");
     }},
    {"CaseTwins", "TWINS",
     [](Cell& t) {
         // Five entries differing only in case; each holds 5 bytes, so 25 bytes, and TWINS, Dir
         // and DIR give 3 directories.
         t.write("TWINS/readme.txt", "lower");
         t.write("TWINS/README.TXT", "upper");
         t.write("TWINS/ReadMe.Txt", "mixed");
         t.write("TWINS/Dir/a.txt", "dir a");
         t.write("TWINS/DIR/a.txt", "DIR a");
     }},
    {"AliasLookAlikes", "ALIAS",
     [](Cell& t) {
         // Real and look-alike alias names side by side; the contents are 15 + 6 + 6 + 17 + 16 =
         // 60 bytes.
         t.write("ALIAS/LONGFI~1.TXT", "real short name");
         t.write("ALIAS/longfilename.txt", "long 1");
         t.write("ALIAS/longfile name.txt", "long 2");
         t.write("ALIAS/LONGFI~2.TXT", "real short name 2");
         t.write("ALIAS/longfi~1.txt", "lower look-alike");
     }},
};

using C = Command;
// What the cells where the fault shows must say: a status line read (or the packer's last line)
// begins with it. Every other cell says something, or succeeds silently where its command does.
const std::map<std::pair<std::string, Command>, std::string> EXPECTED = {
    {{"DiskFull", C::Copy}, "Out of free space! (Note file system)     Press any key to abort."},
    {{"DiskFull", C::CopyAs}, "Out of free space! (Note file system)     Press any key to abort."},
    {{"DiskFull", C::Move}, "Out of free space! (Note file system)     Press any key to abort."},
    {{"DiskFull", C::Extract}, "2 unpacked, 1 failed."},
    {{"ReadOnlyDrives", C::Copy}, "Error: Can't make directory. Drive is 'read-only'?"},
    {{"ReadOnlyDrives", C::CopyAs}, "Error: Can't make directory. Drive is 'read-only'?"},
    {{"ReadOnlyDrives", C::Move}, "Error: Can't make directory. 'read-only' drive?"},
    {{"ReadOnlyDrives", C::Delete},
     "Error: Can't delete file. File is locked/in use? Read-only drive?"},
    {{"ReadOnlyDrives", C::Rename}, "Error: Can't rename!"},
    {{"ReadOnlyDrives", C::Attributes}, "Can't set attributes! File in use?"},
    {{"ReadOnlyDrives", C::Find}, "Error: Can't open swapfile C:\\fswap.tmp!"},
    {{"ReadOnlyDrives", C::Make}, "Error: Disk in drive D is write protected."},
    {{"ReadOnlyDrives", C::Extract}, "Error: Disk in drive D is write protected."},
    {{"ReadOnlyMounts", C::Copy}, "Error: Can't make directory. Drive is 'read-only'?"},
    {{"ReadOnlyMounts", C::CopyAs}, "Error: Can't make directory. Drive is 'read-only'?"},
    {{"ReadOnlyMounts", C::Move}, "Error: Can't make directory. 'read-only' drive?"},
    {{"ReadOnlyMounts", C::Delete},
     "Error: Can't delete file. File is locked/in use? Read-only drive?"},
    {{"ReadOnlyMounts", C::Rename}, "Error: Can't rename!"},
    {{"ReadOnlyMounts", C::Attributes}, "Can't set attributes! File in use?"},
    {{"ReadOnlyMounts", C::Find}, "Error: Can't open swapfile C:\\fswap.tmp!"},
    {{"ReadOnlyMounts", C::Make}, "Cannot write beside "},
    {{"ReadOnlyMounts", C::Extract}, "0 unpacked, 4 failed."},
    {{"UnreadableFile", C::Copy}, "Can't open source file: "},
    {{"UnreadableFile", C::CopyAs}, "Can't open source file: "},
    {{"UnreadableFile", C::Move}, "Can't open source file: "},
    {{"UnreadableFile", C::Make}, "Nothing was changed."},
    {{"UnreadableDirectories", C::Copy}, "System error: Unexpected end of dir!"},
    {{"UnreadableDirectories", C::CopyAs}, "System error: Unexpected end of dir!"},
    {{"UnreadableDirectories", C::Move}, "System error: Unexpected end of dir! Not FAT system?"},
    {{"UnreadableDirectories", C::Delete}, "System error: Unexpected end of dir! Not FAT system?"},
    {{"UnreadableDirectories", C::DirSize}, "System error: Unexpected end of dir!!!"},
    {{"UnreadableDirectories", C::Attributes}, "Can't open subdirectory!"},
    {{"UnreadableDirectories", C::Find},
     "Scanned 3 files and 2 dirs -> Result: 3 hits. Unreadable: 1 dirs."},
    {{"UnreadableDirectories", C::Make}, "Nothing was changed."},
    {{"DirectoryRemovedInTheWalk", C::Copy}, "Can't open source file: "},
    {{"DirectoryRemovedInTheWalk", C::Move}, "Can't open source file: "},
    {{"DirectoryRemovedInTheWalk", C::Delete}, "Status: Deleted 1 dirs and 21 files."},
    {{"DirectoryRemovedInTheWalk", C::DirSize}, "System error: Unexpected end of dir!!!"},
    {{"DirectoryRemovedInTheWalk", C::Find},
     "Scanned 21 files and 1 dirs -> Result: 21 hits. Unreadable: 1 dirs."},
    // The file is copied as it was when opened: 2190 bytes of the others and 1000 of it.
    {{"FileTruncatedInTheWalk", C::Copy}, "Status: Copied 1 dirs and 21 files = 3190 bytes."},
    {{"FileTruncatedInTheWalk", C::Move}, "Status: Moved 1 dirs and 21 files = 3190 bytes."},
    {{"SparseFileOver4GB", C::Copy},
     "Out of free space! (Note file system)     Press any key to abort."},
    {{"SparseFileOver4GB", C::Move},
     "Out of free space! (Note file system)     Press any key to abort."},
    {{"SparseFileOver4GB", C::DirSize}, "Status: Scanned 2 files."},
    {{"TreeOver50Levels", C::Copy}, "Status: Copied 61 dirs and 1 files = 1 bytes."},
    {{"TreeOver50Levels", C::Move}, "Status: Moved 61 dirs and 1 files = 1 bytes."},
    {{"TreeOver50Levels", C::Delete}, "Status: Deleted 61 dirs and 1 files."},
    {{"TreeOver50Levels", C::Find}, "Scanned 2 files and 61 dirs -> Result: 2 hits."},
    // Eight links and a file: each link one entry, nothing behind one counted or walked.
    {{"Links", C::Copy}, "Status: Copied 1 dirs and 9 files = 4 bytes."},
    {{"Links", C::Move}, "Status: Moved 1 dirs and 9 files = 4 bytes."},
    {{"Links", C::Delete}, "Status: Deleted 1 dirs and 9 files."},
    {{"Links", C::DirSize}, "Status: Scanned 1 files."},
    {{"Links", C::Extract}, "8 unpacked, 2 refused (named above)."},
    // The FIFO and the device are never opened: named, and left where they are.
    {{"FifoAndDevice", C::Copy}, "Can't open source file: "},
    {{"FifoAndDevice", C::Move}, "Can't open source file: "},
    {{"FifoAndDevice", C::Attributes}, "Can't set attributes! File in use?"},
    {{"HostileNames", C::Copy}, "Status: Copied 1 dirs and 7 files = 7 bytes."},
    {{"HostileNames", C::Move}, "Status: Moved 1 dirs and 7 files = 7 bytes."},
    {{"HostileNames", C::Delete}, "Status: Deleted 1 dirs and 7 files."},
    // A name that is no UTF-8 is stored as its bytes.
    {{"HostileNames", C::Make}, "8 entries packed."},
    {{"CaseTwins", C::Copy}, "Status: Copied 3 dirs and 5 files = 25 bytes."},
    {{"CaseTwins", C::Move}, "Status: Moved 3 dirs and 5 files = 25 bytes."},
    {{"AliasLookAlikes", C::Copy}, "Status: Copied 1 dirs and 5 files = 60 bytes."},
    {{"AliasLookAlikes", C::Move}, "Status: Moved 1 dirs and 5 files = 60 bytes."},
};

// Runs a program on an argument vector in `dir`, its output thrown away.
int run_tool(const std::string& dir, const std::vector<std::string>& argv) {
    // The child changes directory (126 if it cannot) and runs the program found on PATH (127 if
    // exec fails); the parent waits for it.
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        int null = open("/dev/null", O_RDWR);
        // Input, output and error all go to /dev/null, so the tool's chatter never mixes with the
        // test's output.
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, never 0, so the caller treats it as a failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Mounts made by a cell stay inside this test's process and vanish with it, even when it dies.
void private_mount_namespace() {
    // Acts once per process and only as root: a new mount namespace, then / is marked recursively
    // private so that no mount propagates back to the host. Without root, the mounts fail and
    // those cells skip.
    static bool done = false;
    if (done || geteuid() != 0) return;
    if (unshare(CLONE_NEWNS) == 0) mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    done = true;
}

// The last line an outside program wrote, before the script's reads.
std::string last_program_line(const std::string& output) {
    // Lines that begin "read " are skipped, so the result is the last non-empty line the program
    // itself wrote.
    std::istringstream in(output);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty() && line.rfind("read ", 0) != 0) last = line;
    return last;
}

// Closes the view Find opens on its results before the status reads that follow.
const std::string EXIT_VIEWER = "key Esc\nwait 5\n";

// The steps of a command on the selected row, with the pause line where its walk has begun.
std::string command_script(Command c, const std::string& pause) {
    // Puts the pause line, which may be empty, between a short wait and a long one, so at_pause
    // runs after the command has begun and before it ends. Sixty backspaces clear whatever the
    // name prompt holds before the new name is typed.
    const std::string walk = "wait 3\n" + pause + "wait 600\n";
    std::string rub_out;
    for (int i = 0; i < 60; ++i) rub_out += "key Backspace\n";
    rub_out += "wait 70\n";
    switch (c) {
        case Command::Copy:
            return "click 300 390\n" + walk;
        case Command::CopyAs:
            return "click 370 390\nwait 5\n" + rub_out + typed(COPY_NAME) + "key Enter\n" + walk;
        case Command::Move:
            return "click 300 447\n" + walk;
        case Command::Delete:
            return "click 300 428\n" + walk;
        case Command::Rename:
            // Rename has no walk and Extract only clicks; neither script includes the pause line.
            return "click 300 409\nwait 5\n" + rub_out + typed(NEW_NAME) + "key Enter\nwait 60\n";
        case Command::DirSize:
            return "click 570 390\n" + walk;
        case Command::Attributes:
            // The whole tree, the archive box changed, then Ok.
            return "click 440 390\nwait 5\nclick 325 200\nwait 3\nclick 325 270\nwait 3\n"
                   "click 260 200\n" +
                   walk;
        case Command::Find:
            return "click 440 410\nwait 5\n" + typed("*") + "key Enter\n" + walk + EXIT_VIEWER;
        case Command::Make:
            return "click 440 468\nwait 10\n" + typed(ARCHIVE) + "key Enter\n" + walk;
        case Command::Extract:
            return "click 440 449\nwait 60\n";
    }
    return "";
}

// Matches the scripts above: for these two commands a case's at_pause is never run and no pause is
// expected.
bool pauses(Command c) {
    return c != Command::Rename && c != Command::Extract;
}

// Where the command may change anything: the selection and its new places.
std::vector<std::string> scope(Command c, const std::string& sel) {
    switch (c) {
        case Command::Copy:
        case Command::Make:
        case Command::Extract:
            return {"d"};
        case Command::CopyAs:
            return {"d/" + COPY_NAME};
        case Command::Move:
            return {"c/" + sel, "d"};
        case Command::Delete:
        case Command::Attributes:
            return {"c/" + sel};
        case Command::Rename:
            return {"c/" + sel, "c/" + NEW_NAME};
        case Command::DirSize:
        case Command::Find:
            return {};
    }
    return {};
}

// A match on whole path components only: below("c/T/a", "c/T") is true, but below("c/TWINS",
// "c/T") is false.
bool below(const std::string& path, const std::string& top) {
    return path == top || (path.rfind(top + "/", 0) == 0);
}

// Programs' own files, not the user's.
bool ignored(const std::string& path) {
    // Matched through below, so each of these names and everything under it is skipped.
    for (const char* own : {"prog", "xdg", "xdg-config", "script.txt", "pause.fifo"})
        if (below(path, own)) return true;
    return false;
}

using Param = std::tuple<int, Command>;

// The parameter is an index into CASES and a Command.
struct FaultMatrix : ::testing::TestWithParam<Param> {};

TEST_P(FaultMatrix, EndsWithAMessageLosesNothingAndKeepsToTheSelection) {
    const Case& k = CASES[std::get<0>(GetParam())];
    const Command command = std::get<1>(GetParam());
    // Skips before any sandbox or mount is made.
    if (k.not_applicable.count(command)) GTEST_SKIP() << "too slow for this case";
    // Comes before any cell mount, so each mount stays in this process's namespace.
    private_mount_namespace();
    Cell t;
    t.selected = k.selected;
    // d and e exist in every cell; zz_keep.txt is a bystander beside the selection, so a stray
    // write in C:'s root is caught.
    t.box.make_dir("d");
    t.box.make_dir("e");
    t.write("zz_keep.txt", "bystander");
    k.build(t);
    // Packs the selection from inside c/, recursive and keeping links as links (-y), into e/X.ZIP
    // before the fault, so the archive holds the undamaged tree.
    if (command == Command::Extract &&
        run_tool(t.box.root() + "/c", {"zip", "-qry", t.box.root() + "/e/X.ZIP", k.selected}) != 0)
        FAIL() << "zip could not pack the selection";
    if (k.fault) k.fault(t);
    // Checked after the fault, since only the fault's mounts can set skip.
    if (!t.skip.empty()) GTEST_SKIP() << t.skip;

    use_settings(t.box, t.settings);
    // For ReadOnlyDrives this gives, e.g., "C=<root>/c:ro;D=<root>/d:ro;E=<root>/e".
    t.box.env["HALCYON_DRIVES"] = "C=" + t.box.root() + "/c" + (t.c_read_only ? ":ro" : "") +
                                  ";D=" + t.box.root() + "/d" + (t.d_read_only ? ":ro" : "") +
                                  ";E=" + t.box.root() + "/e";
    if (command == Command::Extract) t.box.cwd = t.box.root() + "/e";
    t.box.honour_permissions = k.honour_permissions;

    // before may be read again in part at the pause; original never is.
    Manifest before = manifest_of(t.box.root());
    const Manifest original = before;  // before any change made at the pause
    // An empty pause line selects the run without a callback below.
    std::string pause = k.at_pause && pauses(command) ? t.box.pause_line() : "";
    // Each round presses a key, waits and reads the status. One read after the command plus three
    // rounds makes the four reads asserted below.
    std::string any_key = "key x\nwait 300\n" + transfer::STATUS;
    std::string script = transfer::RIGHT_TO_D + e2e::click_row(0) + command_script(command, pause) +
                         transfer::STATUS + any_key + any_key + any_key;
    Result r;
    if (pause.empty()) {
        r = t.box.run(script, 120);
    } else {
        // Runs at the pause: each path at_pause returns is read again into before.
        r = t.box.run(
            script,
            [&] {
                for (const auto& changed : k.at_pause(t))
                    refresh_manifest(before, t.box.root(), changed);
            },
            120);
        EXPECT_TRUE(r.paused) << "the walk never reached the pause";
    }
    Manifest after = manifest_of(t.box.root());

    // The program ended by its script, neither killed nor crashed.
    EXPECT_EQ(r.status, 0) << r.output;
    auto reads = r.reads();
    // The fourth read is the status after the last key, taken as the cell's message.
    ASSERT_EQ(reads.size(), 4u) << r.output;
    std::string message = reads.back();
    // Trims trailing spaces; a line of only spaces gives npos + 1 = 0 and so becomes empty.
    message.erase(message.find_last_not_of(' ') + 1);
    // The packers speak for themselves on the text screen: their last line.
    if (message.empty() && (command == Command::Make || command == Command::Extract))
        message = last_program_line(r.output);
    std::cout << "[cell] " << k.name << " x " << command_name(command) << ": " << message << "\n";
    for (const auto& line : reads) std::cout << "   read: " << line << "\n";
    // A rename that is done and attributes that are set say nothing.
    const bool silent_success =
        (command == Command::Rename && fs::exists(fs::symlink_status(t.c(NEW_NAME)))) ||
        (command == Command::Attributes &&
         manifest_entry(t.c(k.selected)).dos != before["c/" + k.selected].dos);
    if (!silent_success) EXPECT_FALSE(message.empty()) << r.output;

    auto expected = EXPECTED.find({k.name, command});
    if (expected != EXPECTED.end()) {
        // A prefix match against the packer's last line or any read, so expected texts such as
        // "Can't open source file: " allow the path that follows.
        bool said = last_program_line(r.output).rfind(expected->second, 0) == 0;
        for (const auto& line : reads) said = said || line.rfind(expected->second, 0) == 0;
        EXPECT_TRUE(said) << "expected: " << expected->second << "\n" << r.output;
    }

    const auto sc = scope(command, k.selected);
    auto in_scope = [&](const std::string& p) {
        for (const auto& top : sc)
            if (below(p, top)) return true;
        return false;
    };
    const std::string sel = "c/" + k.selected;
    // The union of both manifests, so both removed and arrived paths are visited.
    std::set<std::string> paths;
    for (const auto& [p, e] : before) paths.insert(p);
    for (const auto& [p, e] : after) paths.insert(p);
    // A path missing from a manifest yields a default entry; the checks below read type '?' as
    // absent.
    auto entry = [](const Manifest& m, const std::string& p) {
        auto it = m.find(p);
        return it == m.end() ? ManifestEntry{} : it->second;
    };
    for (const auto& p : paths) {
        // An empty path is the sandbox root itself.
        if (ignored(p) || p.empty()) continue;
        ManifestEntry b = entry(before, p), a = entry(after, p);
        if (!in_scope(p)) {
            EXPECT_TRUE(a == b) << "changed outside the selection: " << p << " was " << b.type
                                << " " << b.content << " is " << a.type << " " << a.content;
            continue;
        }
        // What was in the selection is still there, or at its new place.
        if (b.type != '?' && below(p, sel)) {
            std::string rest = p.substr(sel.size());
            bool kept = command == Command::Attributes ? a.same_data(b) : a == b || a.same_data(b);
            bool moved =
                command == Command::Move && entry(after, "d/" + k.selected + rest).same_data(b);
            bool renamed =
                command == Command::Rename && entry(after, "c/" + NEW_NAME + rest).same_data(b);
            bool deleted = command == Command::Delete && a.type == '?';
            EXPECT_TRUE(kept || moved || renamed || deleted)
                << "lost: " << p << " (" << b.type << " " << b.content << ")";
        }
        // What arrived is a whole copy of what it came from.
        if (a.type != '?' && a.type != 'd' && b.type == '?' && command != Command::Make) {
            // Maps an arrival back to its source: "d/NEWCOPY/x" becomes sel + "/x", "d/T/x"
            // becomes "c/T/x", and "c/RENAMED/x" becomes sel + "/x".
            std::string from = command == Command::CopyAs ? sel + p.substr(2 + COPY_NAME.size())
                               : below(p, "d")            ? "c/" + p.substr(2)
                                                          : sel + p.substr(2 + NEW_NAME.size());
            // Copied before the pause or after it; the engine leaves a file it found no room
            // for empty, after saying so.
            const bool no_room = r.output.find(OUT_OF_SPACE) != std::string::npos &&
                                 a.type == 'f' && a.content == EMPTY_FILE;
            // Either state of the source counts, since a file may be copied before or after the
            // pause.
            EXPECT_TRUE(entry(before, from).same_data(a) || entry(original, from).same_data(a) ||
                        no_room)
                << "arrived unlike its source: " << p << " (" << a.type << " " << a.content
                << ") from " << from;
        }
    }
    // Nothing the names could have run.
    for (const char* planted : {"PWNED", "PWN2"})
        for (const auto& [p, e] : after) EXPECT_NE(fs::path(p).filename().string(), planted) << p;
}

// Joins the case and command names with "_", e.g. "HostileNames_Copy".
std::string cell_name(const ::testing::TestParamInfo<Param>& info) {
    return std::string(CASES[std::get<0>(info.param)].name) + "_" +
           command_name(std::get<1>(info.param));
}

// 14 cases by 10 commands make 140 cells; the two not_applicable entries of SparseFileOver4GB
// skip.
INSTANTIATE_TEST_SUITE_P(Cells, FaultMatrix,
                         ::testing::Combine(::testing::Range(0, int(std::size(CASES))),
                                            ::testing::ValuesIn(ALL_COMMANDS)),
                         cell_name);

}  // namespace
