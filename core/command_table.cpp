/*
 * Binds each clickable place of the main screen to its handler: each command row gives its id,
 * screen place, pressed-button art, required guards, panel and the function to call. The
 * hot-region table is built from it at compile time, so hit testing and dispatch share one order.
 * find_command looks up a row by id and guards_pass checks the panel state against its guards.
 * Most handlers read the panel and button from their row, and some mark the pass as the last.
 */
#include "core/command_table.h"

#include "core/app_state.h"
#include "core/hot_regions.h"
#include "core/main_commands.h"
#include "core/main_loop.h"
#include "fileops/file_commands.h"
#include "panels/change_drive.h"
#include "panels/drives.h"
#include "panels/navigation_commands.h"
#include "panels/panel_interaction.h"
#include "panels/panel_state.h"
#include "panels/selection_commands.h"
#include "platform/dos.h"
#include "screen/pointer.h"
#include "tools/disk_commands.h"
#include "tools/drive_info.h"
#include "tools/program_commands.h"
#include "viewer/find_command.h"
#include "viewer/read_command.h"

namespace core {
namespace {

using panels::active_panel;

// The loop ends at the end of this pass, as for the close box.
void end_after_pass(Click& c) {
    // The click is relabelled as CMD_CLOSE_BOX, whatever command it came from.
    screen::pointer.mouse_buttons = 1;
    c.seen_as = CMD_CLOSE_BOX;
}

// The guard belongs to the panel active when the click began: a click it stops only activates,
// and ends here so that the next pass does not judge the new panel. A file opened in the viewer
// whose close box was chosen ends the system.
void list(Click& c) {
    activate_panel(c.command.panel);
    // With the empty guard set, the click only waits for the button release and list_click is not
    // called; only OpenResult::end_system from list_click ends the loop.
    if (c.guards.empty)
        screen::wait_release();
    else if (panels::list_click(active_panel) == panels::OpenResult::end_system)
        end_after_pass(c);
}
void path_line(Click& c) {
    activate_panel(c.command.panel);
}
void scroll_bar(Click& c) {
    const int p = c.command.panel;
    panels::track_click(p);
    // After tracking, the DOS current directory is set to the tracked panel's path, even when that
    // panel is not the active one.
    platform::dos_change_dir(panels::panel[p].path.c_str());
}
void first_page(Click& c) {
    // The command's own panel, not the active one, is moved to its first page.
    panels::jump_to_first(c.command.panel, c.command.button);
}
void last_page(Click& c) {
    panels::jump_to_last(c.command.panel, c.command.button);
}
void refresh(Click& c) {
    activate_panel(c.command.panel);
    // The panel is made active first, so a refresh also switches panels.
    panels::refresh_panel(c.command.panel, c.command.button);
}

void change_drive(Click& c) {
    // Both drive buttons, CENTRE_CHANGE_DRIVE and CHANGE_DRIVE, reach this same dialog.
    panels::change_drive_dialog(c.command.button);
}
// CLONE copies its own panel into the other one.
void clone(Click& c) {
    const int from = c.command.panel;
    // from is 1 for CLONE_RIGHT and 2 for CLONE_LEFT, as the table gives them.
    panels::clone_panel(from, panels::other_panel(from), c.command.button);
    // The inactive panel's path has changed, so it must be probed again.
    other_path_probed = 0;
}
void swap(Click& c) {
    panels::swap_panels(c.command.button);
    other_path_probed = 0;
}
void root(Click& c) {
    panels::go_to_root(c.command.button);
}

void select_all(Click& c) {
    // Selection commands carry panel 0 in the table and act on whichever panel is active.
    panels::select_all(active_panel, c.command.button);
}
void select_none(Click& c) {
    panels::select_none(active_panel, c.command.button);
}
void invert(Click& c) {
    panels::invert_selection(active_panel, c.command.button);
}
void pattern(Click& c) {
    panels::select_by_pattern(c.command.button);
}

void copy(Click& c) {
    fileops::copy_selected(c.command.button);
}
void copy_as(Click& c) {
    fileops::copy_selected_as(c.command.button);
}
void rename(Click& c) {
    fileops::rename_selected(c.command.button);
}
void remove(Click& c) {
    fileops::delete_selected(c.command.button);
}
void move(Click& c) {
    fileops::move_selected(c.command.button);
}
void make_dir(Click& c) {
    fileops::make_directory(c.command.button);
}
void dir_size(Click& c) {
    fileops::directory_size(c.command.button);
}

void about(Click& c) {
    about_box(c.command.button);
}
void exit(Click& c) {
    exit_command(c.command.button);
    // The loop ends after exit_command returns, whatever it did.
    end_after_pass(c);
}
// The close box ends the loop at the end of the pass; there is nothing to run.
void close_box(Click&) {}

// The viewer's close box ends the whole system.
void read(Click& c) {
    // Only a true result ends the loop; otherwise the pass goes on as usual.
    if (viewer::read_command(c.command.button)) end_after_pass(c);
}

void find(Click& c) {
    // find_files and drive_info_command follow the same rule: a true result ends the loop after
    // this pass.
    if (viewer::find_files(c.command.button)) end_after_pass(c);
}

void drive_info(Click& c) {
    if (tools::drive_info_command(c.command.button)) end_after_pass(c);
}

void options(Click& c) {
    // Only OPTIONS is passed exe_dir along with the button.
    tools::options_command(c.command.button, exe_dir);
}
void run(Click& c) {
    tools::run_command(c.command.button);
}
void shell(Click& c) {
    tools::shell_command(c.command.button);
}
void edit_text(Click& c) {
    tools::edit_text_command(c.command.button);
}
void edit_binary(Click& c) {
    tools::edit_binary_command(c.command.button);
}
void show(Click& c) {
    tools::show_command(c.command.button);
}
void play(Click& c) {
    tools::play_command(c.command.button);
}
void list_archive(Click& c) {
    tools::list_archive_command(c.command.button);
}
void extract_archive(Click& c) {
    tools::extract_archive_command(c.command.button);
}
void make_archive(Click& c) {
    tools::make_archive_command(c.command.button);
}

void attributes(Click& c) {
    tools::attributes_command(c.command.button);
}
void format(Click& c) {
    tools::format_command(c.command.button);
}
void relabel(Click& c) {
    tools::relabel_command(c.command.button);
}

// Commands whose work is still to come.
void not_built_yet(Click&) {}

using namespace skin;
using ui::command_button;
// Art for regions that draw no pressed button: the lists, path lines and scroll bars.
constexpr ui::ButtonArt NO_BUTTON{};
// COPY and COPY AS take their pressed art from sheet2 at the shared COPY_CELL place, not from
// command_button.
constexpr ui::ButtonArt COPY_BUSY{place::COPY_CELL, s2::COPY_BUSY, false, &screen::sheet2};
constexpr ui::ButtonArt COPY_AS_BUSY{place::COPY_CELL, s2::COPY_AS_BUSY, false, &screen::sheet2};

}  // namespace

// Order matters: the first region holding the point wins (the right path line covers the
// column x = 599 of the right REFRESH button).
// clang-format off: one command a line
constexpr Command commands[48] = {
    {CMD_LEFT_LIST, place::LEFT_LIST, NO_BUTTON, ANY, 1, list},
    {CMD_RIGHT_LIST, place::RIGHT_LIST, NO_BUTTON, ANY, 2, list},
    {CMD_CENTRE_CHANGE_DRIVE,
     place::CENTRE_CHANGE_DRIVE,
     {place::CENTRE_CHANGE_DRIVE, s1::DRIVE_PRESSED},
     ANY,
     0,
     change_drive},
    {CMD_CLONE_RIGHT,
     place::CLONE_RIGHT,
     {place::CLONE_RIGHT, s1::CLONE_RIGHT_PRESSED},
     ANY,
     1,
     clone},
    {CMD_CLONE_LEFT, place::CLONE_LEFT, {place::CLONE_LEFT, s1::CLONE_LEFT_PRESSED}, ANY, 2, clone},
    {CMD_SWAP, place::SWAP, {place::SWAP, s1::SWAP_PRESSED}, ANY, 0, swap},
    {CMD_ALL, place::ALL, {place::ALL, s1::ALL_PRESSED}, E, 0, select_all},
    {CMD_NONE_SELECTED,
     place::NONE_SELECTED,
     {place::NONE_SELECTED, s1::NONE_PRESSED},
     E,
     0,
     select_none},
    {CMD_INVERT, place::INVERT, {place::INVERT, s1::INV_PRESSED}, E, 0, invert},
    {CMD_PATTERN, place::PATTERN, {place::PATTERN, s1::PAT_PRESSED}, E, 0, pattern},
    {CMD_LEFT_REFRESH,
     place::LEFT_REFRESH,
     {place::LEFT_REFRESH, s1::REFRESH_PRESSED},
     ANY,
     1,
     refresh},
    {CMD_CLOSE_BOX, place::CLOSE_BOX, {place::CLOSE_BOX, s1::CLOSE_PRESSED}, ANY, 0, close_box},
    // The arrows act on their own panel but are guarded by the active one's emptiness.
    {CMD_LEFT_TOP_ARROW,
     place::LEFT_TOP_ARROW,
     {place::LEFT_TOP_ARROW, s1::TOP_ARROW_PRESSED},
     E,
     1,
     first_page},
    {CMD_LEFT_BOTTOM_ARROW,
     place::LEFT_BOTTOM_ARROW,
     {place::LEFT_BOTTOM_ARROW, s1::BOTTOM_ARROW_PRESSED},
     E,
     1,
     last_page},
    {CMD_LEFT_PATH, place::LEFT_PATH, NO_BUTTON, ANY, 1, path_line},
    {CMD_RIGHT_PATH, place::RIGHT_PATH, NO_BUTTON, ANY, 2, path_line},
    {CMD_RIGHT_REFRESH,
     place::RIGHT_REFRESH,
     {place::RIGHT_REFRESH, s1::REFRESH_PRESSED},
     ANY,
     2,
     refresh},
    {CMD_RIGHT_TOP_ARROW,
     place::RIGHT_TOP_ARROW,
     {place::RIGHT_TOP_ARROW, s1::TOP_ARROW_PRESSED},
     E,
     2,
     first_page},
    {CMD_RIGHT_BOTTOM_ARROW,
     place::RIGHT_BOTTOM_ARROW,
     {place::RIGHT_BOTTOM_ARROW, s1::BOTTOM_ARROW_PRESSED},
     E,
     2,
     last_page},
    {CMD_LEFT_SCROLL_BAR, place::LEFT_SCROLL_BAR, NO_BUTTON, ANY, 1, scroll_bar},
    {CMD_RIGHT_SCROLL_BAR, place::RIGHT_SCROLL_BAR, NO_BUTTON, ANY, 2, scroll_bar},
    {CMD_CHANGE_DRIVE, place::CHANGE_DRIVE, command_button(place::CHANGE_DRIVE), ANY, 0,
     change_drive},
    {CMD_ROOT, place::ROOT, command_button(place::ROOT), ANY, 0, root},
    {CMD_RELABEL, place::RELABEL, command_button(place::RELABEL), ANY, 0, relabel},
    {CMD_OPTIONS, place::OPTIONS, command_button(place::OPTIONS), ANY, 0, options},
    {CMD_EXIT, place::EXIT, command_button(place::EXIT), ANY, 0, exit},
    {CMD_READ, place::READ, command_button(place::READ), E | S, 0, read},
    {CMD_SHOW, place::SHOW, command_button(place::SHOW), E | S, 0, show},
    {CMD_PLAY, place::PLAY, command_button(place::PLAY), E | S, 0, play},
    {CMD_EDIT_TEXT, place::EDIT_TEXT, command_button(place::EDIT_TEXT), E, 0, edit_text},
    {CMD_EDIT_BINARY, place::EDIT_BINARY, command_button(place::EDIT_BINARY), E | S, 0,
     edit_binary},
    {CMD_COPY, place::COPY, COPY_BUSY, E | S | P, 0, copy},
    {CMD_COPY_AS, place::COPY_AS, COPY_AS_BUSY, E | S | P, 0, copy_as},
    {CMD_RENAME, place::RENAME, command_button(place::RENAME), E | S, 0, rename},
    {CMD_DELETE, place::DELETE, command_button(place::DELETE), E | S, 0, remove},
    {CMD_MOVE, place::MOVE, command_button(place::MOVE), E | S | P, 0, move},
    {CMD_MAKE_DIR, place::MAKE_DIR, command_button(place::MAKE_DIR), E_OFF_FLOPPY, 0, make_dir},
    {CMD_ATTRIBUTES, place::ATTRIBUTES, command_button(place::ATTRIBUTES), E | S, 0, attributes},
    {CMD_FIND, place::FIND, command_button(place::FIND), E, 0, find},
    {CMD_LIST_ARCHIVE, place::LIST_ARCHIVE, command_button(place::LIST_ARCHIVE), S, 0,
     list_archive},
    {CMD_EXTRACT_ARCHIVE, place::EXTRACT_ARCHIVE, command_button(place::EXTRACT_ARCHIVE), S, 0,
     extract_archive},
    {CMD_MAKE_ARCHIVE, place::MAKE_ARCHIVE, command_button(place::MAKE_ARCHIVE), S, 0,
     make_archive},
    {CMD_DIR_SIZE, place::DIR_SIZE, command_button(place::DIR_SIZE), E, 0, dir_size},
    {CMD_DRIVE_INFO, place::DRIVE_INFO, command_button(place::DRIVE_INFO), ANY, 0, drive_info},
    {CMD_RUN, place::RUN, command_button(place::RUN), ANY, 0, run},
    {CMD_SHELL, place::SHELL, command_button(place::SHELL), ANY, 0, shell},
    {CMD_FORMAT, place::FORMAT, command_button(place::FORMAT), ANY, 0, format},
    {CMD_ABOUT, place::ABOUT, {place::ABOUT, s1::ABOUT_PRESSED}, ANY, 0, about},
};
// clang-format on

namespace {

// The hot-region table is the command table's places, in its order.
struct RegionTable {
    // One row per command plus the END_RECORD terminator.
    ui::HotRegion rows[49];
};
constexpr RegionTable regions_of_commands() {
    RegionTable t{};
    // The count 48 must match the command table's size; each region takes its command's id and
    // place.
    for (int i = 0; i < 48; ++i) t.rows[i] = ui::region(commands[i].id, commands[i].place);
    t.rows[48] = ui::END_RECORD;
    return t;
}
// Evaluated at compile time, so the regions cannot fall out of step with the commands.
constexpr RegionTable REGIONS = regions_of_commands();

}  // namespace

// A reference to the array inside REGIONS, so callers see the 49 rows without a copy.
const ui::HotRegion (&main_hot_regions)[49] = REGIONS.rows;

// Linear search in table order; the first command with the id wins, and an unknown id gives
// nullptr.
const Command* find_command(int id) {
    for (const Command& c : commands)
        if (c.id == id) return &c;
    return nullptr;
}

// The checks run in order and the first failing guard refuses; COPY, with E, S and P, needs a
// non-empty panel, a selection and no bad target.
bool guards_pass(const Command& c, const Guards& g) {
    if ((c.guards & E) && g.empty) return false;
    if ((c.guards & S) && g.no_selection) return false;
    if ((c.guards & P) && g.bad_target) return false;
    // E_OFF_FLOPPY lets an empty panel through only on drive A or B, so MAKE_DIR in an empty panel
    // on C is refused and on A it runs; a non-empty panel is not stopped by this check.
    if ((c.guards & E_OFF_FLOPPY) && g.empty)
        return panels::cur_drive == 'A' || panels::cur_drive == 'B';
    return true;
}

}  // namespace core
