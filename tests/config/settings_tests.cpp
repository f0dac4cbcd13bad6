/*
 * Checks the program-start values of Configuration and shows that apply_defaults resets everything
 * except the scrolling and mouse-speed settings. Also checks the byte layout and lookup rules of
 * FileTypeList (through append_entry, entry_count and find_extension) and which paths file_exists
 * accepts. Each test builds its own values, and only FileExists touches the disk, in a pid-named
 * scratch folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "config/settings.h"

namespace config {
namespace {

// A default-constructed Configuration must hold these values; the configuration reader tests also
// rely on 3000 and '/' as the values left when nothing is read.
TEST(Settings, ProgramStartValues) {
    const Configuration c;
    const Settings& s = c.settings;
    EXPECT_EQ(s.date_bchar, '/');
    EXPECT_EQ(s.max_DIR_size, 3000);
    EXPECT_EQ(s.Double_click_time, 16);
    EXPECT_EQ(s.ask_delete, 1);
    EXPECT_EQ(s.status_delay, 220);
    EXPECT_EQ(s.check_shape, 1);
    EXPECT_EQ(s.quick, 0);
    EXPECT_EQ(s.system, 0);
    EXPECT_EQ(s.unconditional, 1);
    EXPECT_EQ(s.check_bad_clusters, 0);
    EXPECT_EQ(s.win_long_names, 1);
    EXPECT_EQ(s.smooth_scroll, 1);
    EXPECT_EQ(s.xspeed, 102);
    EXPECT_EQ(s.yspeed, 102);
    EXPECT_FALSE(c.helpers.SHELL.has_value());
    EXPECT_EQ(entry_count(c.FILETYPES), 0);
}

// The changes come out as follows: max_DIR_size 40 becomes 3000, date_bchar '-' becomes '/', and
// win_long_names 0 becomes 1, while smooth_scroll 0, xspeed 50 and yspeed 60 survive. Helpers get
// bare program names in place of any earlier path. The lists are emptied but keep their
// has_actions kind.
TEST(Settings, ApplyDefaultsKeepsScrollingAndMouseSpeeds) {
    Configuration c;
    c.settings.smooth_scroll = 0;
    c.settings.xspeed = 50;
    c.settings.yspeed = 60;
    c.settings.max_DIR_size = 40;
    c.settings.date_bchar = '-';
    c.settings.win_long_names = 0;
    c.helpers.SHELL = "/bin/sh";
    append_entry(c.FILETYPES, "TXT", "READ");
    append_entry(c.SHOW, "GIF");

    apply_defaults(c);

    EXPECT_EQ(c.settings.smooth_scroll, 0);
    EXPECT_EQ(c.settings.xspeed, 50);
    EXPECT_EQ(c.settings.yspeed, 60);
    EXPECT_EQ(c.settings.max_DIR_size, 3000);
    EXPECT_EQ(c.settings.date_bchar, '/');
    EXPECT_EQ(c.settings.win_long_names, 1);
    const HelperTable& h = c.helpers;
    const Helper expected[] = {"pkunzip", "pkzip", "arj",   "rar",    "lha",
                               "edit",    "hex",   "label", "format", "command.com"};
    // Listed in the same order as expected, so index i pairs each helper with its default name.
    const Helper actual[] = {h.PKUNZIP,   h.PKZIP,    h.P_ARJ,   h.P_RAR,  h.P_LHA,
                             h.TEXT_EDIT, h.HEX_EDIT, h.RELABEL, h.FORMAT, h.SHELL};
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(actual[i], expected[i]) << i;
    EXPECT_EQ(c.FILETYPES.bytes, (std::vector<char>{0, LIST_END}));
    EXPECT_EQ(c.SHOW.bytes, (std::vector<char>{0, LIST_END}));
    EXPECT_TRUE(c.FILETYPES.has_actions);
    EXPECT_FALSE(c.SHOW.has_actions);
}

// Each entry is stored as its extension followed by a NUL, then its action followed by a NUL when
// the list has actions. The list starts with one zero byte, and LIST_END follows the last entry.
// Case is stored as given ("Zip" stays "Zip"). An extension containing a NUL byte, or one made of
// a single 0xFF byte, is refused and leaves the list unchanged, so the count stays 1.
TEST(FileTypeList, ByteLayout) {
    FileTypeList types{true};
    append_entry(types, "TXT", "READ");
    append_entry(types, "Zip", "LIST_ZIP");
    EXPECT_EQ(types.bytes,
              (std::vector<char>{0,   'T', 'X', 'T', 0,   'R', 'E', 'A', 'D', 0,   'Z', 'i',
                                 'p', 0,   'L', 'I', 'S', 'T', '_', 'Z', 'I', 'P', 0,   LIST_END}));
    FileTypeList show;
    append_entry(show, "GIF");
    EXPECT_EQ(show.bytes, (std::vector<char>{0, 'G', 'I', 'F', 0, LIST_END}));
    EXPECT_FALSE(append_entry(show, std::string_view("A\0B", 3)));
    EXPECT_FALSE(append_entry(show, "\xFF"));
    EXPECT_EQ(entry_count(show), 1);
}

// Extensions are matched without regard to case, and the first match wins: "Txt" comes before
// "TXT", so "TXT" finds READ. Lengths must be equal, so "t" and "txt12" find nothing, while "tx"
// and "txt1" find their own entries. Actions are never matched as extensions, and the empty query
// finds nothing.
TEST(FileTypeList, FindExtension) {
    FileTypeList types{true};
    for (auto [ext, action] : {std::pair{"Txt", "READ"},
                               {"TXT", "HEX_EDIT"},
                               {"tx", "LIST_ZIP"},
                               {"txt1", "TEXT_EDIT"},
                               {"ZIP", "LIST_ZIP"}}) {
        append_entry(types, ext, action);
    }
    const struct {
        const char* query;
        const char* action;  // nullptr: not found
    } cases[] = {
        {"txt", "READ"},       {"TXT", "READ"},    {"tx", "LIST_ZIP"},  {"txt1", "TEXT_EDIT"},
        {"t", nullptr},        {"txt12", nullptr}, {"zip", "LIST_ZIP"}, {"READ", nullptr},
        {"LIST_ZIP", nullptr}, {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto found = find_extension(types, c.query);
        if (c.action == nullptr) {
            EXPECT_FALSE(found) << c.query;
        } else {
            ASSERT_TRUE(found) << c.query;
            EXPECT_EQ(found->action, c.action) << c.query;
        }
    }

    FileTypeList show;
    append_entry(show, "gif");
    append_entry(show, "PCX");
    ASSERT_TRUE(find_extension(show, "pcx"));
    // The entry found keeps the case it was stored in, not the query's.
    EXPECT_EQ(find_extension(show, "pcx")->extension, "PCX");
    EXPECT_FALSE(find_extension(show, "bmp"));
    // Empty lists of either kind answer nothing.
    EXPECT_FALSE(find_extension(FileTypeList{true}, "txt"));
    EXPECT_FALSE(find_extension(FileTypeList{}, "txt"));
}

// Only the regular file counts. A missing path, a directory, the literal "none" and an unset
// helper are all false.
TEST(FileExists, OpensForReading) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("kestrel_exists_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "sub");
    std::ofstream(dir / "tool") << "x";
    const struct {
        Helper path;
        bool exists;
    } cases[] = {
        {(dir / "tool").string(), true}, {(dir / "absent").string(), false},
        {(dir / "sub").string(), false}, {"none", false},
        {std::nullopt, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(file_exists(c.path), c.exists) << c.path.value_or("unset");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace config
