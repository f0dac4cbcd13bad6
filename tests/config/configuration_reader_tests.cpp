/*
 * Tests read_configuration on HALCYON.CFG files written into a scratch folder that is named after
 * the process id. Each case checks four things: the return code, the text printed to stdout, the
 * Configuration that was filled, and whether the reader waited for a key. The fixture's read
 * helper writes or removes the file and puts one key in the emulated keyboard buffer. It captures
 * stdout around the call, then empties the keyboard so no key carries over to the next read.
 * helpers() builds a file in which every helper names an existing file, so a case only has to
 * supply the lines it is about.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "config/configuration_reader.h"
#include "platform/bios.h"

namespace config {
namespace {

namespace fs = std::filesystem;

// The messages expected in KeysWithoutQuotedValue name the keys in this same order, and helpers()
// writes its lines in it.
const char* const helper_keys[] = {"PKUNZIP",  "PKZIP",     "P_ARJ",   "P_RAR",  "P_LHA",
                                   "HEX_EDIT", "TEXT_EDIT", "RELABEL", "FORMAT", "SHELL"};

// The full warning printed after the counts when every helper is missing, in the reader's own
// order, which differs from helper_keys. With fewer missing helpers, only their lines appear,
// followed by the same last two lines.
const std::string not_found_block =
    "Text editor not found!\n"
    "Hex editor not found!\n"
    "Format program not found!\n"
    "Relabel command not found!\n"
    "Dos interpreter not found!\n"
    "Pkzip-packer not found!\n"
    "Pkunzip-unpacker not found!\n"
    "ARJ-packer not found!\n"
    "RAR-packer not found!\n"
    "LHA-packer not found!\n"
    "Edit options and change helpers path definitions.\n"
    "Press any key to continue...\n";

// What the reader prints for a file with no list sections: a heading and three zero counts. Cases
// that expect no helper warning compare the whole output with this.
const std::string empty_counts =
    "Reading configuration file:\n0 FILETYPES\n0 SHOW types\n0 PLAY types\n";

struct Outcome {
    int result = -1;
    std::string output;
    Configuration config;
    // Set by read(): the reader took the one pushed key, which shows it paused.
    bool key_read = false;
};

class ConfigurationReader : public ::testing::Test {
  protected:
    void SetUp() override {
        // The pid in the folder name keeps test processes that run at the same time apart.
        dir = fs::temp_directory_path() / ("kestrel_cfg_" + std::to_string(getpid()));
        fs::create_directories(dir);
        // The one file every default helper line names, so file_exists finds them all.
        std::ofstream(dir / "tool") << "helper";
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string tool() const { return (dir / "tool").string(); }

    // Every helper naming an existing file, except the keys given other lines ("" drops one).
    std::string helpers(const std::map<std::string, std::string>& other = {}) const {
        std::string text;
        for (const char* key : helper_keys) {
            const auto it = other.find(key);
            // A key found in other gets its given text, and an empty text leaves the key out of
            // the file entirely. Every other key gets KEY="<tool path>" and a newline.
            text += it != other.end() ? it->second : std::string(key) + "=\"" + tool() + "\"\n";
        }
        return text;
    }

    // Without text there is no file.
    Outcome read(const std::optional<std::string>& text, Configuration start = {},
                 uint16_t key = 'k') {
        // Removed first, so a nullopt read after an earlier one in a loop really finds no file.
        fs::remove(dir / "HALCYON.CFG");
        // Binary mode writes the text byte for byte, so the "\r\n" and "\x1A" cases reach the
        // reader as given.
        if (text) std::ofstream(dir / "HALCYON.CFG", std::ios::binary) << *text;
        platform::keyboard_clear();
        platform::keyboard_host_push(key);
        Outcome out;
        out.config = std::move(start);
        ::testing::internal::CaptureStdout();
        out.result = read_configuration(dir.string() + "/", out.config);
        out.output = ::testing::internal::GetCapturedStdout();
        // An empty buffer reports room 15; after the push alone it reports 14, as the
        // default-configuration test shows. So room 15 with no key waiting means the reader
        // consumed the key.
        out.key_read = platform::bios_buffer_room() == 15 && !platform::key_waiting();
        // Drops a key the reader left unread, so it cannot answer a later pause.
        platform::keyboard_clear();
        return out;
    }

    fs::path dir;
};

TEST_F(ConfigurationReader, AllHelpersPresentNoPause) {
    const Outcome out = read(helpers());
    EXPECT_EQ(out.result, READ_DONE);
    EXPECT_EQ(out.output, empty_counts);
    // No helper is missing, so no warning is printed and the pushed key stays in the buffer.
    EXPECT_FALSE(out.key_read);
    EXPECT_EQ(out.config.helpers.P_LHA, tool());
}

TEST_F(ConfigurationReader, EmptyFileSetsNothingAndReportsEveryHelper) {
    const Outcome out = read("");
    EXPECT_EQ(out.result, READ_DONE);
    EXPECT_EQ(out.output, empty_counts + not_found_block);
    EXPECT_TRUE(out.key_read);
    // Nothing in the file means every setting keeps its start value (3000 here) and every helper
    // stays unset and is reported.
    EXPECT_EQ(out.config.settings.max_DIR_size, 3000);
    EXPECT_FALSE(out.config.helpers.SHELL);
}

// Values without quotes are not taken. The five packer keys report "'KEY=' definition not found",
// the other five report "KEY not defined", and these messages come before the counts. All ten
// helpers stay unset, so the full warning follows.
TEST_F(ConfigurationReader, KeysWithoutQuotedValue) {
    std::string text;
    for (const char* key : helper_keys) text += std::string(key) + "=" + tool() + "\n";
    const Outcome out = read(text);
    EXPECT_EQ(out.output,
              "Reading configuration file:\n"
              "'PKUNZIP=' definition not found in HALCYON.CFG!\n"
              "'PKZIP=' definition not found in HALCYON.CFG!\n"
              "'P_ARJ=' definition not found in HALCYON.CFG!\n"
              "'P_RAR=' definition not found in HALCYON.CFG!\n"
              "'P_LHA=' definition not found in HALCYON.CFG!\n"
              "HEX_EDIT not defined in HALCYON.CFG!\n"
              "TEXT_EDIT not defined in HALCYON.CFG!\n"
              "RELABEL not defined in HALCYON.CFG!\n"
              "FORMAT not defined in HALCYON.CFG!\n"
              "SHELL not defined in HALCYON.CFG!\n"
              "0 FILETYPES\n0 SHOW types\n0 PLAY types\n" +
                  not_found_block);
    EXPECT_FALSE(out.config.helpers.TEXT_EDIT);
}

TEST_F(ConfigurationReader, OneMissingHelperPausesForOneKey) {
    const Outcome out =
        read(helpers({{"P_RAR", "P_RAR=\"" + (dir / "absent").string() + "\"\n"}}), {}, 0x3B00);
    EXPECT_EQ(out.output, empty_counts +
                              "RAR-packer not found!\n"
                              "Edit options and change helpers path definitions.\n"
                              "Press any key to continue...\n");
    EXPECT_TRUE(out.key_read);  // both bytes of the special key
}

TEST_F(ConfigurationReader, NoneSilencesTheWarning) {
    // "none" is stored as written and raises no warning, even though file_exists rejects it.
    // Leaving SHELL out entirely gives only its warning line and no "not defined" message.
    const Outcome out = read(helpers({{"TEXT_EDIT", "TEXT_EDIT=\"none\"\n"}, {"SHELL", ""}}));
    EXPECT_EQ(out.output, empty_counts +
                              "Dos interpreter not found!\n"
                              "Edit options and change helpers path definitions.\n"
                              "Press any key to continue...\n");
    EXPECT_EQ(out.config.helpers.TEXT_EDIT, "none");
    EXPECT_FALSE(file_exists(out.config.helpers.TEXT_EDIT));
}

TEST_F(ConfigurationReader, MissingFileChangesNothing) {
    Configuration start;
    start.settings.xspeed = 50;
    start.helpers.SHELL = "/bin/sh";
    // With no file, the reader returns READ_CANNOT_OPEN before printing or pausing. The
    // configuration passed in keeps its settings and helpers.
    const Outcome out = read(std::nullopt, start);
    EXPECT_EQ(out.result, READ_CANNOT_OPEN);
    EXPECT_EQ(out.output, "");
    EXPECT_FALSE(out.key_read);
    EXPECT_EQ(out.config.settings.xspeed, 50);
    EXPECT_EQ(out.config.helpers.SHELL, "/bin/sh");
}

// For helpers the first definition wins, and the key is matched without regard to case. A line
// that starts with a space is not a definition. The value is the first quoted text after "=". A
// first definition that is unquoted, or whose quote is not closed on its line, leaves SHELL unset
// and reported even when a later line is well formed. A missing final newline and a trailing "\r"
// are both accepted. A key that appears only in a comment counts as never written, so no "not
// defined" message is printed.
TEST_F(ConfigurationReader, HelperLines) {
    const struct {
        std::string lines;
        std::optional<std::string> shell;
        bool message;  // "SHELL not defined in HALCYON.CFG!"
    } cases[] = {
        {"SHELL=\"/a\"\nSHELL=\"/b\"\n", "/a", false},
        {"shell=\"/a\"\n", "/a", false},
        {" SHELL=\"/a\"\nSHELL=\"/b\"\n", "/b", false},
        {"SHELL= the shell: \"/a\" and \"/b\"\n", "/a", false},
        {"SHELL=/a\nSHELL=\"/b\"\n", std::nullopt, true},
        {"SHELL=\"/a\nSHELL=\"/b\"\n", std::nullopt, true},
        {"SHELL=\"/a\"", "/a", false},
        {"SHELL=\"/a\"\r\n", "/a", false},
        {"# SHELL=\"/a\"\n", std::nullopt, false},
    };
    for (const auto& c : cases) {
        // SHELL is dropped from the helper set, so only the case's own lines define it.
        const Outcome out = read(helpers({{"SHELL", ""}}) + c.lines);
        EXPECT_EQ(out.config.helpers.SHELL, c.shell) << c.lines;
        EXPECT_EQ(out.output.find("SHELL not defined in HALCYON.CFG!\n") != std::string::npos,
                  c.message)
            << c.lines;
    }
}

// Unlike helpers, numeric settings take the last definition (40 then 60 gives 60). Text that is
// not a number gives 0, and the key is matched without regard to case, but a leading space hides
// the line. Spaces around the value, text after ";", a missing ";" and a missing final newline are
// all accepted. Overflow saturates (99999999999 gives 2147483647). Settings are still read after
// "FILETYPES:". A key placed after 299 characters of a comment on the same line is ignored. A 0x1A
// byte ends the file, so the 9 after it is never read. date_bchar takes the character after the
// opening quote, needs no closing quote, and keeps '/' when there is no quoted character.
TEST_F(ConfigurationReader, NumericAndDateLines) {
    using Field = std::function<int(const Settings&)>;
    const Field max_dir = [](const Settings& s) { return s.max_DIR_size; };
    // Widened to int so one Field type serves the char setting too.
    const Field date = [](const Settings& s) { return int(s.date_bchar); };
    const std::string long_comment = "#" + std::string(400, 'x');
    const struct {
        std::string lines;
        Field field;
        int expected;
    } cases[] = {
        {"max_DIR_size=40;\nmax_DIR_size=60;\n", max_dir, 60},
        {"max_DIR_size=lots;\n", max_dir, 0},
        {"MAX_dir_SIZE=500;\n", max_dir, 500},
        {" max_DIR_size=500;\n", max_dir, 3000},
        {"xspeed= -7 ; was 9\n", [](const Settings& s) { return s.xspeed; }, -7},
        {"max_DIR_size=55\n", max_dir, 55},
        {"max_DIR_size=77", max_dir, 77},
        {"max_DIR_size=8;\r\nquick=1;\r\n", max_dir, 8},
        {"ask_delete=99999999999;\n", [](const Settings& s) { return s.ask_delete; }, 2147483647},
        {"FILETYPES:\nmax_DIR_size=12;\n#\n", max_dir, 12},
        {long_comment + "\nmax_DIR_size=5;\n", max_dir, 5},
        {"#" + std::string(298, 'x') + "max_DIR_size=1;\n", max_dir, 3000},
        {"max_DIR_size=4;\x1Amax_DIR_size=9;\n", max_dir, 4},
        {"Double_click_time=9;", [](const Settings& s) { return s.Double_click_time; }, 9},
        {"ask_delete=0;", [](const Settings& s) { return s.ask_delete; }, 0},
        {"status_delay=100;", [](const Settings& s) { return s.status_delay; }, 100},
        {"check_shape=2;", [](const Settings& s) { return s.check_shape; }, 2},
        {"quick=1;", [](const Settings& s) { return s.quick; }, 1},
        {"system=1;", [](const Settings& s) { return s.system; }, 1},
        {"unconditional=0;", [](const Settings& s) { return s.unconditional; }, 0},
        {"check_bad_clusters=1;", [](const Settings& s) { return s.check_bad_clusters; }, 1},
        {"win_long_names=0;", [](const Settings& s) { return s.win_long_names; }, 0},
        {"smooth_scroll=0;", [](const Settings& s) { return s.smooth_scroll; }, 0},
        {"xspeed=50;", [](const Settings& s) { return s.xspeed; }, 50},
        {"yspeed=60;", [](const Settings& s) { return s.yspeed; }, 60},
        {"date_bchar='-'\n", date, '-'},
        {"DATE_BCHAR='.\n", date, '.'},
        {"date_bchar='-'\ndate_bchar='.'\n", date, '.'},
        {"date_bchar='\n", date, '/'},
        {"date_bchar=-\n", date, '/'},
    };
    for (const auto& c : cases) {
        // A full helper set keeps the warning out, so each case varies only its own setting.
        const Outcome out = read(helpers() + c.lines);
        EXPECT_EQ(out.result, READ_DONE) << c.lines;
        EXPECT_EQ(c.field(out.config.settings), c.expected) << c.lines;
    }
}

// The entry limit and the status delay are held where sizes and the idle count stay inside
// int; every other number keeps its value, the flags' "any other value" included.
TEST_F(ConfigurationReader, ExtremeNumbersAreHeldToWorkingRanges) {
    using Field = int32_t Settings::*;
    // Expected values for fields that must keep the extremes unchanged.
    const int32_t lowest = INT32_MIN, highest = INT32_MAX;
    const struct {
        const char* line;
        Field field;
        int32_t expected;
    } cases[] = {
        {"max_DIR_size=-2147483648;", &Settings::max_DIR_size, 0},
        {"max_DIR_size=-1;", &Settings::max_DIR_size, 0},
        {"max_DIR_size=2147483647;", &Settings::max_DIR_size, MAX_DIR_SIZE_LIMIT},
        {"max_DIR_size=99999999999;", &Settings::max_DIR_size, MAX_DIR_SIZE_LIMIT},
        {"status_delay=2147483647;", &Settings::status_delay, STATUS_DELAY_LIMIT},
        {"status_delay=-2147483648;", &Settings::status_delay, lowest},
        {"status_delay=-30;", &Settings::status_delay, -30},
        {"Double_click_time=2147483647;", &Settings::Double_click_time, highest},
        {"Double_click_time=-2147483648;", &Settings::Double_click_time, lowest},
        {"ask_delete=-2147483648;", &Settings::ask_delete, lowest},
        {"check_shape=2147483647;", &Settings::check_shape, highest},
        {"xspeed=-2147483648;", &Settings::xspeed, lowest},
        {"yspeed=2147483647;", &Settings::yspeed, highest},
    };
    // The member pointers let one loop check different int32_t fields of Settings.
    for (const auto& c : cases) {
        const Outcome out = read(helpers() + c.line + "\n");
        EXPECT_EQ(out.config.settings.*c.field, c.expected) << c.line;
    }
}

// Inside FILETYPES, TXT=READ is kept, while the bare TXT line and the unterminated DOC line add
// nothing. For BMP, the quoted value is kept with its space and the text after the closing quote
// is dropped. "#" ends a section, so ARJ=LIST_ARJ belongs to none. The lower-case "filetypes:"
// header appends to the same list, taking ZIP; "=READ" adds nothing. In Play, WAV and "mod" are
// kept with the trailing spaces removed, and MIDI is left out. After "#", xspeed=3 is read as a
// setting, and the second PLAY header adds VOC without a final newline. That gives 3 FILETYPES, 0
// SHOW types and 3 PLAY types.
TEST_F(ConfigurationReader, SectionsJoinedAndCounted) {
    const std::string text = helpers() +
                             "# file types\n"
                             "FILETYPES:\n"
                             "TXT=READ\n"
                             "TXT\n"
                             "DOC=\"unterminated\n"
                             "BMP=\"" +
                             tool() +
                             " viewer\" -v\n"
                             "#\n"
                             "ARJ=LIST_ARJ\n"
                             "filetypes:\r\n"
                             "ZIP=LIST_ZIP\r\n"
                             "=READ\n"
                             "#\n"
                             "Play:\n"
                             "WAV\n"
                             "MIDI\n"
                             "mod  \n"
                             "#\n"
                             "xspeed=3;\n"
                             "PLAY:\n"
                             "VOC";
    const Outcome out = read(text);
    EXPECT_EQ(out.output, "Reading configuration file:\n3 FILETYPES\n0 SHOW types\n3 PLAY types\n");
    // The expected lists are built with append_entry, so the comparison covers the exact byte
    // layout, including case and the LIST_END marker.
    FileTypeList types{true};
    append_entry(types, "TXT", "READ");
    append_entry(types, "BMP", tool() + " viewer");
    append_entry(types, "ZIP", "LIST_ZIP");
    EXPECT_EQ(out.config.FILETYPES.bytes, types.bytes);
    // An empty list is just the leading zero and LIST_END.
    EXPECT_EQ(out.config.SHOW.bytes, (std::vector<char>{0, LIST_END}));
    FileTypeList play;
    for (const char* ext : {"WAV", "mod", "VOC"}) append_entry(play, ext);
    EXPECT_EQ(out.config.PLAY.bytes, play.bytes);
    EXPECT_EQ(out.config.settings.xspeed, 3);
}

// A file that is read resets helpers and lists, but settings it does not name keep their values.
// So xspeed stays 50 while max_DIR_size becomes 10. PKZIP, left out of the file, loses its earlier
// value, and the one old FILETYPES entry is gone. The 301-character P_ARJ value is kept whole.
TEST_F(ConfigurationReader, FreshHelpersAndListsKeptSettings) {
    Configuration start;
    start.settings.xspeed = 50;
    start.helpers.PKZIP = "/old/pkzip";
    append_entry(start.FILETYPES, "OLD", "READ");
    const std::string long_value = "/" + std::string(300, 'v');
    const Outcome out = read(helpers({{"PKZIP", ""}, {"P_ARJ", "P_ARJ=\"" + long_value + "\"\n"}}) +
                                 "max_DIR_size=10;\n",
                             start);
    EXPECT_EQ(out.config.settings.xspeed, 50);
    EXPECT_EQ(out.config.settings.max_DIR_size, 10);
    EXPECT_FALSE(out.config.helpers.PKZIP);
    EXPECT_EQ(out.config.helpers.P_ARJ, long_value);
    EXPECT_EQ(entry_count(out.config.FILETYPES), 0);
}

// This platform always has long names, so the probe never turns them on or off.
TEST(LongNameProbe, KeepsTheConfiguredMode) {
    // Both modes go through the probe and must come back unchanged.
    for (int32_t mode : {0, 1}) {
        Configuration c;
        c.settings.win_long_names = mode;
        apply_long_name_probe(c);
        EXPECT_EQ(c.settings.win_long_names, mode);
    }
}

}  // namespace
}  // namespace config
