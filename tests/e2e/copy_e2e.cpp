// COPY and COPY AS from the mouse: the files on disk afterwards and the status line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "e2e/transfer_kit.h"

namespace {

using namespace e2e;
using namespace e2e::transfer;
namespace fs = std::filesystem;

// Copies a tree and three loose files from C to D. The expected total is checked by hand. There
// are 2 dirs (TREE and Sub Dir) and 5 files: top.txt 4, deep file.txt 4, Long File Name.text 4,
// ro.txt 2 and hid.txt 1, which makes 15 bytes.
TEST(Copy, FilesAndTreesKeepContentLongNamesAndAttributes) {
    e2e::Sandbox box;
    drives(box);
    box.write_file("c/TREE/top.txt", "top!");
    box.write_file("c/TREE/Sub Dir/deep file.txt", "deep");
    box.write_file("c/Long File Name.text", "long");
    box.write_file("c/ro.txt", "ro");
    box.write_file("c/hid.txt", "h");
    // Clearing the owner's write bit on the source lets the read_only check on the copy show that
    // the permission travels with the file.
    chmod((box.root() + "/c/ro.txt").c_str(), 0444);
    // Stores exactly the four bytes of the text, with no terminator, so the copy's user.DOSATTRIB
    // has to read back as the same four characters.
    setxattr((box.root() + "/c/hid.txt").c_str(), "user.DOSATTRIB", "0x22", 4, 0);
    auto r = box.run(RIGHT_TO_D + ALL + COPY + STATUS + "read 220 52 9\n");
    EXPECT_EQ(r.read_at(23, 3), line70("Status: Copied 2 dirs and 5 files = 15 bytes."));
    EXPECT_EQ(r.read_at(220, 52), "        8");  // the tree's bytes in its size column
    EXPECT_EQ(box.read_file("d/TREE/top.txt"), "top!");
    EXPECT_EQ(box.read_file("d/TREE/Sub Dir/deep file.txt"), "deep");
    EXPECT_EQ(box.read_file("d/Long File Name.text"), "long");
    EXPECT_EQ(box.read_file("d/ro.txt"), "ro");
    EXPECT_TRUE(read_only(box, "d/ro.txt"));
    EXPECT_EQ(dos_attributes(box, "d/hid.txt"), "0x22");
    // The source is still there afterwards, which is what separates COPY from a move.
    EXPECT_EQ(box.read_file("c/TREE/top.txt"), "top!");
}

// A copies into its own SUB, into the sibling AB, into a directory reached through another drive
// letter, and into the same directory. Only AB, whose name merely starts with the letter A, is
// accepted.
TEST(Copy, IntoItselfIsRefusedButANameThatOnlyBeginsAlikeIsNot) {
    struct Case {
        const char* start;    // the right panel's directory (the left one goes to C:\)
        const char* d_drive;  // D: mapped there instead, the right panel on it
        // Copying A into AB gives 2 dirs (A and SUB) and 1 file of 1 byte. A plain text-prefix
        // test on the paths would wrongly refuse this case.
        const char* status;
    } cases[] = {
        {"A/SUB", nullptr, "Error: Can't copy whole directory in to itself!"},
        {"AB", nullptr, "Status: Copied 2 dirs and 1 files = 1 bytes."},
        {"AB", "c/A/SUB", "Error: Can't copy whole directory in to itself!"},
        {"", nullptr, "Error: Can't copy whole directory in to itself!"},  // same directory
    };
    // Each case gets a fresh sandbox, so an earlier case's copy can't change a later case's
    // listing or counts.
    for (const Case& c : cases) {
        e2e::Sandbox box;
        keep_messages(box);
        box.write_file("c/A/f.txt", "x");
        box.make_dir("c/A/SUB");
        box.make_dir("c/AB");
        // An empty start leaves the sandbox's working directory as it is.
        if (*c.start) box.cwd = box.root() + "/c/" + c.start;
        std::string script = "wait 3\n" + ROOT;
        // D is mapped straight onto c/A/SUB, so the refusal has to come from comparing the real
        // locations, not the drive letters.
        if (c.d_drive) {
            box.env["HALCYON_DRIVES"] += ";D=" + box.root() + "/" + c.d_drive;
            script = RIGHT_TO_D + ROOT;
        }
        auto r = box.run(script + click_row(0) + COPY + STATUS);
        EXPECT_EQ(r.read_at(23, 3), line70(c.status)) << c.start;
        // Whatever the outcome, nothing may appear nested inside A's own subdirectory.
        EXPECT_FALSE(box.exists("c/A/SUB/A")) << c.start;
    }
}

// The source and destination are the same directory, so both files are counted (5 + 2 = 7 bytes)
// but nothing is written.
TEST(Copy, SelectedFilesOnTheSameDirectoryAreCountedNotCopied) {
    e2e::Sandbox box;
    keep_messages(box);
    box.write_file("c/a.txt", "hello");
    box.write_file("c/b.txt", "hi");
    auto r = box.run("wait 3\n" + ALL + COPY + STATUS);
    EXPECT_EQ(r.read_at(23, 3), line70("Status: Copied 0 dirs and 2 files = 7 bytes."));
    EXPECT_EQ(box.read_file("c/a.txt"), "hello");
}

// Row 0 is the directory DIR and row 1 is a.txt. A directory fails when it is created, and a file
// fails when its destination is written. Each failure has its own message.
TEST(Copy, ReadOnlyDriveStopsWithTheMessageOfWhatFailed) {
    struct Case {
        int row;
        const char* status;
        const char* name;  // at column 264
    } cases[] = {
        {0, "Error: Can't make directory. Drive is 'read-only'?", ""},
        {1, "Can't write destination file:", "a.txt "},
    };
    for (const Case& c : cases) {
        e2e::Sandbox box;
        drives(box, true);
        box.write_file("c/DIR/x.txt", "x");
        box.write_file("c/a.txt", "a");
        auto r = box.run(RIGHT_TO_D + click_row(c.row) + COPY + status_and_name(264));
        // For a file, the status only begins with the message and the failing name is read
        // separately at column 264, so both are compared as prefixes.
        if (*c.name) {
            EXPECT_TRUE(starts(r.read_at(23, 3), c.status)) << r.read_at(23, 3);
            EXPECT_TRUE(starts(r.read_at(264, 3), c.name)) << r.read_at(264, 3);
        } else {
            EXPECT_EQ(r.read_at(23, 3), line70(c.status));
        }
        // D stays completely empty in both cases, so a failure leaves no half-made directory or
        // file behind.
        EXPECT_TRUE(fs::is_empty(box.root() + "/d"));
    }
}

// A 2 MiB file (2 << 20) can't fit on a 1 MiB tmpfs. At the top level the command just stops, but
// inside a tree it asks for a key first.
TEST(Copy, FullDiskStopsAtTheTopAndAsksInsideATree) {
    e2e::Sandbox box;
    SmallDisk disk(box, "1m");
    // Mounting a tmpfs needs root, so without it the test is skipped rather than failed.
    if (!disk.mounted) GTEST_SKIP() << "needs root to mount a small tmpfs";
    drives(box);
    box.write_file("c/T/big.bin", std::string(2 << 20, 'b'));
    box.write_file("c/T/small.txt", "s");
    box.write_file("c/big.bin", std::string(2 << 20, 'b'));
    auto top = box.run(RIGHT_TO_D + click_row(1) + COPY + STATUS);
    EXPECT_EQ(top.read_at(23, 3), line70("Out of free space! (Note file system)"));
    // The test expects the top-level big.bin to read back as empty on D.
    EXPECT_EQ(box.read_file("d/big.bin"), "");
    // The longer wait after COPY leaves time for the prompt, and "key x" answers it. Two status
    // reads then capture the prompt and the result.
    auto tree = box.run(RIGHT_TO_D + click_row(0) + click_on(place::COPY, 100) + STATUS +
                        "key x\nwait 100\n" + STATUS);
    auto reads = tree.reads();
    ASSERT_EQ(reads.size(), 2u) << tree.output;
    EXPECT_EQ(reads[0],
              line70("Out of free space! (Note file system)     Press any key to abort."));
    EXPECT_EQ(reads[1], line70("Aborted by user."));
    // Aborting at the prompt ends the whole tree, so the small file after the failing one is never
    // copied.
    EXPECT_FALSE(box.exists("d/T/small.txt"));
}

TEST(Copy, UnreadableFileIsNamedAndTheTreeGoesOnAfterAKey) {
    e2e::Sandbox box;
    drives(box);
    box.honour_permissions = true;
    box.write_file("c/T/a.txt", "a");
    box.write_file("c/T/b.txt", "b");
    // Mode 0 combined with honour_permissions makes a.txt unreadable, so opening it fails while
    // b.txt still copies.
    chmod((box.root() + "/c/T/a.txt").c_str(), 0);
    auto r = box.run(RIGHT_TO_D + click_row(0) + click_on(place::COPY, 100) + status_and_name(216) +
                     "key x\nwait 100\n" + STATUS);
    auto reads = r.reads();
    ASSERT_EQ(reads.size(), 3u) << r.output;
    EXPECT_TRUE(starts(reads[0], "Can't open source file: ")) << reads[0];
    // The failing name appears in upper case, followed by the prompt to continue.
    EXPECT_TRUE(starts(reads[1], "A.TXT     Press any key to continue.  ")) << reads[1];
    // The file gone on from is counted, but only bytes copied are.
    EXPECT_EQ(reads[2], line70("Status: Copied 1 dirs and 2 files = 1 bytes."));
    EXPECT_EQ(box.read_file("d/T/b.txt"), "b");
    EXPECT_FALSE(box.exists("d/T/a.txt"));
}

// The path is DEEP plus 60 nested D directories, 61 dirs in all, deeper than 50 levels. The file
// at the bottom has to arrive intact.
TEST(Copy, TreesDeeperThanFiftyLevels) {
    e2e::Sandbox box;
    drives(box);
    std::string deep = "c/DEEP";
    for (int i = 0; i < 60; ++i) deep += "/D";
    box.write_file(deep + "/f.txt", "f");
    auto r = box.run(RIGHT_TO_D + click_row(0) + click_on(place::COPY, 600) + STATUS);
    EXPECT_EQ(r.read_at(23, 3), line70("Status: Copied 61 dirs and 1 files = 1 bytes."));
    // substr(1) drops the leading "c", so the expected path is the same tree under d.
    EXPECT_EQ(box.read_file("d" + deep.substr(1) + "/f.txt"), "f");
}

// Links in a tree and selected ones: each arrives as a new link with the same target text,
// dangling or not, and nothing behind a link is copied or moved.
TEST(Transfer, LinksArriveAsLinksAndWhatTheyLeadToStays) {
    struct Case {
        const std::string command;
        const char* status;
    } cases[] = {
        {COPY, "Status: Copied 1 dirs and 5 files = 1 bytes."},
        {MOVE, "Status: Moved 1 dirs and 5 files = 1 bytes."},
    };
    // An empty target text means the link gets the absolute path of OUTSIDE. The others keep their
    // relative or dangling text exactly as given.
    const std::string links[][2] = {{"T/DIRLINK", ""},  // the absolute path of OUTSIDE
                                    {"T/filelink", "f.txt"},
                                    {"T/dangling", "nowhere"},
                                    {"TOPLINK", "../OUTSIDE"}};
    // Both COPY and MOVE count 1 dir (T) and 5 files: f.txt plus the four links. Only f.txt's
    // single byte is counted.
    for (const Case& c : cases) {
        e2e::Sandbox box;
        drives(box);
        box.write_file("OUTSIDE/x.txt", "outside");
        box.write_file("c/T/f.txt", "f");
        for (const auto& [link, text] : links)
            fs::create_symlink(text.empty() ? box.root() + "/OUTSIDE" : text,
                               box.root() + "/c/" + link);
        auto r = box.run(RIGHT_TO_D + ALL + c.command + STATUS);
        EXPECT_EQ(r.read_at(23, 3), line70(c.status));
        EXPECT_EQ(box.read_file("d/T/f.txt"), "f");
        for (const auto& [link, text] : links) {
            ASSERT_TRUE(fs::is_symlink(box.root() + "/d/" + link)) << link;
            EXPECT_EQ(fs::read_symlink(box.root() + "/d/" + link),
                      text.empty() ? box.root() + "/OUTSIDE" : text);
            // The source link is still there after COPY and gone after MOVE.
            EXPECT_EQ(box.exists("c/" + link), c.command == COPY) << link;
        }
        EXPECT_EQ(box.read_file("OUTSIDE/x.txt"), "outside");
        // OUTSIDE still holds only x.txt, so nothing was copied or moved into it or out of it
        // through DIRLINK.
        EXPECT_EQ(std::distance(fs::directory_iterator(box.root() + "/OUTSIDE"), {}), 1);
    }
}

// Kernel files list 0 bytes (/proc) or a page (/sys) whatever they hold, and some cannot seek to
// their end: the copy takes what reading them gives, to the end.
TEST(Copy, KernelFilesArriveWithWhatTheyHold) {
    struct Case {
        const char* dir;
        const char* pattern;
        const char* name;
    } cases[] = {
        {"/proc/sys/kernel/random", "boot_id", "boot_id"},
        {"/proc/sys/kernel", "osrele*", "osrelease"},  // /proc itself lists a row per process
        {"/sys/kernel", "addres*", "address_bits"},
    };
    for (const Case& c : cases) {
        // The expected content is whatever a plain stream read returns here, because the size
        // these files list can't be trusted.
        std::ifstream in(std::string(c.dir) + "/" + c.name);
        const std::string held((std::istreambuf_iterator<char>(in)), {});
        // An empty read would make the byte count meaningless, so the case is reported as a
        // failure and skipped.
        if (held.empty()) {
            ADD_FAILURE() << c.dir << "/" << c.name << " reads as empty here";
            continue;
        }
        e2e::Sandbox box;
        drives(box);
        // The panel starts in the kernel directory, and the typed pattern narrows it to the one
        // file to copy.
        box.cwd = c.dir;
        auto r = box.run(RIGHT_TO_D + click_on(place::PATTERN) + typed(c.pattern) +
                         "key Enter\nwait 3\n" + COPY + STATUS);
        // The byte count in the status has to equal the length that was actually read, not the
        // listed size.
        EXPECT_EQ(r.read_at(23, 3), line70("Status: Copied 0 dirs and 1 files = " +
                                           std::to_string(held.size()) + " bytes."))
            << c.name;
        EXPECT_EQ(box.read_file(std::string("d/") + c.name), held);
    }
}

// The 8 MiB file (8 << 20) is big enough that Escape, sent straight after COPY, lands during its
// copy.
TEST(Copy, EscapeDuringALargeFileEndsTheCommandAndRemovesThePartialCopy) {
    e2e::Sandbox box;
    drives(box);
    box.write_file("c/big.bin", std::string(8 << 20, 'b'));
    box.write_file("c/z.txt", "z");
    auto r = box.run(RIGHT_TO_D + ALL + click_on(place::COPY, 0) + "key Esc\nwait 100\n" + STATUS);
    EXPECT_EQ(r.read_at(23, 3), line70("Aborted by user."));
    // The partial big.bin is removed, and z.txt, which comes after it, is never started.
    EXPECT_FALSE(box.exists("d/big.bin"));
    EXPECT_FALSE(box.exists("d/z.txt"));
}

// Copy As writes a.txt beside itself under a new name. The source stays and no temporary file is
// left.
TEST(CopyAs, AFileBesideItselfUnderANewName) {
    e2e::Sandbox box;
    keep_messages(box);
    box.write_file("c/a.txt", "hello");
    std::string shot = box.root() + "/dialog.png";
    auto r = box.run("wait 3\n" + click_row(0) + COPY_AS + "shot " + shot + "\n" +
                     retyped(5, "Copy of a.txt") + STATUS + "read 4 64 12\n");
    EXPECT_EQ(r.read_at(23, 3), line70("Status: Copied 0 dirs and 1 files = 5 bytes."));
    EXPECT_EQ(box.read_file("c/Copy of a.txt"), "hello");
    EXPECT_EQ(box.read_file("c/a.txt"), "hello");
    // The panel row shows the short form of the new long name, which shows the listing was read
    // again.
    EXPECT_EQ(r.read_at(4, 64), "copyof~1.txt");  // the active panel was read again
    EXPECT_FALSE(box.exists("c/aswap_x.tmp"));
}

// The three answers are a new name, Enter for the directory's own name, or Cancel. The new name
// gives 2 dirs (New Tree and S) and 2 files of 1 byte each. Cancel counts nothing.
TEST(CopyAs, DirectoriesUnderANewNameOwnNameOrCancelled) {
    struct Case {
        std::string answer;
        const char* status;
        const char* copied;  // a file that must exist afterwards, or null
    } cases[] = {
        {retyped(3, "New Tree"), "Status: Copied 2 dirs and 2 files = 2 bytes.",
         "c/New Tree/S/y.txt"},
        {"key Enter\nwait 300\n", "Error: Can't copy whole directory in to itself!", nullptr},
        {click_on(place::ENTRY_CANCEL, 300), "Status: Copied 0 dirs and 0 files = 0 bytes.",
         nullptr},
    };
    for (const Case& c : cases) {
        e2e::Sandbox box;
        keep_messages(box);
        box.write_file("c/DIR/x.txt", "x");
        box.write_file("c/DIR/S/y.txt", "y");
        auto r = box.run("wait 3\n" + click_row(0) + COPY_AS + c.answer + STATUS);
        EXPECT_EQ(r.read_at(23, 3), line70(c.status));
        if (c.copied) {
            EXPECT_TRUE(box.exists(c.copied)) << c.status;
        }
        // c holds DIR plus the copy only when a copy was made; otherwise it holds DIR alone.
        EXPECT_EQ(fs::directory_entry(box.root() + "/c").exists(), true);
        int entries = 0;
        for (auto& e : fs::directory_iterator(box.root() + "/c")) entries += e.exists() ? 1 : 0;
        EXPECT_EQ(entries, c.copied ? 2 : 1) << c.status;
    }
}

TEST(CopyAs, ANewNameThatCannotBeReplacedIsReportedAndNothingIsLeft) {
    e2e::Sandbox box;
    keep_messages(box);
    box.write_file("c/a.txt", "new");
    box.write_file("c/keep.txt", "keep");
    // keep.txt is made read-only, so the copy that is meant to replace it can't take its name.
    chmod((box.root() + "/c/keep.txt").c_str(), 0444);
    auto r = box.run("wait 3\n" + click_row(0) + COPY_AS + retyped(5, "keep.txt") + STATUS);
    EXPECT_EQ(r.read_at(23, 3), line70("Error: Can't rename the copy of a.txt to keep.txt."));
    // The read-only target keeps its old content, and the failed copy leaves no temporary file.
    EXPECT_EQ(box.read_file("c/keep.txt"), "keep");
    EXPECT_FALSE(box.exists("c/aswap_x.tmp"));
}

// The user's own aswap_x.tmp (in any case) and aswap_x1.tmp are never touched: the temporary
// file takes the next free name, and goes when the copy cannot take its new name, read-only or
// not.
TEST(CopyAs, TheTemporaryFileTakesAFreeNameAndNeverStays) {
    struct Case {
        bool read_only_source;
        const char* new_name;
        const char* status;
        const char* arrived;  // the new name's content afterwards
    } cases[] = {
        {false, "b.txt", "Status: Copied 0 dirs and 1 files = 3 bytes.", "new"},
        {true, "keep.txt", "Error: Can't rename the copy of a.txt to keep.txt.", "keep"},
    };
    for (const Case& c : cases) {
        e2e::Sandbox box;
        keep_messages(box);
        box.write_file("c/a.txt", "new");
        // The upper-case name still counts as taken, so the temporary file has to skip both this
        // name and aswap_x1.tmp.
        box.write_file("c/ASWAP_X.TMP", "mine");
        box.write_file("c/aswap_x1.tmp", "mine too");
        box.write_file("c/keep.txt", "keep");
        chmod((box.root() + "/c/keep.txt").c_str(), 0444);
        // In the second case the source is read-only as well, and the temporary copy has to go all
        // the same.
        if (c.read_only_source) chmod((box.root() + "/c/a.txt").c_str(), 0444);
        auto r = box.run("wait 3\n" + click_row(0) + COPY_AS + retyped(5, c.new_name) + STATUS);
        EXPECT_EQ(r.read_at(23, 3), line70(c.status));
        EXPECT_EQ(box.read_file(std::string("c/") + c.new_name), c.arrived);
        EXPECT_EQ(box.read_file("c/ASWAP_X.TMP"), "mine");
        EXPECT_EQ(box.read_file("c/aswap_x1.tmp"), "mine too");
        std::set<std::string> names;
        for (auto& e : fs::directory_iterator(box.root() + "/c"))
            names.insert(e.path().filename().string());
        // Comparing the whole set shows that no temporary file is left. When the new name is
        // keep.txt the set collapses to four names.
        std::set<std::string> expected{"a.txt", "ASWAP_X.TMP", "aswap_x1.tmp", "keep.txt",
                                       c.new_name};
        EXPECT_EQ(names, expected) << c.new_name;
    }
}

// Escape in the name dialog, with two files selected, ends the whole command rather than skipping
// to b.txt. The directory still holds only its two files.
TEST(CopyAs, EscapeInTheNameDialogEndsTheCommand) {
    e2e::Sandbox box;
    keep_messages(box);
    box.write_file("c/a.txt", "a");
    box.write_file("c/b.txt", "b");
    auto r = box.run("wait 3\n" + ALL + COPY_AS + "key Esc\nwait 60\n" + STATUS);
    EXPECT_EQ(r.read_at(23, 3), line70("Aborted by user."));
    int entries = 0;
    for (auto& e : fs::directory_iterator(box.root() + "/c")) entries += e.exists() ? 1 : 0;
    EXPECT_EQ(entries, 2);
}

}  // namespace
