// Outside programs: RUN, SHELL, OPTIONS, double-clicked files, EDIT TEXT/BINARY, SHOW and PLAY,
// through a stand-in program that records how it was started.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/file_command_kit.h"

namespace {

using namespace e2e;
namespace fs = std::filesystem;

const std::string RUN = "click 560 430\nwait 5\n", SHELL = "click 560 449\nwait 5\n",
                  OPTIONS = "click 60 449\nwait 5\n", SHOW = "click 190 409\nwait 5\n",
                  PLAY = "click 190 428\nwait 5\n", EDIT_TEXT = "click 190 447\nwait 5\n",
                  EDIT_BINARY = "click 190 466\nwait 5\n";

// One record per start: its arguments, directory and the DOS environment, then "end".
const char* STAND_IN =
    "#!/bin/sh\n"
    "{ echo start; for a in \"$@\"; do printf 'arg=%s\\n' \"$a\"; done\n"
    "  echo \"cwd=$(pwd)\"; echo \"drives=$HALCYON_DRIVES\"; echo \"dos=$HALCYON_CWD\"; echo end; "
    "} >> \"$RECORD\"\n";

struct Programs {
    Sandbox box;
    std::string record, stand_in;

    // `config` lines replace the default configuration's lines of the same key (a helper's
    // first line counts) or go after it; STAND_IN in them names the stand-in.
    explicit Programs(std::string config = "") {
        record = box.root() + "/record.txt";
        stand_in = box.root() + "/bin/rec";
        box.write_file("bin/rec", STAND_IN);
        fs::permissions(stand_in, fs::perms::owner_all);
        box.env["RECORD"] = record;
        for (size_t at; (at = config.find("STAND_IN")) != std::string::npos;)
            config.replace(at, 8, stand_in);
        box.use_copied_exe();
        std::ifstream in(build_dir() + "/HALCYON.CFG");
        std::string text, line;
        while (std::getline(in, line)) {
            std::string key = line.substr(0, line.find('"') + 1);   // a helper line's KEY="
            bool replaced = key.size() > 1 && (config.rfind(key, 0) == 0 ||
                                               config.find("\n" + key) != std::string::npos);
            if (!replaced) text += line + "\n";
        }
        box.write_config(text + "status_delay=5000;\n" + config);
    }
    std::string recorded() const { return box.read_file("record.txt"); }
    int starts() const {
        std::string r = recorded();
        int n = 0;
        for (size_t at = 0; (at = r.find("start\n", at)) != std::string::npos; ++at) ++n;
        return n;
    }
};

std::string args_of(const std::string& record) {
    std::string out;
    size_t at = 0;
    while ((at = record.find("arg=", at)) != std::string::npos) {
        size_t end = record.find('\n', at);
        out += "[" + record.substr(at + 4, end - at - 4) + "]";
        at = end;
    }
    return out;
}

TEST(Run, StartsTheFirstWordWithTheOthersAsArguments) {
    Programs t;
    t.box.write_file("c/rec", STAND_IN);
    fs::permissions(t.box.root() + "/c/rec", fs::perms::owner_all);
    auto r = t.box.run("wait 3\n" + RUN + "type rec file.txt\nwait 30\nkey Enter\nwait 5\nkey x\nwait 5\n" +
                       AWAY + READ_STATUS + "read 300 238 13\n");
    EXPECT_EQ(args_of(t.recorded()), "[FILE.TXT]") << r.output;
    EXPECT_NE(t.recorded().find("cwd=" + t.box.root() + "/c\n"), std::string::npos) << t.recorded();
    EXPECT_NE(t.recorded().find("dos=C:\\\n"), std::string::npos) << t.recorded();
    EXPECT_NE(t.recorded().find("drives=C=" + t.box.root() + "/c"), std::string::npos);
    EXPECT_NE(r.output.find("Press any key...\n"), std::string::npos);
    // The screen is back, without the dialog.
    EXPECT_EQ(r.read_at(23, 3).substr(0, 16), "Welcome to Kestr");
    EXPECT_NE(r.read_at(300, 238), "Command line:");
}

TEST(Run, WordsReachTheProgramAsTheyWereTyped) {
    Programs t;
    t.box.write_file("c/rec", STAND_IN);
    fs::permissions(t.box.root() + "/c/rec", fs::perms::owner_all);
    auto r = t.box.run("wait 3\n" + RUN + "type rec $(touch x) `touch y`;z 'q\" \nwait 80\nkey Enter\n"
                       "wait 5\nkey x\nwait 5\n");
    EXPECT_EQ(args_of(t.recorded()), "[$(TOUCH][X)][`TOUCH][Y`;Z]['Q\"][]") << r.output;
    EXPECT_FALSE(t.box.exists("c/x") || t.box.exists("c/X") || t.box.exists("c/X)"));
    EXPECT_FALSE(t.box.exists("c/y") || t.box.exists("c/Y`;Z"));
}

TEST(Run, CancelledOrEmptyStartsNothing) {
    const std::string endings[] = {
        "type rec\nwait 20\nkey Esc\nwait 5\n",
        "type rec\nwait 20\nclick 160 268\nwait 5\n",   // Cancel
        "type rec\nwait 20\nrclick 400 100\nwait 5\n",  // the right button
        "key Enter\nwait 5\n",                          // an empty line
        "type r\nwait 5\nkey Backspace\nwait 5\nclick 160 239\nwait 5\n",   // Ok on an emptied line
    };
    for (const std::string& ending : endings) {
        Programs t;
        t.box.write_file("c/rec", STAND_IN);
        fs::permissions(t.box.root() + "/c/rec", fs::perms::owner_all);
        auto r = t.box.run("wait 3\n" + RUN + ending + "wait 5\n" + AWAY + READ_STATUS + "read 300 238 13\n");
        EXPECT_FALSE(t.box.exists("record.txt")) << ending;
        EXPECT_EQ(r.output.find("Press any key"), std::string::npos) << ending;
        EXPECT_EQ(r.read_at(23, 3).substr(0, 16), "Welcome to Kestr") << ending;
        EXPECT_NE(r.read_at(300, 238), "Command line:") << ending;
    }
}

TEST(Run, FailuresAreReported) {
    struct Case {
        std::string line;
        bool waits;
        std::string message;
    } cases[] = {
        {"nothing.here", true, "Error: Can't run specified program!"},
        {"data.txt", true, "Error: Can't run specified program!"},   // not executable: no shell
        {"rec 1 2 3 4 5 6 7 8 9 10", false, "Error: Too many words! A program and nine arguments at most."},
    };
    for (const Case& c : cases) {
        Programs t;
        t.box.write_file("c/rec", STAND_IN);
        t.box.write_file("c/data.txt", "echo hi > ran\n");
        fs::permissions(t.box.root() + "/c/rec", fs::perms::owner_all);
        auto r = t.box.run("wait 3\n" + RUN + "type " + c.line + "\nwait 80\nkey Enter\nwait 5\n" +
                           (c.waits ? "key x\nwait 5\n" : "") + AWAY + READ_STATUS);
        EXPECT_EQ(r.read_at(23, 3), line70(c.message)) << c.line << r.output;
        EXPECT_EQ(r.output.find("Press any key") != std::string::npos, c.waits) << c.line;
        EXPECT_FALSE(t.box.exists("record.txt") || t.box.exists("c/ran")) << c.line;
    }
}

TEST(Shell, StartsTheInterpreterWithoutArguments) {
    Programs t("SHELL=\"STAND_IN\"\n");
    auto r = t.box.run("wait 3\n" + SHELL + AWAY + READ_STATUS);
    EXPECT_EQ(t.starts(), 1) << r.output;
    EXPECT_EQ(args_of(t.recorded()), "");
    EXPECT_NE(t.recorded().find("cwd=" + t.box.root() + "/c\n"), std::string::npos);
    EXPECT_NE(r.output.find("Type EXIT to return.\n\n"), std::string::npos);
    EXPECT_EQ(r.read_at(23, 3).substr(0, 16), "Welcome to Kestr");
}

TEST(Shell, MissingInterpreterIsReportedWithoutLeavingGraphics) {
    for (const char* value : {"none", "/no/such/shell"}) {
        Programs t(std::string("SHELL=\"") + value + "\"\n");
        // A missing helper makes start-up wait for a key.
        auto r = t.box.run("key x\nwait 3\n" + SHELL + AWAY + READ_STATUS);
        EXPECT_EQ(r.read_at(23, 3), line70("Error: Can't run specified dos interpreter! Edit options."))
            << value;
        EXPECT_EQ(r.output.find("Type EXIT"), std::string::npos);
    }
}

}  // namespace
