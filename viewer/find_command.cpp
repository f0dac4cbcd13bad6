/*
 * Runs FIND from a pressed button. The entry dialog takes a pattern, and the active panel's tree
 * is searched into a swap file while a copy of the dialog stays drawn. The status line then gets
 * the outcome. Afterwards the swap file is closed, shown in the text viewer when it holds hits or
 * unreadable directories, and removed either way.
 */
#include "viewer/find_command.h"

#include <string>

#include "panels/panel_display.h"
#include "panels/panel_state.h"
#include "screen/drawing.h"
#include "screen/skin_sheet.h"
#include "screen/text.h"
#include "ui/modal_loop.h"
#include "ui/status_line.h"
#include "ui/text_entry.h"
#include "viewer/find_search.h"
#include "viewer/text_viewer.h"

namespace viewer {
namespace {

using namespace skin;

// The dialog stays up while the search runs, with the pattern as it was typed.
ui::SavedRect draw_searching_dialog(const std::string& pattern) {
    // The area under the dialog is saved first, so restore_rect after the search puts back what
    // was there.
    ui::SavedRect saved = ui::save_rect(place::ENTRY_DIALOG);
    screen::draw_sheet_rect(screen::sheet1, s1::ENTRY_DIALOG, place::ENTRY_DIALOG);
    screen::draw_sheet_rect(screen::sheet1, s1::FIND_PROMPT, place::FIND_PROMPT);
    screen::fill_rect(place::ENTRY_FIELD, col::BLACK);
    std::string codes = screen::font_codes(pattern) + static_cast<char>(screen::CARET_CODE);
    screen::draw_text(place::ENTRY_FIELD.x + 3, place::ENTRY_FIELD.y + 1, codes.c_str(),
                      col::STATUS_TEXT, col::BLACK);
    return saved;
}

}  // namespace

bool find_files(const ui::ButtonArt& button) {
    SwapFile swap;
    FindCounts counts;
    bool searched = false;
    ui::run_pressed(button, [&] {
        const ui::Caption caption{&screen::sheet1, s1::FIND_PROMPT, place::FIND_PROMPT};
        ui::EntryAnswer answer =
            ui::text_entry(caption, "", ui::Editor::Appending, ui::KeyReading::Plain);
        // Cancel or an empty pattern ends without a search, so find_files returns false and no
        // swap file is viewed.
        if (!answer.accepted || answer.text.empty()) return;
        searched = true;
        ui::SavedRect dialog = draw_searching_dialog(answer.text);
        FindResult result = find_in_active_panel(answer.text, swap, counts);
        const char drive = panels::panel[panels::active_panel].path[0];
        ui::status_message(find_message(result, counts, swap, drive).c_str());
        if (result == FindResult::aborted) panels::reload_other_panel();
        screen::wait_release();
        ui::restore_rect(dialog);
    });
    ui::restart_idle_count();
    if (!searched) return false;
    bool leave_system = false;
    // What was found is worth a look, and so is a directory that could not be searched.
    const bool made = swap.is_open();
    // The file is closed before the viewer opens it by its path, and it is removed whatever the
    // viewer returned.
    swap.close();
    if (made && (counts.hits > 0 || counts.unreadable > 0))
        leave_system = view_text_file(swap.path()) == ViewResult::leave_system;
    swap.remove();
    ui::restart_idle_count();
    return leave_system;
}

}  // namespace viewer
