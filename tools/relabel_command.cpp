// RELABEL: a new volume label for the active panel's drive, written by the RELABEL program.
#include <string>

#include "config/settings.h"
#include "fileops/transfer_common.h"
#include "panels/drives.h"
#include "panels/panel_state.h"
#include "platform/dos.h"
#include "screen/pointer.h"
#include "screen/skin_sheet.h"
#include "tools/disk_commands.h"
#include "ui/pressed_button.h"
#include "ui/status_line.h"
#include "ui/text_entry.h"

namespace tools {
namespace {

enum class Outcome { Cancelled, NotReady, NotWritable, CannotRun, Done };

constexpr int MAX_PROBE_NUMBER = 10000;

// The probe file in the drive's root: FSWAP.TMP, or FSWAP1.TMP, FSWAP2.TMP ... where a user's own
// file has the name (in any case). Empty when none is free.
std::string free_probe_name(const std::string& root) {
    for (int n = 0; n < MAX_PROBE_NUMBER; ++n) {
        std::string name = "FSWAP" + (n ? std::to_string(n) : "") + ".TMP";
        uint8_t a = 0;
        if (platform::dos_get_attributes((root + name).c_str(), a) != 0) return name;
    }
    return {};
}

// A file made and removed again in the root: the drive takes writes.
bool drive_writable(char drive) {
    const std::string root = std::string(1, drive) + ":\\";
    const std::string name = free_probe_name(root);
    if (name.empty()) return false;
    int handle = platform::dos_create_exact(root.c_str(), name);
    if (handle < 0) return false;
    platform::dos_close(handle);
    platform::dos_delete((root + name).c_str());
    return true;
}

Outcome write_label(char drive, const std::string& label) {
    std::string argument =
        std::string(1, drive) + ":" + (label == "<NOT READY>" ? "NOT READY" : label);
    if (panels::check_drive(drive) != panels::DRIVE_READY) return Outcome::NotReady;
    if (!drive_writable(drive)) return Outcome::NotWritable;
    const config::Helper& program = config::current().helpers.RELABEL;
    if (!config::file_exists(program)) return Outcome::CannotRun;
    if (platform::dos_exec(program->c_str(), {argument}) == -1) return Outcome::CannotRun;
    return Outcome::Done;
}

// The label as the field shows it: without the leading blank.
std::string editable_label(const std::string& label) {
    return !label.empty() && label[0] == ' ' ? label.substr(1) : label;
}

}  // namespace

void relabel_command(const ui::ButtonArt& button) {
    const std::string& path = panels::panel[panels::active_panel].path;
    const char drive = path.empty() ? panels::cur_drive : path[0];
    screen::hide_pointer();
    ui::draw_pressed(button);
    fileops::pointer_frame();
    const std::string before = panels::read_volume_label(drive);
    const ui::Caption caption{&screen::sheet1, skin::s1::NEW_VOLUME_NAME,
                              skin::place::RELABEL_CAPTION};
    ui::EntryAnswer answer =
        ui::text_entry(caption, editable_label(before), ui::Editor::Label, ui::KeyReading::Plain);
    Outcome outcome = Outcome::Cancelled;
    if (answer.accepted && !answer.text.empty()) outcome = write_label(drive, answer.text);
    screen::hide_pointer();
    ui::draw_released(button);
    if (outcome != Outcome::Cancelled) {
        const std::string after = panels::read_volume_label(drive);
        ui::wipe_status_line();
        switch (outcome) {
            case Outcome::NotReady:
                ui::status_message("Drive not ready!");
                break;
            case Outcome::NotWritable:
                ui::status_message("Non writable media!");
                break;
            case Outcome::CannotRun:
                ui::status_message("Can't run specified RELABEL command. Edit options.");
                break;
            default:
                // The reader drops trailing blanks, as DOS does.
                std::string typed = answer.text;
                while (!typed.empty() && typed.back() == ' ') typed.pop_back();
                if (editable_label(after) != typed)
                    ui::status_message("Volume label not changed! Write protected?");
                break;
        }
    }
    ui::restart_idle_count();
}

}  // namespace tools
