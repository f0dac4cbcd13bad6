// FORMAT and RELABEL through the program: their dialogs, the command lines and arguments they
// pass (to a stand-in that records them, or to the real helpers on scratch drives), and their
// messages.
#include <gtest/gtest.h>
#include <sys/xattr.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/file_command_kit.h"

namespace {

using namespace e2e;
namespace fs = std::filesystem;

const std::string RELABEL = click_on(place::RELABEL, 5), FORMAT = click_on(place::FORMAT, 5);
const std::string ENTRY_OK = click_on(place::ENTRY_OK, 5), READ_FIELD = "read 303 169 12\n";
const std::string UP = click_on(place::FORMAT_UP), DOWN = click_on(place::FORMAT_DOWN),
                  QUICK = click_on(place::FORMAT_QUICK), SYSTEM = click_on(place::FORMAT_SYSTEM),
                  UNCONDITIONAL = click_on(place::FORMAT_UNCONDITIONAL),
                  BAD_CLUSTERS = click_on(place::FORMAT_BAD_CLUSTERS),
                  CANCEL = click_on(place::FORMAT_CANCEL, 5), GO = click_on(place::FORMAT_GO, 5),
                  READ_DRIVE = "read 234 184 2\n", READ_LABEL = "read 264 248 12\n";

// Records each start's arguments as [a][b]..., one start a line.
const char* STAND_IN =
    "#!/bin/sh\n"
    "for a in \"$@\"; do printf '[%s]' \"$a\"; done >> \"$RECORD\"; echo >> \"$RECORD\"\n";

// The default configuration with `lines` in place of its lines of the same keys.
void configure(Sandbox& box, const std::string& lines) {
    box.use_copied_exe();
    std::ifstream in(build_dir() + "/HALCYON.CFG");
    std::string text, line;
    while (std::getline(in, line)) {
        size_t quote = line.find('"');
        std::string key = quote == std::string::npos ? "" : line.substr(0, quote + 1);
        if (key.empty() || lines.find(key) == std::string::npos) text += line + "\n";
    }
    box.write_config(text + "status_delay=5000;\n" + lines);
}

struct Disk {
    Sandbox box;
    std::string record, stand_in;
    explicit Disk(const std::string& lines = "", bool use_stand_in = true) {
        record = box.root() + "/record.txt";
        stand_in = box.root() + "/bin/rec";
        box.write_file("bin/rec", STAND_IN);
        fs::permissions(stand_in, fs::perms::owner_all);
        box.env["RECORD"] = record;
        std::string config = lines;
        if (use_stand_in) config += "RELABEL=\"" + stand_in + "\"\nFORMAT=\"" + stand_in + "\"\n";
        configure(box, config);
    }
    std::string recorded() const {
        return box.exists("record.txt") ? box.read_file("record.txt") : "";
    }
    std::string label() const {
        char value[64] = {};
        ssize_t n =
            getxattr((box.root() + "/c").c_str(), "user.dos.volume_label", value, sizeof value - 1);
        return n < 0 ? "<none>" : std::string(value, size_t(n));
    }
};

std::string backspaces(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "key Backspace\n";
    return s + "wait " + std::to_string(2 * n + 4) + "\n";
}

// --- RELABEL -----------------------------------------------------------------------------------

TEST(Relabel, WritesTheNewLabelWithTheLabelHelper) {
    Disk t("", false);
    setxattr((t.box.root() + "/c").c_str(), "user.dos.volume_label", "OLD", 3, 0);
    auto r = t.box.run("wait 3\n" + RELABEL + READ_FIELD + backspaces(3) + typed("new@disk") +
                       READ_FIELD + "key Enter\nwait 10\n" + AWAY + READ_STATUS);
    std::vector<std::string> reads = r.reads();
    ASSERT_GE(reads.size(), 3u) << r.output;
    EXPECT_EQ(reads[0], "OLD?        ");
    EXPECT_EQ(reads[1], "NEW@DISK?   ");
    EXPECT_EQ(t.label(), "NEW@DISK");
    EXPECT_EQ(r.read_at(23, 3), line70(""));
    EXPECT_FALSE(t.box.exists("c/FSWAP.TMP"));
}

TEST(Relabel, UnlabelledDriveStartsWithItsMark) {
    Disk t;
    auto r = t.box.run("wait 3\n" + RELABEL + READ_FIELD + typed("x") + READ_FIELD + backspaces(1) +
                       READ_FIELD + backspaces(10) + typed("abcdefghijkl") + ENTRY_OK + "wait 5\n" +
                       AWAY + READ_STATUS);
    std::vector<std::string> reads = r.reads();
    ASSERT_GE(reads.size(), 4u) << r.output;
    EXPECT_EQ(reads[0], "<UNLABELED>?");
    EXPECT_EQ(reads[1], "<UNLABELED>?");  // eleven characters: nothing more goes in
    EXPECT_EQ(reads[2], "<UNLABELED? ");
    EXPECT_EQ(t.recorded(), "[C:ABCDEFGHIJK]\n");
    // The stand-in changed nothing.
    EXPECT_EQ(r.read_at(23, 3), line70("Volume label not changed! Write protected?"));
}

TEST(Relabel, ReadOnlyDriveRunsNothing) {
    Disk t;
    t.box.make_dir("ro");
    t.box.env["HALCYON_DRIVES"] = "C=" + t.box.root() + "/c;E=" + t.box.root() + "/ro:ro";
    t.box.cwd = t.box.root() + "/ro";
    auto r =
        t.box.run("wait 3\n" + RELABEL + typed("x") + "key Enter\nwait 10\n" + AWAY + READ_STATUS);
    EXPECT_EQ(r.read_at(23, 3), line70("Non writable media!")) << r.output;
    EXPECT_EQ(t.recorded(), "");
}

// A user's own FSWAP.TMP (in any case) stays as it is: the probe takes a free name.
TEST(Relabel, ProbeLeavesTheUsersFileAlone) {
    Disk t;
    t.box.write_file("c/fswap.tmp", "mine");
    t.box.write_file("c/FSWAP1.TMP", "mine too");
    auto r =
        t.box.run("wait 3\n" + RELABEL + backspaces(11) + typed("new") + "key Enter\nwait 10\n");
    EXPECT_EQ(t.recorded(), "[C:NEW]\n") << r.output;
    EXPECT_EQ(t.box.read_file("c/fswap.tmp"), "mine");
    EXPECT_EQ(t.box.read_file("c/FSWAP1.TMP"), "mine too");
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(t.box.root() + "/c")) ++n;
    EXPECT_EQ(n, 2);
}

TEST(Relabel, NoProgramOrEmptyLabel) {
    {
        Disk t("RELABEL=\"none\"\n", false);
        auto r = t.box.run("wait 3\n" + RELABEL + backspaces(11) + typed("new") +
                           "key Enter\nwait 10\n" + AWAY + READ_STATUS);
        EXPECT_EQ(r.read_at(23, 3), line70("Can't run specified RELABEL command. Edit options."))
            << r.output;
        EXPECT_FALSE(t.box.exists("c/FSWAP.TMP"));
    }
    {
        Disk t;
        auto r = t.box.run("wait 3\n" + RELABEL + backspaces(11) + ENTRY_OK + "wait 5\n" + AWAY +
                           READ_STATUS);
        EXPECT_EQ(t.recorded(), "");
        EXPECT_EQ(r.read_at(23, 3).substr(0, 10), "Welcome to") << r.output;
    }
}

// --- FORMAT ------------------------------------------------------------------------------------

TEST(Format, CommandLinesOfTheDialog) {
    struct Case {
        const char* settings;
        std::string clicks;
        const char* recorded;
    } cases[] = {
        // Only "unconditional" set: drive A, no label.
        {"quick=0;\nsystem=0;\nunconditional=1;\ncheck_bad_clusters=0;\n", "", "[A:][/u]\n"},
        {"unconditional=1;\n", UP + QUICK + SYSTEM + typed("disk@1"),
         "[B:][/q][/s][/u][/v:DISK@1]\n"},
        {"unconditional=1;\n", UNCONDITIONAL + BAD_CLUSTERS + typed("abcdefghijkl"),
         "[A:][/c][/v:ABCDEFGHIJK]\n"},
        // The down arrow at the first drive and the up arrow at the last do nothing.
        {"unconditional=0;\n", DOWN, "[A:]\n"},
        {"unconditional=0;\n", UP + UP + UP + UP + UP + UP + UP, "[Z:]\n"},
        {"unconditional=0;\n", UP + UP + UP + UP + DOWN, "[H:]\n"},
    };
    for (const auto& c : cases) {
        Disk t(c.settings);
        auto r = t.box.run("wait 3\n" + FORMAT + READ_DRIVE + c.clicks + AWAY + READ_DRIVE +
                           READ_LABEL + GO + "key y\nwait 10\n" + AWAY + READ_STATUS);
        EXPECT_EQ(t.recorded(), c.recorded) << c.clicks << r.output;
        // The dialog showed the drive and label that went into the line.
        std::vector<std::string> reads = r.reads();
        ASSERT_GE(reads.size(), 3u) << r.output;
        EXPECT_EQ(reads[0], "A:");
        const std::string recorded = c.recorded;
        EXPECT_EQ(reads[1], recorded.substr(1, 2));
        size_t v = recorded.find("/v:");
        std::string label =
            v == std::string::npos ? "" : recorded.substr(v + 3, recorded.find(']', v) - v - 3);
        EXPECT_EQ(reads[2].substr(0, label.size() + 1), label + "?");
        EXPECT_NE(r.output.find("Press <CTRL>+<BREAK> to abort!\n\nWARNING! You are using MS-DOS "
                                "version 7.x\nWindows own FORMAT command may hang Your "
                                "computer!!!\nDo You want to continue (y/n)?\n"),
                  std::string::npos)
            << r.output;
    }
}

TEST(Format, NothingRunsUnlessTheUserGoesOn) {
    const std::string endings[] = {
        GO + "key n\nwait 10\n",         // no to the warning
        GO + "key Enter\nwait 10\n",     // only y goes on
        "key Enter\nwait 5\n" + CANCEL,  // Enter in the dialog does nothing
        "key Esc\nwait 5\n",
        "rclick 500 100\nwait 5\n",
    };
    for (const std::string& ending : endings) {
        Disk t;
        t.box.write_file("c/a.txt", "a");
        const std::string before = t.box.root() + "/before.png",
                          after = t.box.root() + "/after.png";
        // A click wipes a status line older than three passes: two dialogs first, so that both
        // pictures have it wiped.
        const std::string opened_and_closed = FORMAT + "key Esc\nwait 10\n";
        auto r =
            t.box.run("wait 3\n" + opened_and_closed + opened_and_closed + AWAY + "shot " + before +
                      "\n" + FORMAT + typed("lbl") + ending + AWAY + "shot " + after + "\n");
        EXPECT_EQ(t.recorded(), "") << ending;
        // The screen is back as it was.
        EXPECT_TRUE(t.box.read_file("before.png") == t.box.read_file("after.png")) << ending;
    }
}

TEST(Format, MissingProgramRunsNothing) {
    struct Case {
        const char* line;
        const char* start;  // a missing program's start-up warning waits for a key
    } cases[] = {{"FORMAT=\"none\"\n", ""}, {"FORMAT=\"/nowhere/format\"\n", "key x\n"}};
    for (const auto& [line, start] : cases) {
        Disk t(line, false);
        auto r = t.box.run(start + std::string("wait 3\n") + FORMAT + GO + "wait 10\n" + AWAY +
                           READ_STATUS);
        EXPECT_EQ(r.read_at(23, 3), line70("Can't run specified FORMAT command. Edit options."))
            << line << r.output;
        EXPECT_EQ(r.output.find("Press <CTRL>"), std::string::npos);
    }
}

// The real helper through the system: with nobody to type the drive letter, nothing goes.
TEST(Format, RealHelperStopsWithoutTheTypedLetter) {
    Disk t("unconditional=1;\n", false);
    t.box.write_file("d/keep.txt", "keep");
    t.box.env["HALCYON_DRIVES"] = "C=" + t.box.root() + "/c;D=" + t.box.root() + "/d";
    // Drives A, B, C, D: D is the fourth.
    auto r =
        t.box.run("wait 3\n" + FORMAT + UP + UP + UP + AWAY + READ_DRIVE + GO + "key y\nwait 10\n");
    EXPECT_EQ(r.read_at(234, 184), "D:") << r.output;
    EXPECT_NE(r.output.find("Format drive D: - the directory " + t.box.root() + "/d"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("Format stopped. Nothing was changed."), std::string::npos);
    EXPECT_EQ(t.box.read_file("d/keep.txt"), "keep");
}

}  // namespace
