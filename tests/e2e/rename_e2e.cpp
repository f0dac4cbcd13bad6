// RENAME in both name modes, one dialog per selected entry; MAKE DIR.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/file_command_kit.h"

namespace {

using namespace e2e;

const std::string RENAME = click_on(place::RENAME, 5), MAKE_DIR = click_on(place::MAKE_DIR, 5);
const std::string ENTER = "key Enter\nwait 5\n";
const std::string SHORT_NAMES = "win_long_names=0;\n";

std::string backspaces(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "key Backspace\n";
    return s + "wait " + std::to_string(3 * n + 4) + "\n";
}

int entries_in(const std::string& dir) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

// Three selected entries; whatever ends the second dialog, only the first and third change.
TEST(Rename, ShortNamesOneDialogPerEntry) {
    const std::string declines[] = {
        click_on(place::ENTRY_CANCEL, 5),  // Cancel
        "key Esc\nwait 5\n",               // Escape skips only this entry
        "rclick 500 300\nwait 5\n",        // the right button, anywhere
        backspaces(5) + ENTER,             // an empty name
    };
    for (const auto& decline : declines) {
        Sandbox box;
        use_settings(box, SHORT_NAMES);
        box.make_dir("c/OLD");
        box.write_file("c/b.txt", "b");
        box.write_file("c/c.txt", "c");
        auto r = box.run("wait 3\n" + click_row(0) + click_row(1) + click_row(2) + RENAME +
                         backspaces(3) + typed("new") + ENTER + decline + backspaces(5) +
                         typed("x3.txt") + ENTER + "wait 10\n" + AWAY + read_row(0) + read_row(2));
        EXPECT_TRUE(box.exists("c/NEW")) << decline << r.output;
        EXPECT_FALSE(box.exists("c/OLD")) << decline;
        EXPECT_EQ(box.read_file("c/b.txt"), "b") << decline;
        EXPECT_EQ(box.read_file("c/X3.TXT"), "c") << decline;
        EXPECT_FALSE(box.exists("c/c.txt")) << decline;
        // Read again at the end: nothing selected, the new names in place.
        EXPECT_EQ(r.read_at(4, 52).substr(0, 5), "NEW  ");
        EXPECT_EQ(r.read_at(4, 76).substr(0, 7), "x3.txt ");
    }
}

TEST(Rename, ShortNameFailureNamesBothFiles) {
    struct Case {
        int panel;
        const char* message;
    } cases[] = {
        {1, "Error: Can't rename a.txt to B.TXT."},
        {2, "Error: Can't rename a.txt to B.TXT"},  // the right panel's line has no full stop
    };
    for (const auto& c : cases) {
        Sandbox box;
        use_settings(box, SHORT_NAMES);
        box.write_file("c/a.txt", "a");
        box.write_file("c/b.txt", "b");
        auto r = box.run("wait 3\n" + click_row(0, c.panel) + RENAME + backspaces(5) +
                         typed("b.txt") + ENTER + "wait 10\n" + AWAY + READ_STATUS);
        EXPECT_EQ(r.read_at(23, 3), line70(c.message)) << r.output;
        EXPECT_EQ(box.read_file("c/a.txt"), "a");
        EXPECT_EQ(box.read_file("c/b.txt"), "b");
    }
}

// The failure line stays while the next dialog is young and goes after status_delay passes.
TEST(Rename, MessageAgesWhileTheNextDialogWaits) {
    Sandbox box;
    use_settings(box, SHORT_NAMES + "status_delay=40;\n");
    box.write_file("c/a.txt", "a");
    box.write_file("c/b.txt", "b");
    auto r =
        box.run("wait 3\n" + click_row(0) + click_row(1) + RENAME + backspaces(5) + typed("b.txt") +
                ENTER + READ_STATUS + "wait 50\n" + READ_STATUS + "key Esc\nwait 10\n");
    auto reads = r.reads();
    ASSERT_EQ(reads.size(), 2u) << r.output;
    EXPECT_EQ(reads[0], line70("Error: Can't rename a.txt to B.TXT."));
    EXPECT_EQ(reads[1], std::string(70, ' '));
}

TEST(Rename, LongNamesStartFromTheLongName) {
    Sandbox box;
    use_settings(box, "");
    box.write_file("c/Long File Name.text", "long");
    box.write_file("c/taken", "t");
    auto r = box.run("wait 3\n" + click_row(0) + click_row(1) + RENAME + "read 303 169 13\n" +
                     backspaces(4) + typed("md") + ENTER + backspaces(5) +
                     typed("Long File Name.md") + ENTER + "wait 10\n" + AWAY + READ_STATUS);
    EXPECT_EQ(r.read_at(303, 169), "ile Name.text") << r.output;
    EXPECT_EQ(box.read_file("c/Long File Name.md"), "long");
    EXPECT_FALSE(box.exists("c/Long File Name.text"));
    // The second entry's new name is taken now.
    EXPECT_EQ(r.read_at(23, 3), line70("Error: Can't rename!"));
    EXPECT_EQ(box.read_file("c/taken"), "t");
}

// A grey key is two bytes; the next key waits until the second is taken.
std::string lefts(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "key Left\nwait 8\n";
    return s;
}

std::vector<std::string> names_in(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    return names;
}

// The longest names the host allows open whole in the editor: Enter without an edit keeps the
// name byte for byte.
TEST(Rename, LongestNamesAcceptedUnchangedStayAsTheyAre) {
    std::string accents;
    for (int i = 0; i < 125; ++i) accents += "\xC3\xA9";
    const std::string names[] = {
        std::string(251, 'n') + ".txt",
        accents + "t.txt",                            // 130 characters in 255 bytes
        "\xFF\xFE" + std::string(249, 'b') + ".txt",  // bytes that are not UTF-8
    };
    for (const auto& name : names) {
        ASSERT_EQ(name.size(), 255u);
        Sandbox box;
        use_settings(box, "");
        box.write_file("c/" + name, "data");
        auto r =
            box.run("wait 3\n" + click_row(0) + RENAME + ENTER + "wait 10\n" + AWAY + READ_STATUS);
        EXPECT_EQ(names_in(box.root() + "/c"), std::vector<std::string>{name}) << r.output;
        EXPECT_EQ(box.read_file("c/" + name), "data");
        EXPECT_EQ(r.read_at(23, 3), std::string(70, ' '));
    }
}

// The editor shows a name in the font's code page and edits whole characters.
TEST(Rename, BackspaceRemovesAWholeCharacter) {
    Sandbox box;
    use_settings(box, "");
    box.write_file("c/c\xC3\xA9.txt", "data");
    auto r = box.run("wait 3\n" + click_row(0) + RENAME + "read 303 169 6\n" + lefts(4) +
                     "key Backspace\nwait 10\nkey End\nwait 8\n" + "read 303 169 5\n" + ENTER +
                     "wait 10\n");
    auto reads = r.reads();
    ASSERT_EQ(reads.size(), 2u) << r.output;
    EXPECT_EQ(reads[0], "c\xC3\xA9.txt");
    EXPECT_EQ(reads[1], "c.txt");
    EXPECT_EQ(names_in(box.root() + "/c"), std::vector<std::string>{"c.txt"});
    EXPECT_EQ(box.read_file("c/c.txt"), "data");
}

TEST(MakeDir, NamesExistingNamesEmptyAndCancel) {
    struct Case {
        std::string settings, input;
        const char* made;     // the host name made, or null
        const char* message;  // the status line after, or null for none
    } cases[] = {
        {SHORT_NAMES, typed("newdir") + ENTER, "NEWDIR", nullptr},
        {"", typed("New Folder") + ENTER, "New Folder", nullptr},
        {"", typed("TREE") + ENTER, nullptr, "Error: Can't make directory!"},
        {"", ENTER, nullptr, nullptr},
        {"", typed("X") + click_on(place::ENTRY_CANCEL, 5), nullptr, nullptr},
    };
    for (const auto& c : cases) {
        Sandbox box;
        use_settings(box, c.settings);
        box.make_dir("c/TREE");
        auto r = box.run("wait 10\n" + MAKE_DIR + c.input + "wait 10\n" + AWAY + READ_STATUS +
                         read_row(0) + read_row(0, 2));
        auto reads = r.reads();
        ASSERT_EQ(reads.size(), 3u) << r.output;
        EXPECT_EQ(entries_in(box.root() + "/c"), c.made ? 2 : 1) << c.input;
        if (c.made) {
            EXPECT_TRUE(box.exists(std::string("c/") + c.made)) << c.input;
            // Both panels show the directory: both list the new one first.
            EXPECT_EQ(reads[1], reads[2]);
            EXPECT_NE(reads[1].substr(0, 5), "TREE ");
        }
        // The click on the button wiped the welcome line: a silent outcome leaves it blank.
        EXPECT_EQ(reads[0], line70(c.message ? c.message : "")) << c.input;
    }
}

}  // namespace
