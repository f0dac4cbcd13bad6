// Start-up, the status line's timing, About, EXIT, the close box and every fatal path.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/e2e_kit.h"

namespace {

using e2e::click_on;
namespace place = e2e::place;

// EXIT as a script's last line: the program ends on the click.
const std::string EXIT = click_on(place::EXIT, 0);
// The status line is read 70 characters wide from 23,3, so the expected welcome and ready lines
// are padded with spaces to put the run-mode text at the column where it is drawn, and each read
// compares whole.
const std::string WELCOME =
    "Welcome to Kestrel Manager v1.1!                       Run mode: Win95";
const std::string READY = "Status: Ready                                          Run mode: Win95";
// Printed only when the program leaves through EXIT or the close box; the fatal paths and a script
// that just runs out are checked to end without it.
const std::string FAREWELL = "Thank You for using Kestrel Manager.\n";

// Every helper declared absent, so start-up never pauses for a key.
std::string quiet_config(const std::string& extra = "") {
    // All ten helper entries are set to "none"; `extra` follows them, so callers add their own
    // settings, each written as "name=value;\n".
    return "PKUNZIP=\"none\"\nPKZIP=\"none\"\nP_ARJ=\"none\"\nP_RAR=\"none\"\nP_LHA=\"none\"\n"
           "HEX_EDIT=\"none\"\nTEXT_EDIT=\"none\"\nRELABEL=\"none\"\nFORMAT=\"none\"\n"
           "SHELL=\"none\"\n" +
           extra;
}

// Tests compare the output's tail rather than search it, which pins what was printed last; a tail
// longer than s gives false before compare is reached.
bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(Startup, WelcomeLineThenWipeThenReadyAtTheirPasses) {
    e2e::Sandbox box;
    box.use_copied_exe();
    box.write_config(quiet_config("status_delay=20;\n"));
    // The reads fall at frames 10, 40 and 100. With status_delay=20 the welcome is wiped about 21
    // frames in and the ready line follows 50 frames after that, so there is one read in each
    // phase.
    auto r = box.run("wait 10\nread 23 3 70\nwait 30\nread 23 3 70\nwait 60\nread 23 3 70\n");
    auto reads = r.reads();
    ASSERT_EQ(reads.size(), 3u) << r.output;
    EXPECT_EQ(reads[0], WELCOME);
    EXPECT_EQ(reads[1], std::string(70, ' '));
    EXPECT_EQ(reads[2], READY);
}

// One pass is one frame, also after passes that hide the pointer: a message drawn before a
// pass's frame is wiped after the frame status_delay passes later, and the ready line follows
// 50 frames after the wipe.
TEST(Startup, StatusLineAgesOneFramePerPass) {
    e2e::Sandbox box;
    box.use_copied_exe();
    box.write_config(quiet_config("status_delay=7;\n"));
    // The pointer goes to 320 300 so it covers nothing that is read. Key m puts the memory message
    // up, and 80 one-frame waits then sample the line's first six characters once per frame.
    std::string script = "wait 30\nmove 320 300\nkey m\n";
    for (int i = 0; i < 80; ++i) script += "wait 1\nread 23 3 6\n";
    auto reads = box.run(script).reads();
    ASSERT_EQ(reads.size(), 80u);
    // Returns reads.size() when the text never shows, so a missing phase fails the ASSERT_LT below
    // instead of yielding a wrong difference.
    auto first = [&](const std::string& text, size_t from) {
        for (size_t i = from; i < reads.size(); ++i)
            if (reads[i] == text) return i;
        return reads.size();
    };
    // Each search starts at the index of the phase before it, so blanks read before "Memory"
    // appeared are not taken for the wipe.
    size_t shown = first("Memory", 0), wiped = first("      ", shown),
           ready = first("Status", wiped);
    ASSERT_LT(ready, reads.size());
    // With status_delay=7 the blank line comes 8 reads after the message: the delay plus the frame
    // the message was drawn before.
    EXPECT_EQ(wiped - shown, 7u + 1);
    EXPECT_EQ(ready - wiped, 50u);
}

TEST(Startup, DefaultConfigurationStartsWithoutPause) {
    e2e::Sandbox box;
    // No configuration is written here; the welcome line read at frame 5 and the absence of "Press
    // any key" show that start-up did not stop for input.
    auto r = box.run("wait 5\nread 23 3 70\n" + EXIT);
    EXPECT_EQ(r.read_at(23, 3), WELCOME);
    EXPECT_EQ(r.output.find("Press any key"), std::string::npos) << r.output;
    EXPECT_TRUE(ends_with(r.output, FAREWELL)) << r.output;
}

TEST(Startup, StartupLinesInOrder) {
    e2e::Sandbox box;
    box.use_copied_exe();
    box.write_config(quiet_config());
    auto r = box.run("wait 2\n" + EXIT);
    // find gives npos for an absent line; a missing long-filename line makes lfn npos, so
    // EXPECT_LT(lfn, init) fails.
    size_t reading = r.output.find("Reading configuration file:\n");
    size_t lfn = r.output.find("Long filenames supported.\n");
    size_t init = r.output.find("Initializing...\n");
    ASSERT_NE(reading, std::string::npos) << r.output;
    EXPECT_LT(reading, lfn);
    EXPECT_LT(lfn, init);
    EXPECT_TRUE(ends_with(r.output, FAREWELL));
    EXPECT_EQ(r.status, 0);
}

TEST(Startup, ExitAndCloseBoxEndWithFarewell) {
    // Each close route runs in its own fresh sandbox, with 5 frames after the click for the
    // program to end.
    for (const std::string& script :
         {"wait 3\n" + click_on(place::EXIT, 5), "wait 3\n" + click_on(place::CLOSE_BOX, 5)}) {
        e2e::Sandbox box;
        auto r = box.run(script);
        EXPECT_TRUE(ends_with(r.output, FAREWELL)) << script << r.output;
    }
}

TEST(Startup, ScriptEndWithoutExitEndsQuietly) {
    e2e::Sandbox box;
    // The script ends with no EXIT; the process must still exit with status 0 and without the
    // farewell.
    auto r = box.run("wait 3\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output.find(FAREWELL), std::string::npos);
}

TEST(Startup, AboutBoxShowsAndGoesAway) {
    e2e::Sandbox box;
    std::string shot_open = box.root() + "/about.png", shot_closed = box.root() + "/closed.png";
    // The pointer is parked at 400 470 first, and key x closes the box. Only the screenshot's
    // existence and the farewell are checked; the three reads are not compared.
    auto r = box.run("wait 3\nmove 400 470\nwait 2\nread 23 3 70\n" + click_on(place::ABOUT, 5) +
                     "shot " + shot_open + "\nread 23 3 70\nkey x\nwait 5\nshot " + shot_closed +
                     "\nread 23 3 70\n" + EXIT);
    EXPECT_TRUE(box.exists("about.png"));
    EXPECT_TRUE(ends_with(r.output, FAREWELL)) << r.output;
}

TEST(Startup, KeysForFreeMemoryAndFullRedraw) {
    e2e::Sandbox box;
    box.write_file("c/ONE.TXT", "1");
    // Key m shows the memory line. Key r redraws everything, after which both panels' first rows
    // and the drive text at 9,21 must be back; ONE.TXT is listed as "one.txt".
    auto r = box.run(
        "wait 3\nmove 320 300\nkey m\nwait 3\nread 23 3 13\nkey r\nwait 3\n"
        "read 4 52 7\nread 339 52 7\nread 9 21 2\n" +
        EXIT);
    auto reads = r.reads();
    ASSERT_EQ(reads.size(), 4u) << r.output;
    EXPECT_EQ(reads[0], "Memory free: ");
    EXPECT_EQ(reads[1], "one.txt");
    EXPECT_EQ(reads[2], "one.txt");
    EXPECT_EQ(reads[3], "C:");
    EXPECT_TRUE(ends_with(r.output, FAREWELL));
}

// The redraw leaves the pointer where the host's is: a click there without a motion does
// not land on the close box.
TEST(Startup, ClickAfterTheFullRedrawStaysWhereThePointerIs) {
    e2e::Sandbox box;
    // The press after the redraw comes with no motion in between. If it landed on the close box,
    // the farewell would print and key m would have nothing to act on.
    auto r = box.run(
        "wait 3\nmove 320 300\nwait 2\nkey r\nwait 5\ndown left\nwait 2\nup\nwait 2\n"
        "key m\nwait 3\nread 23 3 12\n");
    EXPECT_EQ(r.read_at(23, 3), "Memory free:");
    EXPECT_EQ(r.output.find(FAREWELL), std::string::npos) << r.output;
}

// The free memory is the host's own figure, never held to 32 bits.
TEST(Startup, FreeMemoryShowsTheWholeFigure) {
    e2e::Sandbox box;
    auto r = box.run("wait 3\nmove 320 300\nkey m\nwait 3\nread 23 3 40\n");
    std::string text = r.read_at(23, 3);
    ASSERT_EQ(text.rfind("Memory free: ", 0), 0u) << text;
    // Skips the 13 characters of "Memory free: " and parses the digits that follow.
    unsigned long long shown = std::stoull(text.substr(13));
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    unsigned long long kb = 0;
    while (meminfo >> key >> kb && key != "MemAvailable:") meminfo.ignore(256, '\n');
    EXPECT_NE(shown, 4294967295ull);
    // Loosely the host's available memory, which changes while the test runs.
    EXPECT_GT(shown, kb * 1024 / 2);
    EXPECT_LT(shown, kb * 1024 * 2);
}

// Extreme numbers in the configuration start and run the program as any others do; entry
// arrays larger than memory end with the memory message.
TEST(Startup, ExtremeSettingsRunWithoutOverflow) {
    {
        e2e::Sandbox box;
        box.write_file("c/ONE.TXT", "1");
        box.use_copied_exe();
        // Each setting is at the 32-bit int minimum or maximum; the program must still refresh,
        // double-click row 0 and exit normally.
        box.write_config(quiet_config(
            "max_DIR_size=-2147483648;\nstatus_delay=2147483647;\nDouble_click_time=2147483647;\n"
            "xspeed=-2147483648;\nyspeed=2147483647;\n"));
        auto r = box.run("wait 3\n" + click_on(place::LEFT_REFRESH) +
                         e2e::click_row(0, 1, 3, "dclick") + EXIT);
        EXPECT_TRUE(ends_with(r.output, FAREWELL)) << r.output;
    }
    {
        e2e::Sandbox box;
        box.use_copied_exe();
        // max_DIR_size at the int maximum asks for entry arrays too large to allocate, so start-up
        // ends with the memory message.
        box.write_config(quiet_config("max_DIR_size=2147483647;\nstatus_delay=-2147483648;\n"));
        auto r = box.run("wait 5\n" + EXIT);
        EXPECT_TRUE(ends_with(r.output, "Can't allocate enough memory! About 2.5Mb required.\n"))
            << r.output;
    }
}

// name labels failures, env is set in the sandbox before the run, and lines is the text the output
// must end with.
struct FatalCase {
    const char* name;
    std::map<std::string, std::string> env;
    std::string lines;
};

TEST(Startup, FatalPathsPrintTheirLines) {
    const std::string vesa =
        "VESA v1.2 compatible SVGA card required. (Min. 512KB video memory) \n"
        "If you have some older VGA card you may have VESA drivers in disk?\n"
        "If so, run them and try again...\n";
    const std::string mouse =
        "Mouse required! If your mouse is connected, run it's mouse drivers.\n";
    // The last case takes both failures and expects the mouse message, which shows that the mouse
    // is checked before the display.
    const FatalCase cases[] = {
        {"no mouse", {{"HALCYON_NO_MOUSE", "1"}}, mouse},
        {"no display extension", {{"HALCYON_NO_VBE", "1"}}, vesa},
        {"448 KB", {{"HALCYON_VIDEO_KB", "448"}}, vesa},
        {"no mode",
         {{"HALCYON_NO_MODE", "1"}},
         "VESA mode 640x480 with 256 colors not supported.\n"},
        {"mouse before display", {{"HALCYON_NO_MOUSE", "1"}, {"HALCYON_NO_VBE", "1"}}, mouse},
    };
    for (const auto& c : cases) {
        e2e::Sandbox box;
        for (const auto& [k, v] : c.env) box.env[k] = v;
        auto r = box.run("wait 5\n" + EXIT);
        EXPECT_TRUE(ends_with(r.output, c.lines)) << c.name << ":\n" << r.output;
        EXPECT_EQ(r.output.find(FAREWELL), std::string::npos) << c.name;
    }
}

TEST(Startup, ExactlyHalfAMegabyteOfVideoMemoryIsEnough) {
    e2e::Sandbox box;
    // 512 KB starts normally where 448 KB stops with the display message.
    box.env["HALCYON_VIDEO_KB"] = "512";
    auto r = box.run("wait 5\nread 23 3 70\n" + EXIT);
    EXPECT_EQ(r.read_at(23, 3), WELCOME);
}

TEST(Startup, RenamedExecutableCannotFindItsSheets) {
    e2e::Sandbox box;
    box.use_copied_exe("kestrel.exe");
    auto r = box.run("wait 5\n");
    EXPECT_TRUE(ends_with(r.output,
                          "Required data file not found!\n"
                          "All data files should be in the same directory with EXE.\n"))
        << r.output;
}

TEST(Startup, MissingConfigurationAsksAndAnswerDecides) {
    const std::string question =
        "\nCan't open HALCYON.CFG file!\n"
        "Configuration file must be in same directory with exe.\n"
        "Use default (Y/N)?\n";
    {
        e2e::Sandbox box;
        box.use_copied_exe("halcyon.exe", false);
        // Start-up asks whether to use defaults. "key n" ends the run right after the question,
        // while "key Y" in the block below goes on to the welcome line and a normal exit.
        auto r = box.run("key n\nwait 5\n");
        EXPECT_TRUE(ends_with(r.output, question)) << r.output;
    }
    {
        e2e::Sandbox box;
        box.use_copied_exe("halcyon.exe", false);
        auto r = box.run("key Y\nwait 5\nread 23 3 70\n" + EXIT);
        EXPECT_NE(r.output.find(question), std::string::npos) << r.output;
        EXPECT_EQ(r.read_at(23, 3), WELCOME);
        EXPECT_TRUE(ends_with(r.output, FAREWELL)) << r.output;
    }
}

}  // namespace
