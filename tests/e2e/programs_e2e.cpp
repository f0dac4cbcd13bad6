// Outside programs: RUN, SHELL, OPTIONS, double-clicked files, EDIT TEXT/BINARY, SHOW and PLAY,
// through a stand-in program that records how it was started.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/file_command_kit.h"

namespace {

using namespace e2e;
namespace fs = std::filesystem;

// Each button click is built once as a script fragment and then joined into the command scripts
// that the tests below pass to box.run.
const std::string RUN = click_on(place::RUN, 5), SHELL = click_on(place::SHELL, 5),
                  OPTIONS = click_on(place::OPTIONS, 5), SHOW = click_on(place::SHOW, 5),
                  PLAY = click_on(place::PLAY, 5), EDIT_TEXT = click_on(place::EDIT_TEXT, 5),
                  EDIT_BINARY = click_on(place::EDIT_BINARY, 5);

// One record per start: its arguments, directory and the DOS environment, then "end".
const char* STAND_IN =
    "#!/bin/sh\n"
    "{ echo start; for a in \"$@\"; do printf 'arg=%s\\n' \"$a\"; done\n"
    "  echo \"cwd=$(pwd)\"; echo \"drives=$HALCYON_DRIVES\"; echo \"dos=$HALCYON_CWD\"; echo end; "
    "} >> \"$RECORD\"\n";

// Sets up a sandbox with the recording script at bin/rec and a configuration built from the
// build's default file with the test's own lines laid over it.
struct Programs {
    Sandbox box;
    std::string record, stand_in;

    // `config` lines replace the default configuration's lines of the same key (a helper's
    // first line counts) or go after it; STAND_IN in them names the stand-in.
    explicit Programs(std::string config = "") {
        record = box.root() + "/record.txt";
        stand_in = box.root() + "/bin/rec";
        box.write_file("bin/rec", STAND_IN);
        // owner_all replaces every permission bit, so the script ends up as rwx for the owner
        // only, which is enough for it to be run.
        fs::permissions(stand_in, fs::perms::owner_all);
        // The recording script appends to whatever $RECORD names, so every start lands in this one
        // record.txt.
        box.env["RECORD"] = record;
        // Every "STAND_IN" (8 characters) becomes the script's host path. The search starts again
        // from 0 each time because a replacement changes the string's length.
        for (size_t at; (at = config.find("STAND_IN")) != std::string::npos;)
            config.replace(at, 8, stand_in);
        box.use_copied_exe();
        // If the default file cannot be opened, getline fails at once, text stays empty, and only
        // status_delay and config get written.
        std::ifstream in(build_dir() + "/HALCYON.CFG");
        std::string text, line;
        while (std::getline(in, line)) {
            // The key runs up to and including the first quote, so SHELL="/bin/sh" gives SHELL=".
            // A line with no quote gives npos+1 == 0, which is an empty key.
            std::string key = line.substr(0, line.find('"') + 1);  // a helper line's KEY="
            // A default line is dropped only when its quoted key starts some config line. For
            // example, config "SHELL=\"...\"\n" drops the default SHELL line. Empty or
            // one-character keys never match, so plain lines like FILETYPES: or # are always kept.
            bool replaced = key.size() > 1 && (config.rfind(key, 0) == 0 ||
                                               config.find("\n" + key) != std::string::npos);
            if (!replaced) text += line + "\n";
        }
        // The test's own lines go last, after the defaults and the status_delay line.
        box.write_config(text + "status_delay=5000;\n" + config);
    }
    // Tests where no start may have happened check box.exists("record.txt") before calling this.
    std::string recorded() const { return box.read_file("record.txt"); }
    int starts() const {
        std::string r = recorded();
        int n = 0;
        // Each start of the script writes exactly one "start" line, so the count of "start\n" is
        // the number of starts. Stepping one past each match moves the search on.
        for (size_t at = 0; (at = r.find("start\n", at)) != std::string::npos; ++at) ++n;
        return n;
    }
};

// Joins the values of all arg= lines in the record, one pair of brackets each. It spans every
// start, so "arg=A\narg=\n" gives "[A][]" and two starts with one argument each give two bracketed
// values.
std::string args_of(const std::string& record) {
    std::string out;
    size_t at = 0;
    while ((at = record.find("arg=", at)) != std::string::npos) {
        size_t end = record.find('\n', at);
        // An empty argument still yields "[]", which lets tests see a trailing empty word.
        out += "[" + record.substr(at + 4, end - at - 4) + "]";
        at = end;
    }
    return out;
}

TEST(Run, StartsTheFirstWordWithTheOthersAsArguments) {
    Programs t;
    // rec is placed in the C drive's directory, which is the DOS current directory, so the typed
    // word "rec" is found there.
    t.box.write_file("c/rec", STAND_IN);
    fs::permissions(t.box.root() + "/c/rec", fs::perms::owner_all);
    auto r = t.box.run("wait 3\n" + RUN +
                       "type rec file.txt\nwait 30\nkey Enter\nwait 5\nkey x\nwait 5\n" + AWAY +
                       READ_STATUS + "read 300 238 13\n");
    // The lower-case word arrives upper-cased, and only the word after the program name is passed
    // on.
    EXPECT_EQ(args_of(t.recorded()), "[FILE.TXT]") << r.output;
    // The program runs in the host directory that backs C:, while HALCYON_CWD gives the same place
    // in DOS form.
    EXPECT_NE(t.recorded().find("cwd=" + t.box.root() + "/c\n"), std::string::npos) << t.recorded();
    EXPECT_NE(t.recorded().find("dos=C:\\\n"), std::string::npos) << t.recorded();
    EXPECT_NE(t.recorded().find("drives=C=" + t.box.root() + "/c"), std::string::npos);
    EXPECT_NE(r.output.find("Press any key...\n"), std::string::npos);
    // The screen is back, without the dialog.
    EXPECT_EQ(r.read_at(23, 3).substr(0, 16), "Welcome to Kestr");
    // The 13 characters read at 300,238 hold the dialog's "Command line:" label only while the
    // dialog is open.
    EXPECT_NE(r.read_at(300, 238), "Command line:");
}

TEST(Run, WordsReachTheProgramAsTheyWereTyped) {
    Programs t;
    t.box.write_file("c/rec", STAND_IN);
    fs::permissions(t.box.root() + "/c/rec", fs::perms::owner_all);
    auto r = t.box.run("wait 3\n" + RUN +
                       "type rec $(touch x) `touch y`;z 'q\" \nwait 80\nkey Enter\n"
                       "wait 5\nkey x\nwait 5\n");
    // Words are split on spaces only. Quotes, $() and backticks stay literal and upper-cased, and
    // the space after 'q" yields a final empty argument.
    EXPECT_EQ(args_of(t.recorded()), "[$(TOUCH][X)][`TOUCH][Y`;Z]['Q\"][]") << r.output;
    // None of the touch commands ran, so no shell ever parsed the line.
    EXPECT_FALSE(t.box.exists("c/x") || t.box.exists("c/X") || t.box.exists("c/X)"));
    EXPECT_FALSE(t.box.exists("c/y") || t.box.exists("c/Y`;Z"));
}

TEST(Run, CancelledOrEmptyStartsNothing) {
    const std::string endings[] = {
        "type rec\nwait 20\nkey Esc\nwait 5\n",
        "type rec\nwait 20\n" + click_on(place::RUN_CANCEL, 5),
        "type rec\nwait 20\nrclick 400 100\nwait 5\n",  // the right button
        "key Enter\nwait 5\n",                          // an empty line
        // Ok on an emptied line
        "type r\nwait 5\nkey Backspace\nwait 5\n" + click_on(place::RUN_OK, 5),
    };
    // A fresh sandbox for each ending keeps one case's record.txt from showing up in the next.
    for (const std::string& ending : endings) {
        Programs t;
        t.box.write_file("c/rec", STAND_IN);
        fs::permissions(t.box.root() + "/c/rec", fs::perms::owner_all);
        auto r = t.box.run("wait 3\n" + RUN + ending + "wait 5\n" + AWAY + READ_STATUS +
                           "read 300 238 13\n");
        // record.txt is only ever created by the script's append, so its absence means rec never
        // started.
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
        {"data.txt", true, "Error: Can't run specified program!"},  // not executable: no shell
        {"rec 1 2 3 4 5 6 7 8 9 10", false,
         "Error: Too many words! A program and nine arguments at most."},
    };
    for (const Case& c : cases) {
        Programs t;
        t.box.write_file("c/rec", STAND_IN);
        t.box.write_file("c/data.txt", "echo hi > ran\n");
        fs::permissions(t.box.root() + "/c/rec", fs::perms::owner_all);
        // key x is sent only when a "Press any key" wait is expected, so a refused line sees no
        // extra key.
        auto r = t.box.run("wait 3\n" + RUN + "type " + c.line + "\nwait 80\nkey Enter\nwait 5\n" +
                           (c.waits ? "key x\nwait 5\n" : "") + AWAY + READ_STATUS);
        EXPECT_EQ(r.read_at(23, 3), line70(c.message)) << c.line << r.output;
        // The find result is turned into a bool so that one check covers both the cases that wait
        // and the cases that don't.
        EXPECT_EQ(r.output.find("Press any key") != std::string::npos, c.waits) << c.line;
        EXPECT_FALSE(t.box.exists("record.txt") || t.box.exists("c/ran")) << c.line;
    }
}

TEST(Shell, StartsTheInterpreterWithoutArguments) {
    // SHELL names the recording script, so the interpreter's start is recorded like any program's.
    Programs t("SHELL=\"STAND_IN\"\n");
    auto r = t.box.run("wait 3\n" + SHELL + AWAY + READ_STATUS);
    EXPECT_EQ(t.starts(), 1) << r.output;
    EXPECT_EQ(args_of(t.recorded()), "");
    EXPECT_NE(t.recorded().find("cwd=" + t.box.root() + "/c\n"), std::string::npos);
    // The "Type EXIT" line is printed before the interpreter starts, and the blank line that
    // follows is part of the check.
    EXPECT_NE(r.output.find("Type EXIT to return.\n\n"), std::string::npos);
    EXPECT_EQ(r.read_at(23, 3).substr(0, 16), "Welcome to Kestr");
}

TEST(Shell, MissingInterpreterIsReportedWithoutLeavingGraphics) {
    // "none" and a path that does not exist are both treated as a missing interpreter.
    for (const char* value : {"none", "/no/such/shell"}) {
        Programs t(std::string("SHELL=\"") + value + "\"\n");
        // A missing helper makes start-up wait for a key.
        auto r = t.box.run("key x\nwait 3\n" + SHELL + AWAY + READ_STATUS);
        EXPECT_EQ(r.read_at(23, 3),
                  line70("Error: Can't run specified dos interpreter! Edit options."))
            << value;
        // No "Type EXIT" text in the output means the screen never switched away to start
        // anything.
        EXPECT_EQ(r.output.find("Type EXIT"), std::string::npos);
    }
}

// An editor that records its argument and changes or removes the file named by $CFG.
const char* CONFIG_EDITOR =
    "#!/bin/sh\n"
    "printf 'arg=%s\\n' \"$1\" >> \"$RECORD\"\n"
    "if [ \"$EDIT\" = remove ]; then rm \"$CFG\"; else printf \"date_bchar='-'\\n\" >> \"$CFG\"; "
    "fi\n";

// Rereading the left panel makes a new date format show in the rows read after it.
const std::string REFRESH = click_on(place::LEFT_REFRESH, 5);

struct OptionsCase : Programs {
    // SHELL points at the recording script, so a start under the old configuration can be counted
    // later.
    explicit OptionsCase(const std::string& edit) : Programs("SHELL=\"STAND_IN\"\n") {
        box.write_file("bin/editor", CONFIG_EDITOR);
        fs::permissions(box.root() + "/bin/editor", fs::perms::owner_all);
        std::string cfg = box.read_file("prog/HALCYON.CFG");
        // The editor's TEXT_EDIT line goes in front of the configuration that Programs wrote. $CFG
        // names that same file for the editor to change or delete.
        box.write_config("TEXT_EDIT=\"" + box.root() + "/bin/editor\"\n" + cfg);
        box.env["CFG"] = box.root() + "/prog/HALCYON.CFG";
        box.env["EDIT"] = edit;
        // Drive P maps to the program directory, so the editor is handed the configuration as
        // P:\halcyon.cfg.
        box.env["HALCYON_DRIVES"] += ";P=" + box.root() + "/prog";
        box.write_file("c/a.txt", "a");
        // The file dated 15 June 2021 shows as 15/6/21 by default and as 15-6-21 once
        // date_bchar='-' is read.
        box.set_date("c/a.txt", 2021, 6, 15);
    }
};

TEST(Options, EditsTheFileAndReadsItAgain) {
    OptionsCase t("change");
    auto r =
        t.box.run("wait 3\n" + OPTIONS + "wait 5\n" + REFRESH + AWAY + read_row(0) + READ_STATUS);
    EXPECT_EQ(args_of(t.recorded()), "[P:\\halcyon.cfg]") << r.output;
    EXPECT_NE(r.read_at(4, 52).find("15-6-21"), std::string::npos) << r.read_at(4, 52);
    // find and rfind differ only when the message appears at least twice: once at start-up and
    // once after the edit.
    EXPECT_NE(r.output.find("Reading configuration file:"),
              r.output.rfind("Reading configuration file:"));
}

TEST(Options, FileGoneKeepsTheOldOrTakesTheDefaults) {
    for (const char* key : {"o", "d"}) {
        OptionsCase t("remove");
        // o keeps the configuration already loaded and d takes the built-in defaults. The SHELL
        // click afterwards shows which one is in force.
        auto r = t.box.run("wait 3\n" + OPTIONS + "key " + key + "\nwait 5\n" + REFRESH + AWAY +
                           read_row(0) + SHELL + AWAY + READ_STATUS);
        EXPECT_NE(r.output.find("Use default or old configurations (d/o)?\n"), std::string::npos);
        bool old = key == std::string("o");
        // The old configuration's SHELL is the recording script and starts once. Under the
        // defaults no start is recorded and an error is shown instead.
        EXPECT_EQ(t.starts(), old ? 1 : 0) << key << r.output;  // the old SHELL, or the default
        // The removed file never gained date_bchar, so the date keeps its slashes with either
        // answer.
        EXPECT_NE(r.read_at(4, 52).find("15/6/21"), std::string::npos) << r.read_at(4, 52);
        EXPECT_EQ(r.read_at(23, 3).starts_with("Error: Can't run specified dos"), !old) << key;
    }
}

TEST(Options, MissingFileOrEditorOnlySaysSo) {
    struct Case {
        std::string config, message;
    } cases[] = {
        {"TEXT_EDIT=\"none\"\n", "Defined text editor not found! Edit options manually! "},
        {"TEXT_EDIT=\"/no/editor\"\n", "Defined text editor not found! Edit options manually! "},
    };
    for (const Case& c : cases) {
        Programs t(c.config);
        // A missing helper makes start-up wait for a key, hence the leading key x.
        auto r = t.box.run("key x\nwait 3\n" + OPTIONS + AWAY + READ_STATUS);
        EXPECT_EQ(r.read_at(23, 3), line70(c.message)) << c.config;
        // find and rfind being equal means the configuration was read no more than once, so a
        // failed edit does not trigger a reread.
        EXPECT_EQ(r.output.find("Reading configuration file:"),
                  r.output.rfind("Reading configuration file:"));
    }
}

// No zip lister: a LIST_ZIP file falls through to the missing-helper message.
const std::string TYPES =
    "TEXT_EDIT=\"STAND_IN\"\nHEX_EDIT=\"STAND_IN\"\nPKUNZIP=\"none\"\n"
    "FILETYPES:\nPIX=\"STAND_IN\"\nQQQ=read\nZZZ=\"/no/such/program\"\nTED=text_edit\n#\n"
    "SHOW:\nPIX\nQQQ\n#\nPLAY:\nZZZ\n#\n";

TEST(OpenByType, DoubleClickedFiles) {
    struct Case {
        std::string file;
        bool executable;
        std::string message, args;
        bool waits;
    } cases[] = {
        {"a.pix", false, "", "[a.pix]", false},
        {"a.ted", false, "", "[a.ted]", false},  // TEXT_EDIT names the editor
        {"a.exe", true, "", "", true},           // started itself, without arguments
        {"b.exe", false, "", "<none>", true},    // cannot start: no shell tries it
        {"a.xyz", false, "No filetype defined for xyz.", "<none>", false},
        {"a.zzz", false, "Defined helper for .zzz not found!", "<none>", false},
        {"a.zip", false, "Defined helper for .zip not found!", "<none>", false},
        {"noext", false, "", "<none>", false},
    };
    for (const Case& c : cases) {
        Programs t(TYPES);
        // Files that should not run hold a shell line that would create c/ran. The last check
        // proves that no case ran it.
        t.box.write_file("c/" + c.file, c.executable ? STAND_IN : "echo ran > ran\n");
        // b.exe gets the execute bit but has no interpreter line, so it cannot start, and nothing
        // falls back to a shell to run it.
        if (c.executable || c.file == "b.exe")
            fs::permissions(t.box.root() + "/c/" + c.file, fs::perms::owner_all);
        auto r = t.box.run("wait 3\n" + click_row(0, 1, 5, "dclick") +
                           std::string(c.waits ? "key x\nwait 5\n" : "") + AWAY + READ_STATUS);
        std::string args = t.box.exists("record.txt") ? args_of(t.recorded()) : "<none>";
        EXPECT_EQ(args, c.args) << c.file << r.output;
        // The key wait appears after two newlines, and only in the .exe cases, whether or not the
        // start worked.
        EXPECT_EQ(r.output.find("\n\nPress any key...\n") != std::string::npos, c.waits) << c.file;
        if (!c.message.empty())
            EXPECT_EQ(r.read_at(23, 3), line70(c.message)) << c.file;
        else
            EXPECT_EQ(r.read_at(23, 3).substr(0, 16), "Welcome to Kestr") << c.file;
        EXPECT_FALSE(t.box.exists("c/ran")) << c.file;
    }
}

// Through the opener, a desktop program gets the host path: one argument, whatever it holds.
TEST(OpenByType, OpenerPassesTheHostName) {
    // The upper-case placeholder is replaced by hand below (12 characters). This keeps the
    // constructor's STAND_IN substitution and key matching out of the path.
    Programs t("FILETYPES:\nPIX=\"BIN/with/rec\"\n#\n");
    std::string cfg = t.box.read_file("prog/HALCYON.CFG");
    cfg.replace(cfg.find("BIN/with/rec"), 12, t.box.root() + "/bin/with/rec");
    t.box.write_config(cfg);
    fs::create_directories(t.box.root() + "/bin/with");
    fs::create_symlink(build_dir() + "/helpers/open", t.box.root() + "/bin/with/rec");
    // The sandbox bin directory, which holds the recording script rec, is searched first on PATH.
    t.box.env["PATH"] = t.box.root() + "/bin:/usr/bin:/bin";
    // The quote, $(), backticks and double quotes would all be active if the name passed through a
    // shell.
    const std::string name = "it's $(touch x) `touch y`;z \"q\".pix";
    t.box.write_file("c/" + name, "p");
    auto r = t.box.run("wait 3\n" + click_row(0, 1, 5, "dclick"));
    // A single argument arrives holding the full host path, with the name byte for byte.
    EXPECT_EQ(args_of(t.recorded()), "[" + t.box.root() + "/c/" + name + "]") << r.output;
    EXPECT_FALSE(t.box.exists("c/x") || t.box.exists("c/y"));
}

TEST(EditCommands, EachSelectedFileInTurn) {
    Programs t(TYPES);
    t.box.write_file("c/a.txt", "a");
    t.box.write_file("c/b b.txt", "b");
    // The button is still down after the first file: that asks for a key before the next.
    auto r = t.box.run("wait 3\n" + click_row(0) + click_row(1) + EDIT_TEXT + "key x\nwait 5\n" +
                       EDIT_BINARY + "key x\nwait 5\n" + AWAY + READ_STATUS);
    // Each command walks the two selected files in order, so the record holds four starts. The
    // name with a space arrives as its short form bb~1.txt.
    EXPECT_EQ(args_of(t.recorded()), "[a.txt][bb~1.txt][a.txt][bb~1.txt]") << r.output;
    // A blank status line means neither command reported an error.
    EXPECT_EQ(r.read_at(23, 3), line70(""));
}

TEST(EditCommands, MissingEditorsAndNothingSelected) {
    struct Case {
        std::string config, script, message;
        int starts;
    } cases[] = {
        {"TEXT_EDIT=\"none\"\n", click_row(0) + EDIT_TEXT,
         "Defined text editor not found! Edit options manually! ", 0},
        {"HEX_EDIT=\"none\"\n", click_row(0) + EDIT_BINARY,
         "Defined hex editor not found! Edit options. ", 0},
        {"TEXT_EDIT=\"STAND_IN\"\n", EDIT_TEXT, "", 1},  // nothing selected: the editor alone
        {"HEX_EDIT=\"STAND_IN\"\n", EDIT_BINARY, "", 0},
    };
    for (const Case& c : cases) {
        Programs t(c.config);
        t.box.write_file("c/a.txt", "a");
        auto r = t.box.run("key x\nwait 3\n" + c.script + "wait 5\n" + AWAY + READ_STATUS);
        // The start count is read only when a record exists, because no start leaves no file.
        EXPECT_EQ(t.box.exists("record.txt") ? t.starts() : 0, c.starts) << c.config << r.output;
        if (c.starts) EXPECT_EQ(args_of(t.recorded()), "");
        if (!c.message.empty()) EXPECT_EQ(r.read_at(23, 3), line70(c.message)) << c.config;
    }
}

TEST(ShowPlay, PauseAfterEachAndZAborts) {
    Programs t(TYPES);
    // d.txt is selected too but is not a SHOW type.
    for (const char* f : {"a.pix", "b.pix", "c.pix", "d.txt"})
        t.box.write_file(std::string("c/") + f, "p");
    auto r = t.box.run("wait 3\n" + click_row(0) + click_row(1) + click_row(2) + click_row(3) +
                       SHOW + "wait 40\nkey z\nwait 100\n" + AWAY + READ_STATUS);
    EXPECT_EQ(args_of(t.recorded()), "[a.pix][b.pix]") << r.output;
    EXPECT_EQ(r.read_at(23, 3), line70("Aborted by user... "));
}

TEST(ShowPlay, AllSelectedWithoutAbortAndMessages) {
    struct Case {
        std::string files, command, message, args;
    } cases[] = {
        {"a.pix b.pix", SHOW, "", "[a.pix][b.pix]"},
        {"a.pix noext", SHOW, "", "[a.pix]"},
        {"a.pix b.qqq", SHOW, "Some VIEW-type viewer not found. Edit options. ", "[a.pix]"},
        {"a.zzz", PLAY, "Some PLAY-type program not found. Edit options. ", "<none>"},
    };
    for (const Case& c : cases) {
        Programs t(TYPES);
        std::string clicks;
        int row = 0;
        // Splits the names on spaces. For "a.pix b.pix", the first end is 5 and at becomes 6. The
        // second find gives npos, so end becomes 11, at becomes 12, and the loop stops. Each name
        // is clicked on the next row.
        for (size_t at = 0; at < c.files.size();) {
            // min turns the npos of the last word into the string's end.
            size_t end = std::min(c.files.find(' ', at), c.files.size());
            t.box.write_file("c/" + c.files.substr(at, end - at), "p");
            clicks += click_row(row++);
            at = end + 1;
        }
        // No key is sent during the long wait, so every selected file of the right type gets its
        // turn.
        auto r = t.box.run("wait 3\n" + clicks + c.command + "wait 200\n" + AWAY + READ_STATUS);
        std::string args = t.box.exists("record.txt") ? args_of(t.recorded()) : "<none>";
        EXPECT_EQ(args, c.args) << c.files << r.output;
        if (!c.message.empty())
            EXPECT_EQ(r.read_at(23, 3), line70(c.message)) << c.files;
        else
            EXPECT_EQ(r.read_at(23, 3), line70("")) << c.files;  // the click wiped the welcome
    }
}

}  // namespace

// Started without a terminal: text mode's programs, lines and key waits go to a terminal
// emulator window (here a stand-in that logs what its tty shows).
namespace {

// Records the tty it was given, whether that is its controlling terminal and the terminal
// type, then writes a line.
const char* TTY_STAND_IN =
    "#!/bin/sh\n"
    "{ echo start; echo \"tty=$(tty)\"; echo \"term=$TERM\"; if (: </dev/tty) 2>/dev/null; then "
    "echo ctty=yes; fi; echo end; "
    "} >> \"$RECORD\"\n"
    "echo program-output\n";

struct Windowed : Programs {
    // The same bin/rec is overwritten with the tty-recording script and made executable again.
    // HALCYON_TERMINAL points at the fake terminal, which logs its window to terminal.log.
    explicit Windowed(const std::string& config) : Programs(config) {
        box.write_file("bin/rec", TTY_STAND_IN);
        fs::permissions(stand_in, fs::perms::owner_all);
        // The build's helpers directory is linked into the program directory.
        fs::create_directory_symlink(build_dir() + "/helpers", box.root() + "/prog/helpers");
        box.env["HALCYON_TERMINAL"] = build_dir() + "/tests/fake_terminal";
        box.env["FAKE_TERMINAL_LOG"] = box.root() + "/terminal.log";
    }
    std::string shown() const {
        // An empty result means no window was ever opened.
        return box.exists("terminal.log") ? box.read_file("terminal.log") : "";
    }
};

int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    // Counts non-overlapping matches by stepping past each one. For example, "aaaa" holds "aa"
    // twice.
    for (size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) ++n;
    return n;
}

TEST(NoTerminal, ShellRunsInAWindowOfItsOwnTty) {
    Windowed t("SHELL=\"STAND_IN\"\n");
    auto r = t.box.run("wait 3\n" + SHELL + AWAY + READ_STATUS);
    std::string shown = t.shown();
    // The line before the program shows first, then the program's own output.
    size_t opened = shown.find("[opened]\n"), line = shown.find("Type EXIT to return.");
    size_t output = shown.find("program-output"), closed = shown.find("[closed]\n");
    ASSERT_NE(opened, std::string::npos) << r.output;
    EXPECT_TRUE(opened < line && line < output && output < closed && closed != std::string::npos)
        << shown;
    // The program's output appears only in the window, never in the manager's own output.
    EXPECT_EQ(r.output.find("program-output"), std::string::npos) << r.output;
    // The window's tty is the program's standard input and its controlling terminal.
    EXPECT_NE(t.recorded().find("tty=/dev/pts/"), std::string::npos) << t.recorded();
    EXPECT_NE(t.recorded().find("ctty=yes\n"), std::string::npos) << t.recorded();
    // The program's TERM comes from the window it ran in.
    EXPECT_NE(t.recorded().find("term=fake-term\n"), std::string::npos) << t.recorded();
    EXPECT_EQ(r.read_at(23, 3).substr(0, 16), "Welcome to Kestr");
}

TEST(NoTerminal, RunAndItsKeyWaitShareOneWindowAndEachCommandHasItsOwn) {
    Windowed t("");
    t.box.write_file("c/rec", TTY_STAND_IN);
    fs::permissions(t.box.root() + "/c/rec", fs::perms::owner_all);
    // One RUN, including the Enter that starts rec and the key that ends its wait. It is sent
    // twice below.
    std::string run = RUN + "type rec\nwait 30\nkey Enter\nwait 5\nkey x\nwait 5\n" + AWAY;
    auto r = t.box.run("wait 3\n" + run + run + "read 300 238 13\n");
    std::string shown = t.shown();
    EXPECT_EQ(t.starts(), 2) << r.output;
    // Two commands open exactly two windows, and the key wait does not open one of its own.
    EXPECT_EQ(count_of(shown, "[opened]\n"), 2) << shown;
    EXPECT_EQ(count_of(shown, "[closed]\n"), 2) << shown;
    // Each window closes before the next opens; the wait shows after the program's output.
    size_t first_close = shown.find("[closed]\n");
    EXPECT_LT(shown.find("program-output"), shown.find("Press any key..."));
    EXPECT_LT(shown.find("Press any key..."), first_close);
    // Searching from offset 1 skips an "[opened]" at the very start of the log, so this finds the
    // second window, which must open after the first one closes.
    EXPECT_GT(shown.find("[opened]\n", 1), first_close);
    EXPECT_EQ(r.output.find("Press any key"), std::string::npos);
    EXPECT_NE(r.read_at(300, 238), "Command line:") << r.output;
}

TEST(NoTerminal, WithoutAnyTerminalEmulatorTheCommandGoesOn) {
    Windowed t("SHELL=\"STAND_IN\"\n");
    t.box.env["HALCYON_TERMINAL"] = t.box.root() + "/no/such/terminal";
    // Empty DISPLAY and WAYLAND_DISPLAY leave no fallback terminal that could open.
    t.box.env["DISPLAY"] = "";  // the fallbacks cannot open either
    t.box.env["WAYLAND_DISPLAY"] = "";
    auto r = t.box.run("wait 3\n" + SHELL + AWAY + READ_STATUS);
    EXPECT_EQ(t.starts(), 1) << r.output;
    // With no window to use, the line and the program's output go to the manager's own output, and
    // the shell still starts once.
    EXPECT_NE(r.output.find("Type EXIT to return."), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("program-output"), std::string::npos) << r.output;
    EXPECT_EQ(r.read_at(23, 3).substr(0, 16), "Welcome to Kestr");
}

TEST(NoTerminal, StartingAndEndingOpenNoWindow) {
    Windowed t("");
    auto r = t.box.run("wait 3\n" + AWAY + READ_STATUS + click_on(place::EXIT, 5));
    // No terminal.log means no window opened for start-up or exit, even though their messages
    // still go to the output.
    EXPECT_FALSE(t.box.exists("terminal.log")) << t.shown();
    EXPECT_NE(r.output.find("Initializing..."), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Thank You for using Kestrel Manager."), std::string::npos) << r.output;
}

}  // namespace
