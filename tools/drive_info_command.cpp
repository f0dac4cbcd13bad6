/*
 * Builds the DRIVE INFO report for the current drive and shows it in the text viewer through a
 * swap file. The command writes the report into a viewer::SwapFile, closes it, views it, and then
 * calls remove on it whatever the outcome; the outcome then picks the status-line error, if there
 * is one. drive_report only assembles text from a DiskSpace and a label. Drive C must have
 * SWAP_ROOM free bytes before the report is written.
 */
#include <cstdio>
#include <string>

#include "panels/drives.h"
#include "screen/pointer.h"
#include "tools/drive_info.h"
#include "ui/status_line.h"
#include "viewer/swap_file.h"
#include "viewer/text_viewer.h"

namespace tools {
namespace {

// Drive C must keep this much room for the report.
constexpr int64_t SWAP_ROOM = 2000;

// Only ASCII a to z are raised, by subtracting 32 (for example 'c', 99, becomes 'C', 67); every
// other byte passes through unchanged.
std::string upper_case(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return text;
}

// One report line: the label, the value in decimal, the unit and a newline; an empty unit leaves
// the bare count.
std::string figure_line(const char* label, int64_t value, const char* unit) {
    return std::string(label) + std::to_string(value) + unit + "\n";
}

// done and no_report show no message; only no_file and no_space put an error naming the swap file
// on the status line.
enum class Outcome { done, no_report, no_file, no_space };

}  // namespace

// Used space and used clusters are derived as total minus free; for example total 1000 and free
// 250 give 750 used bytes and "75.00% full".
std::string drive_report(char letter, const panels::DiskSpace& d, const std::string& label) {
    // A drive that reports no size at all (a kernel file system) has no room: full.
    double full =
        d.total_space > 0 ? 100.0 - double(d.free_space) / double(d.total_space) * 100.0 : 100.0;
    // 64 bytes is ample for the percent line, and snprintf truncates rather than overruns if it
    // were ever longer.
    char percent[64];
    std::snprintf(percent, sizeof percent, "Drive is %.2f%% full.\n\n", full);
    // The label is joined straight after the dash with no blank, so it has to bring its own
    // leading blank, as in " LABEL".
    return std::string("Drive ") + letter + " info:\n\n" +
           figure_line("Free space        - ", d.free_space, " bytes") +
           figure_line("Used space        - ", d.total_space - d.free_space, " bytes") +
           figure_line("Total space       - ", d.total_space, " bytes") + percent +
           figure_line("Bytes / sector    - ", d.bytes_per_sector, " bytes") +
           figure_line("Cluster size      - ", d.cluster_bytes, " bytes") +
           figure_line("Sectors / cluster - ", d.sectors_per_cluster, "") +
           figure_line("Free clusters     - ", d.free_clusters, "") +
           figure_line("Used clusters     - ", d.total_clusters - d.free_clusters, "") +
           figure_line("Total clusters    - ", d.total_clusters, "") + "\n" +
           "Volume name       -" + label + "\n\n";
}

// Returns true only when the viewer reported leave_system; every failing outcome returns false.
bool drive_info_command(const ui::ButtonArt& button) {
    ui::hold_pressed(button);
    viewer::SwapFile swap;
    bool leave_system = false;
    // The lambda's early returns let every outcome share one exit: the swap file removed, the
    // pointer hidden and the button released.
    Outcome outcome = [&] {
        const char letter = panels::cur_drive;
        // A drive that is not ready gives no_report, which shows no message at all.
        if (panels::check_drive(letter) != panels::DRIVE_READY) return Outcome::no_report;
        if (!swap.create()) return Outcome::no_file;
        const std::string label = panels::read_volume_label(letter);
        // A drive C that cannot tell its space has none for the report either.
        if (panels::query_disk_space_afresh('C').free_space < SWAP_ROOM) return Outcome::no_space;
        panels::check_drive(letter);
        const panels::DiskSpace space = panels::query_disk_space_afresh(letter);
        swap.write(drive_report(letter, space, label));
        // A failing close is reported the same way as too little room on drive C.
        if (!swap.close()) return Outcome::no_space;
        leave_system = viewer::view_text_file(swap.path()) == viewer::ViewResult::leave_system;
        return Outcome::done;
    }();
    // Runs for every outcome, including those where create was never reached.
    swap.remove();
    screen::hide_pointer();
    // The path is upper-cased only for the error message.
    const std::string name = upper_case(swap.path());
    if (outcome == Outcome::no_file)
        ui::status_message(("Error: Can't make swapfile " + name).c_str());
    else if (outcome == Outcome::no_space)
        ui::status_message(("Error: No space to make swapfile " + name).c_str());
    ui::draw_released(button);
    ui::restart_idle_count();
    return leave_system;
}

}  // namespace tools
