// The configuration in force: numeric settings, helper programs and the extension lists.
// Everything lives in one Configuration; the process-wide one is current().
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace config {

// Field names are the configuration keys; values are what a program start holds.
struct Settings {
    char date_bchar = '/';
    int32_t max_DIR_size = 3000;
    int32_t Double_click_time = 16;
    int32_t ask_delete = 1;
    int32_t status_delay = 220;
    int32_t check_shape = 1;
    int32_t quick = 0;
    int32_t system = 0;
    int32_t unconditional = 1;
    int32_t check_bad_clusters = 0;
    int32_t win_long_names = 1;
    int32_t smooth_scroll = 1;
    int32_t xspeed = 102;
    int32_t yspeed = 102;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// The largest numbers the program works with: entry arrays whose indices, plus a screen of
// rows, stay far inside int; and a status delay whose ready pass (status_delay + 50) the idle
// count still reaches. The reader holds the settings to them; the lower ends are 0 entries
// and no limit.
inline constexpr int32_t MAX_DIR_SIZE_LIMIT = 1 << 30;
inline constexpr int32_t STATUS_DELAY_LIMIT = INT32_MAX - 51;

// Each helper is unset (nullopt), "none" (declared as not installed) or the command to run.
using Helper = std::optional<std::string>;

struct HelperTable {
    Helper PKUNZIP;
    Helper PKZIP;
    Helper P_ARJ;
    Helper P_RAR;
    Helper P_LHA;
    Helper TEXT_EDIT;
    Helper HEX_EDIT;
    Helper RELABEL;
    Helper FORMAT;
    Helper SHELL;
};

inline constexpr char LIST_END = '\xFF';

// One byte buffer: 0, then each entry as zero-terminated strings (extension, and for a list
// with actions the action after it), then the end mark 0xFF.
struct FileTypeList {
    bool has_actions = false;
    std::vector<char> bytes{0, LIST_END};
};

struct FileTypeEntry {
    std::string_view extension;
    std::string_view action;  // empty in a list without actions
};

struct Configuration {
    Settings settings;
    HelperTable helpers;
    FileTypeList FILETYPES{true};
    FileTypeList SHOW;
    FileTypeList PLAY;
};

// The configuration the whole program reads.
Configuration& current();

// Defaults accepted by the user: smooth_scroll, xspeed and yspeed stay as they are, helpers
// take their plain program names, the lists are emptied.
void apply_defaults(Configuration& config);
void apply_defaults();

// True when the path opens for reading; an unset helper never exists.
bool file_exists(const char* path);
bool file_exists(const Helper& path);

// Entries go in before the end mark; strings holding a zero byte are refused (false).
bool append_entry(FileTypeList& list, std::string_view extension, std::string_view action = {});
int entry_count(const FileTypeList& list);

// First entry whose extension has the same length and letters, ASCII case folded.
std::optional<FileTypeEntry> find_extension(const FileTypeList& list, std::string_view extension);

}  // namespace config
