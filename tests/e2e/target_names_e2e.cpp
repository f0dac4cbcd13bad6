// COPY, COPY AS, MOVE and MAKE DIR land only on the entries of the names they were given (a
// source's own host name, a typed name): an entry that answers to such a name as its 8.3 alias,
// or in another case, is never written, merged into or replaced, in either name mode.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <filesystem>
#include <string>

#include "e2e/transfer_kit.h"

namespace {

using namespace e2e;
using namespace e2e::transfer;

const std::string SHORT_NAMES = "win_long_names=0;\n";

struct Expected {
    const char* path;  // below the target directory
    const char* content;
};

// Sources in C:\ whose names look like the aliases of unrelated entries in the target (top
// level and inside a tree), and case twins inside the tree.
const Expected SOURCES[] = {
    {"longfi~1.txt", "mine"},        {"PROGRA~1/f.txt", "mine dir"},
    {"T/longfi~1.txt", "mine in T"}, {"T/PROGRA~1/f.txt", "mine dir in T"},
    {"T/README", "upper"},           {"T/readme", "lower"},
};
const Expected UNRELATED[] = {
    {"Long File Name.txt", "theirs"},
    {"Program Files/other.txt", "theirs"},
    {"T/Long File Name.txt", "theirs in T"},
    {"T/Program Files/other.txt", "theirs in T"},
};

TEST(TargetNames, AliasLookAlikesAndCaseTwinsArriveUnderTheirOwnNames) {
    enum Command { COPY_CMD, COPY_AS_CMD, MOVE_CMD };
    struct Case {
        Command command;
        bool short_names;
        bool same_drive;  // MOVE by renaming into C:\DST
    } cases[] = {
        {COPY_CMD, false, false},   {COPY_CMD, true, false},  {COPY_AS_CMD, false, false},
        {COPY_AS_CMD, true, false}, {MOVE_CMD, false, false}, {MOVE_CMD, true, false},
        {MOVE_CMD, false, true},    {MOVE_CMD, true, true},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.command) + (c.short_names ? " 8.3" : " long") +
                                  (c.same_drive ? " same drive" : "");
        e2e::Sandbox box;
        std::string to = "d", script;
        if (c.same_drive) {
            to = "c/DST";
            box.cwd = box.make_dir(to);
            // Rows at C:\: DST, PROGRA~1, T, longfi~1.txt.
            script = "wait 3\n" + ROOT + click_row(1) + click_row(2) + click_row(3);
        } else {
            drives(box);
            script = RIGHT_TO_D + ALL;
        }
        e2e::use_settings(box, c.short_names ? SHORT_NAMES : "");
        uint64_t bytes = 0;
        for (const Expected& e : SOURCES) {
            box.write_file(std::string("c/") + e.path, e.content);
            bytes += std::string(e.content).size();
        }
        for (const Expected& e : UNRELATED) box.write_file(to + "/" + e.path, e.content);
        if (c.command == COPY_AS_CMD) {
            // One name dialog per selected entry, each accepted as offered.
            script += COPY_AS;
            for (int i = 0; i < 3; ++i) script += "key Enter\nwait 300\n";
        } else {
            script += c.command == MOVE_CMD ? MOVE : COPY;
        }
        auto r = box.run(script + STATUS);

        const std::string verb = c.command == MOVE_CMD ? "Moved" : "Copied";
        EXPECT_EQ(r.read_at(23, 3), line70("Status: " + verb + " 2 dirs and 6 files = " +
                                           std::to_string(bytes) + " bytes."))
            << label;
        for (const Expected& e : SOURCES) {
            EXPECT_EQ(box.read_file(to + "/" + e.path), e.content) << label << " " << e.path;
            EXPECT_EQ(box.exists(std::string("c/") + e.path), c.command != MOVE_CMD)
                << label << " " << e.path;
        }
        for (const Expected& e : UNRELATED)
            EXPECT_EQ(box.read_file(to + "/" + e.path), e.content) << label << " " << e.path;
        EXPECT_FALSE(box.exists(to + "/Program Files/f.txt")) << label;
        EXPECT_FALSE(box.exists(to + "/T/README~1")) << label;
    }
}

// Of two case twins in the target, the copy replaces the one of exactly its name.
TEST(TargetNames, TheExactTwinIsReplaced) {
    struct Case {
        const char* settings;
        std::string steps;
    } cases[] = {
        {"", COPY},
        {SHORT_NAMES.c_str(), COPY},
        {"", COPY_AS + "key Enter\nwait 300\n"},
        {SHORT_NAMES.c_str(), COPY_AS + "key Enter\nwait 300\n"},
    };
    for (const Case& c : cases) {
        e2e::Sandbox box;
        drives(box);
        e2e::use_settings(box, c.settings);
        box.write_file("c/readme.txt", "new");
        box.write_file("d/README.TXT", "twin");
        box.write_file("d/readme.txt", "old");
        auto r = box.run(RIGHT_TO_D + click_row(0) + c.steps + STATUS);
        EXPECT_EQ(r.read_at(23, 3), line70("Status: Copied 0 dirs and 1 files = 3 bytes."));
        EXPECT_EQ(box.read_file("d/readme.txt"), "new") << c.settings << c.steps;
        EXPECT_EQ(box.read_file("d/README.TXT"), "twin") << c.settings << c.steps;
    }
}

// A file copied onto a directory of its name fails and leaves the directory as it was.
TEST(TargetNames, ADirectoryInTheWayKeepsItsAttributes) {
    e2e::Sandbox box;
    drives(box);
    box.write_file("c/b.txt", "b");
    const std::string dir = box.make_dir("d/b.txt");
    ASSERT_EQ(setxattr(dir.c_str(), "user.DOSATTRIB", "0x06", 4, 0), 0);
    chmod(dir.c_str(), 0555);
    auto r = box.run(RIGHT_TO_D + click_row(0) + COPY + status_and_name(264));
    EXPECT_TRUE(starts(r.read_at(23, 3), "Can't write destination file:")) << r.read_at(23, 3);
    EXPECT_EQ(dos_attributes(box, "d/b.txt"), "0x06");
    struct stat st {};
    EXPECT_EQ(stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0555u);
    chmod(dir.c_str(), 0755);
}

// A new directory has the name typed; a typed 8.3 name ignores case but never means an alias.
TEST(TargetNames, MakeDirMakesTheNameTyped) {
    struct Case {
        const char* settings;
        const char* existing;  // a directory in C:\ before
        const char* typed;
        const char* made;  // the host name made, or null
    } cases[] = {
        {"", "Program Files", "PROGRA~1", "PROGRA~1"},
        {SHORT_NAMES.c_str(), "Program Files", "PROGRA~1", "PROGRA~1"},
        {"", "tree", "TREE", "TREE"},
        {SHORT_NAMES.c_str(), "tree", "TREE", nullptr},
    };
    for (const Case& c : cases) {
        e2e::Sandbox box;
        e2e::use_settings(box, c.settings);
        box.write_file(std::string("c/") + c.existing + "/keep.txt", "keep");
        auto r = box.run("wait 10\n" + click_on(place::MAKE_DIR, 5) + e2e::typed(c.typed) +
                         "key Enter\nwait 10\n" + STATUS);
        EXPECT_EQ(r.read_at(23, 3), line70(c.made ? "" : "Error: Can't make directory!"))
            << c.settings << c.typed;
        int entries = 0;
        for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(box.root() + "/c"))
            ++entries;
        EXPECT_EQ(entries, c.made ? 2 : 1) << c.settings << c.typed;
        if (c.made) {
            EXPECT_TRUE(box.exists(std::string("c/") + c.made + "/.")) << c.typed;
        }
        EXPECT_EQ(box.read_file(std::string("c/") + c.existing + "/keep.txt"), "keep");
    }
}

}  // namespace
