/*
 * Builds a Configuration from the text of HALCYON.CFG and prints what it read. read_configuration
 * loads the file chosen by configuration_path, splits it into lines and lets each reader scan all
 * of them into a fresh Configuration, which replaces the caller's only when every pass is done.
 * The key tables tie each key to a member pointer, so one loop fills every helper or number.
 * Helpers are checked afterwards and, if any is missing, the user must press a key before the call
 * returns.
 */
#include "config/configuration_reader.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "config/configuration_grammar.h"
#include "config/configuration_text.h"
#include "platform/bios.h"
#include "platform/lfn.h"
#include "platform/user_files.h"

namespace config {

namespace {

struct HelperKey {
    const char* key;
    Helper HelperTable::*field;
    const char* undefined_message;
};

// In the order the reader looks for them.
const HelperKey helper_keys[] = {
    {"PKUNZIP=", &HelperTable::PKUNZIP, "'PKUNZIP=' definition not found in HALCYON.CFG!\n"},
    {"PKZIP=", &HelperTable::PKZIP, "'PKZIP=' definition not found in HALCYON.CFG!\n"},
    {"P_ARJ=", &HelperTable::P_ARJ, "'P_ARJ=' definition not found in HALCYON.CFG!\n"},
    {"P_RAR=", &HelperTable::P_RAR, "'P_RAR=' definition not found in HALCYON.CFG!\n"},
    {"P_LHA=", &HelperTable::P_LHA, "'P_LHA=' definition not found in HALCYON.CFG!\n"},
    {"HEX_EDIT=", &HelperTable::HEX_EDIT, "HEX_EDIT not defined in HALCYON.CFG!\n"},
    {"TEXT_EDIT=", &HelperTable::TEXT_EDIT, "TEXT_EDIT not defined in HALCYON.CFG!\n"},
    {"RELABEL=", &HelperTable::RELABEL, "RELABEL not defined in HALCYON.CFG!\n"},
    {"FORMAT=", &HelperTable::FORMAT, "FORMAT not defined in HALCYON.CFG!\n"},
    {"SHELL=", &HelperTable::SHELL, "SHELL not defined in HALCYON.CFG!\n"},
};

struct HelperCheck {
    Helper HelperTable::*field;
    const char* missing_message;
};

// The order of the not-found messages, which differs from the order in which the keys are read.
const HelperCheck helper_checks[] = {
    {&HelperTable::TEXT_EDIT, "Text editor not found!\n"},
    {&HelperTable::HEX_EDIT, "Hex editor not found!\n"},
    {&HelperTable::FORMAT, "Format program not found!\n"},
    {&HelperTable::RELABEL, "Relabel command not found!\n"},
    {&HelperTable::SHELL, "Dos interpreter not found!\n"},
    {&HelperTable::PKZIP, "Pkzip-packer not found!\n"},
    {&HelperTable::PKUNZIP, "Pkunzip-unpacker not found!\n"},
    {&HelperTable::P_ARJ, "ARJ-packer not found!\n"},
    {&HelperTable::P_RAR, "RAR-packer not found!\n"},
    {&HelperTable::P_LHA, "LHA-packer not found!\n"},
};

struct NumericKey {
    const char* key;
    int32_t Settings::*field;
    // Without bounds given, a key takes the full int32_t range and the clamp in read_numbers
    // changes nothing.
    int32_t lowest = INT32_MIN;
    int32_t highest = INT32_MAX;
};

const NumericKey numeric_keys[] = {
    {"max_DIR_size=", &Settings::max_DIR_size, 0, MAX_DIR_SIZE_LIMIT},
    {"Double_click_time=", &Settings::Double_click_time},
    {"ask_delete=", &Settings::ask_delete},
    {"status_delay=", &Settings::status_delay, INT32_MIN, STATUS_DELAY_LIMIT},
    {"check_shape=", &Settings::check_shape},
    {"quick=", &Settings::quick},
    {"system=", &Settings::system},
    {"unconditional=", &Settings::unconditional},
    {"check_bad_clusters=", &Settings::check_bad_clusters},
    {"win_long_names=", &Settings::win_long_names},
    {"smooth_scroll=", &Settings::smooth_scroll},
    {"xspeed=", &Settings::xspeed},
    {"yspeed=", &Settings::yspeed},
};

// The quote belongs to the key; the byte right after it becomes date_bchar, so "date_bchar='-'"
// gives '-' and the closing quote is not checked.
constexpr std::string_view date_key = "date_bchar='";

// First line of each key wins; a line without a complete quoted value leaves the helper unset.
void read_helpers(const std::vector<std::string>& lines, HelperTable& helpers) {
    for (const HelperKey& h : helper_keys) {
        for (const std::string& line : lines) {
            if (!starts_with_key(line, h.key)) continue;
            // A key line without a complete quoted value still ends the search, so a later line
            // with the same key is never tried and the helper stays unset.
            if (const auto value = quoted_value(line)) {
                helpers.*h.field = std::string(*value);
            } else {
                platform::console_write(h.undefined_message);
            }
            break;
        }
    }
}

int read_file_types(const std::vector<std::string>& lines, FileTypeList& list) {
    for (std::string_view line : section_lines(lines, "FILETYPES:")) {
        if (const auto entry = file_type_line(line)) {
            append_entry(list, entry->extension, entry->action);
        }
    }
    // The count is of the whole list, not only of the entries this call added.
    return entry_count(list);
}

int read_extensions(const std::vector<std::string>& lines, std::string_view header,
                    FileTypeList& list) {
    for (std::string_view line : section_lines(lines, header)) {
        // Lines with no characters or more than three are passed over without a message.
        if (const auto extension = extension_line(line)) append_entry(list, *extension);
    }
    return entry_count(list);
}

// Every line is tested against every key, so the last line of a key wins.
void read_numbers(const std::vector<std::string>& lines, Settings& settings) {
    for (const std::string& line : lines) {
        if (starts_with_key(line, date_key) && line.size() > date_key.size()) {
            settings.date_bchar = line[date_key.size()];
        }
        for (const NumericKey& n : numeric_keys) {
            // Example: "max_DIR_size=-5" stores 0, and "status_delay=9999999999" becomes INT32_MAX
            // in parse_decimal, then STATUS_DELAY_LIMIT here.
            if (starts_with_key(line, n.key))
                settings.*n.field = std::clamp(numeric_value(line), n.lowest, n.highest);
        }
    }
}

// Reports every helper that cannot be found, unless the file declared it "none".
bool report_missing_helpers(const HelperTable& helpers) {
    bool any_missing = false;
    for (const HelperCheck& c : helper_checks) {
        const Helper& helper = helpers.*c.field;
        // An unset helper is not equal to "none" and file_exists is false for it, so every key the
        // file did not define is reported here too.
        if (helper == "none" || file_exists(helper)) continue;
        platform::console_write(c.missing_message);
        any_missing = true;
    }
    return any_missing;
}

void wait_for_key() {
    // A zero byte marks a special key; its second byte is read as well so that it does not remain
    // as a later keystroke.
    if (platform::read_key_byte() == 0) platform::read_key_byte();  // a special key's scan code
}

}  // namespace

std::string program_configuration_path(const std::string& exe_dir) {
    std::string path = exe_dir;
    // Examples: "C:\HAL" gives "C:\HAL\halcyon.cfg", "A:" gives "A:halcyon.cfg", "/opt/hal" gives
    // "/opt/hal/halcyon.cfg" and "" gives "halcyon.cfg".
    if (!path.empty() && !path.ends_with('\\') && !path.ends_with('/') && !path.ends_with(':')) {
        path += path.starts_with('/') ? '/' : '\\';
    }
    return path + "halcyon.cfg";
}

std::string configuration_path(const std::string& exe_dir) {
    const std::string user = platform::user_configuration_file();
    // An empty name means there is no user copy; then the file beside the program is returned
    // whether it exists or not.
    if (!user.empty() && file_exists(user.c_str())) return user;
    return program_configuration_path(exe_dir);
}

std::string configuration_to_edit(const std::string& exe_dir) {
    const std::string path = configuration_path(exe_dir);
    // The file read is returned as it is when it is already the user's copy, when it does not
    // exist or when it can be written.
    if (path == platform::user_configuration_file() || !file_exists(path.c_str()) ||
        platform::can_write_file(path))
        return path;
    // If the copy cannot be made, the unwritable path is still returned.
    return platform::make_user_configuration(path) ? platform::user_configuration_file() : path;
}

ReadResult read_configuration(const std::string& exe_dir, Configuration& config) {
    std::string text;
    if (const ReadResult result = load_text(configuration_path(exe_dir), text);
        result != READ_DONE) {
        return result;
    }
    const std::vector<std::string> lines = split_lines(text);

    Configuration fresh;
    fresh.settings = config.settings;
    platform::console_write("Reading configuration file:\n");
    read_helpers(lines, fresh.helpers);
    platform::console_printf("%d FILETYPES\n", read_file_types(lines, fresh.FILETYPES));
    platform::console_printf("%d SHOW types\n", read_extensions(lines, "SHOW:", fresh.SHOW));
    platform::console_printf("%d PLAY types\n", read_extensions(lines, "PLAY:", fresh.PLAY));
    read_numbers(lines, fresh.settings);
    const bool missing = report_missing_helpers(fresh.helpers);
    // The move comes before the key wait, so the new configuration is already in force while the
    // message is on screen.
    config = std::move(fresh);

    if (missing) {
        platform::console_write("Edit options and change helpers path definitions.\n");
        platform::console_write("Press any key to continue...\n");
        wait_for_key();
    }
    return READ_DONE;
}

ReadResult read_configuration(const std::string& exe_dir) {
    return read_configuration(exe_dir, current());
}

void apply_long_name_probe(Configuration& config) {
    // Any non-zero probe result turns long names off; a zero result leaves win_long_names as the
    // file set it.
    if (platform::lfn_probe() != 0) config.settings.win_long_names = 0;
}

void apply_long_name_probe() {
    apply_long_name_probe(current());
}

}  // namespace config
