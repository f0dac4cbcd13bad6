// LIST ARCHIVE, EXTRACT ARCHIVE and MAKE/ADD ARCHIVE: archives through the configured packers,
// chosen by the extension.
#include <string>
#include <vector>

#include "config/settings.h"
#include "fileops/paths.h"
#include "fileops/status_texts.h"
#include "fileops/transfer_common.h"
#include "panels/panel_display.h"
#include "panels/panel_state.h"
#include "platform/dos.h"
#include "screen/skin_sheet.h"
#include "tools/archive_kinds.h"
#include "tools/program_commands.h"
#include "tools/program_messages.h"
#include "tools/selected_files.h"
#include "ui/pressed_button.h"
#include "ui/program_hand_over.h"
#include "ui/status_line.h"
#include "ui/text_entry.h"
#include "ui/work_buffer.h"
#include "viewer/swap_file.h"
#include "viewer/text_viewer.h"

namespace tools {
namespace {

// MAKE/ADD ARCHIVE's name, offered again by the next call for the whole run.
std::string kept_archive_name;

ArchiveKind kind_of(const std::string& name) {
    return has_extension(name) ? archive_kind(extension_of(name)) : ArchiveKind::none;
}

std::vector<std::string> unpack_arguments(ArchiveKind kind, const std::string& name,
                                          const std::string& target) {
    switch (kind) {
        case ArchiveKind::zip:
            return {"-d", "-o", name, target};
        case ArchiveKind::arj:
            return {"x", "-v", "-y", name, target};
        case ArchiveKind::rar:
            return {"x", "-y", name, target};
        default:
            return {"x", name, target + "\\"};
    }
}

bool begins_with_ignoring_case(const std::string& text, const char* word) {
    for (size_t i = 0; word[i]; ++i) {
        char c = i < text.size() ? text[i] : 0;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != word[i]) return false;
    }
    return true;
}

// Work and state of one MAKE/ADD ARCHIVE run.
struct Packing {
    const config::Helper& packer;
    bool zip;
    std::string archive;
    bool text_mode = false;
    bool started = false;

    void start(const std::vector<std::string>& args) {
        if (!text_mode) {
            ui::leave_graphics();
            text_mode = true;
        }
        platform::dos_exec(packer->c_str(), args);
        started = true;
    }
    void file(const std::string& name) {
        start(zip ? std::vector<std::string>{archive, name}
                  : std::vector<std::string>{"a", "-r", "-y", archive, name});
    }
    void directory(const std::string& name) {
        start(zip ? std::vector<std::string>{"-P", "-r", archive, name, name + "\\*.*"}
                  : std::vector<std::string>{"a", "-r", "-y", archive, name});
    }
};

const config::Helper& packer_for(const std::string& archive_name) {
    const config::HelperTable& h = config::current().helpers;
    const std::string ext = extension_of(archive_name);
    if (has_extension(archive_name) && begins_with_ignoring_case(ext, "ARJ")) return h.P_ARJ;
    if (has_extension(archive_name) && begins_with_ignoring_case(ext, "RAR")) return h.P_RAR;
    return h.PKZIP;
}

// Every selected file and directory of the active panel in order; false after a file that
// cannot be found.
bool pack_selection(Packing& p) {
    panels::PanelState& s = panels::panel[panels::active_panel];
    for (int i = 0; i < s.count; ++i) {
        const panels::DirEntry& e = s.at(i);
        if (!e.is_selected()) continue;
        const std::string name = e.name();
        if (e.kind() == panels::DirEntry::FILE_SELECTED && !config::file_exists(name.c_str()))
            return false;
        // A packer that is not there is skipped, for directories as for files.
        if (!config::file_exists(p.packer)) continue;
        if (e.is_directory())
            p.directory(name);
        else
            p.file(name);
    }
    return true;
}

// The packers write to the host directory behind a drive and know nothing of a drive mapped
// read-only: such a target is refused here, with the message the file commands give.
bool refused_read_only(const std::string& target) {
    const char letter = fileops::drive_letter(target);
    if (!platform::dos_drive_read_only(letter)) return false;
    ui::status_message(fileops::write_protected(letter).c_str());
    return true;
}

}  // namespace

void list_archive_command(const ui::ButtonArt& button) {
    ui::run_pressed(button, [] {
        const std::string swap = viewer::free_swap_file_path();
        if (swap.empty()) return;
        for (const std::string& name : selected_file_names()) {
            if (!config::file_exists(name.c_str())) {
                ui::status_message(DRIVE_ERROR);
                break;
            }
            ArchiveKind kind = kind_of(name);
            if (kind != ArchiveKind::none && config::file_exists(unpacker_of(kind)))
                list_into_swap_file(kind, name, swap);
        }
        // The close box only closes the viewer here.
        if (config::file_exists(swap.c_str())) viewer::view_text_file(swap);
        platform::dos_delete(swap.c_str());
    });
}

void extract_archive_command(const ui::ButtonArt& button) {
    ui::run_pressed(button, [] {
        const std::string target = panels::panel[panels::other_panel(panels::active_panel)].path;
        if (refused_read_only(target)) return;
        bool text_mode = false, error = false;
        for (const std::string& name : selected_file_names()) {
            if (!config::file_exists(name.c_str())) {
                error = true;
                break;
            }
            ArchiveKind kind = kind_of(name);
            const config::Helper& program = unpacker_of(kind);
            if (kind == ArchiveKind::none || !config::file_exists(program)) continue;
            if (!text_mode) ui::leave_graphics();
            text_mode = true;
            platform::dos_exec(program->c_str(), unpack_arguments(kind, name, target));
        }
        if (text_mode) {
            ui::return_to_graphics();
            panels::reload_active_panel();
            panels::reload_other_panel();
        }
        if (error) ui::status_message(DRIVE_ERROR);
    });
}

void make_archive_command(const ui::ButtonArt& button) {
    ui::run_pressed(button, [] {
        // The dialog keeps its own backup of what it covers; the whole screen is saved only
        // when a packer takes it.
        const ui::Caption caption{&screen::sheet2, skin::s2::ARCHIVE_PROMPT,
                                  skin::place::ARCHIVE_PROMPT};
        const std::string target = panels::panel[panels::other_panel(panels::active_panel)].path;
        if (refused_read_only(target)) return;
        ui::EntryAnswer answer = ui::text_entry(caption, kept_archive_name, ui::Editor::Appending,
                                                ui::KeyReading::Plain);
        kept_archive_name = answer.text;
        if (!answer.accepted || answer.text.empty()) return;
        const config::Helper& packer = packer_for(answer.text);
        Packing p{packer, &packer == &config::current().helpers.PKZIP, target};
        fileops::path_join(p.archive, answer.text);
        bool found = pack_selection(p);
        if (p.text_mode) ui::return_to_graphics();
        if (p.started) {
            panels::reload_other_panel();
            panels::reload_active_panel();
        }
        if (!found) ui::status_message(DRIVE_ERROR);
    });
}

}  // namespace tools
