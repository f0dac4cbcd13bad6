/*
 * Decides what a double-clicked panel file opens into, by its extension: exe, com and bat files
 * run directly, and for the rest the FILETYPES entry's action picks the viewer, an archive listing
 * shown in the viewer, or a helper program started with the file. Actions are matched by keyword
 * prefix, case-insensitively on the action's side. Only viewing a file through READ can end the
 * system; every other path returns stay.
 */
#include <string>
#include <string_view>

#include "config/settings.h"
#include "panels/panel_state.h"
#include "platform/dos.h"
#include "tools/archive_kinds.h"
#include "tools/program_commands.h"
#include "tools/program_messages.h"
#include "tools/selected_files.h"
#include "ui/program_hand_over.h"
#include "ui/status_line.h"
#include "viewer/swap_file.h"
#include "viewer/text_viewer.h"

namespace tools {
namespace {

// Only the action is upper-cased, so keywords must be written in capitals; a longer action still
// matches, for example "read /p" begins with "READ".
bool begins_with(std::string_view action, std::string_view keyword) {
    if (action.size() < keyword.size()) return false;
    for (size_t i = 0; i < keyword.size(); ++i) {
        char c = action[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != keyword[i]) return false;
    }
    return true;
}

// The comparison is exact, so only the lowercase forms exe, com and bat count as programs.
bool is_program_extension(const std::string& ext) {
    return ext == "exe" || ext == "com" || ext == "bat";
}

// The archive listing keywords and the kinds they list.
ArchiveKind listing_of(const std::string& action) {
    if (begins_with(action, "LIST_ZIP")) return ArchiveKind::zip;
    if (begins_with(action, "LIST_ARJ")) return ArchiveKind::arj;
    if (begins_with(action, "LIST_RAR")) return ArchiveKind::rar;
    if (begins_with(action, "LIST_LHA")) return ArchiveKind::lha;
    return ArchiveKind::none;
}

// The action of a FILETYPES entry as the program to start; keywords name their helpers. A
// listing keyword whose lister is missing stays as written and is not found.
config::Helper program_of(const std::string& action) {
    const config::HelperTable& h = config::current().helpers;
    if (begins_with(action, "TEXT_EDIT")) return h.TEXT_EDIT;
    if (begins_with(action, "HEX_EDIT")) return h.HEX_EDIT;
    // Any other action is taken whole as the program's name.
    return action;
}

}  // namespace

panels::OpenResult open_file_entry(int p, int row) {
    panels::PanelState& s = panels::panel[p];
    const std::string name = s.at(s.top + row).name();
    // A name without an extension opens nothing and shows no message.
    if (!has_extension(name)) return panels::OpenResult::stay;
    const std::string ext = extension_of(name);
    if (is_program_extension(ext)) {
        ui::leave_graphics();
        // The program runs outside graphics mode, and a key is awaited before the panels come
        // back.
        ui::run_outside(name);
        ui::press_any_key("\n\nPress any key...\n");
        ui::return_to_graphics();
        return panels::OpenResult::stay;
    }
    auto type = config::find_extension(config::current().FILETYPES, ext);
    if (!type) {
        ui::status_message(("No filetype defined for " + ext + ".").c_str());
        return panels::OpenResult::stay;
    }
    const std::string action(type->action);
    // READ on a file that no longer exists falls through to the checks below instead of opening
    // the viewer.
    if (begins_with(action, "READ") && config::file_exists(name.c_str()))
        return viewer::view_text_file(name) == viewer::ViewResult::leave_system
                   ? panels::OpenResult::end_system
                   : panels::OpenResult::stay;
    ArchiveKind listing = listing_of(action);
    if (listing != ArchiveKind::none && config::file_exists(unpacker_of(listing))) {
        const std::string swap = viewer::free_swap_file_path();
        // With no free swap file path nothing is listed and no message is shown.
        if (swap.empty()) return panels::OpenResult::stay;
        list_into_swap_file(listing, name, swap);
        // The close box only closes the viewer here.
        viewer::view_text_file(swap);
        // The listing file is deleted straight after viewing.
        platform::dos_delete(swap.c_str());
        return panels::OpenResult::stay;
    }
    config::Helper program = program_of(action);
    // A missing helper is reported before the file itself is checked.
    if (!config::file_exists(program))
        ui::status_message(("Defined helper for ." + ext + " not found!").c_str());
    else if (!config::file_exists(name.c_str()))
        ui::status_message(DRIVE_ERROR);
    else
        ui::hand_over(*program, {name});
    return panels::OpenResult::stay;
}

}  // namespace tools
