/*
 * ALL, NONE and INV. run one entry function over slots 0 to count-1 under the button's pressed
 * look, then redraw the rows, scroll bar and counters. PAT. asks for a pattern and selects
 * matching names on the active panel, only adding to the selection.
 */
#include "panels/selection_commands.h"

#include "panels/dir_entry.h"
#include "panels/panel_display.h"
#include "panels/panel_state.h"
#include "screen/skin_sheet.h"
#include "ui/pressed_button.h"
#include "ui/text_entry.h"

namespace panels {
namespace {

void draw_after_change(int p) {
    draw_list_and_scrollbar(p);
    draw_selection_counters(p);
}

// Runs `change` on every used slot of panel p under the button's pressed look.
template <class Change>
void change_selection(int p, const ui::ButtonArt& button, Change change) {
    ui::run_pressed(button, [&] {
        PanelState& s = panel[p];
        // A count of -1 runs no change.
        for (int i = 0; i < s.count; ++i) change(s.at(i));
        draw_after_change(p);
    });
}

}  // namespace

void select_all(int p, const ui::ButtonArt& button) {
    change_selection(p, button, select_entry);
}
void select_none(int p, const ui::ButtonArt& button) {
    change_selection(p, button, unselect_entry);
}
void invert_selection(int p, const ui::ButtonArt& button) {
    change_selection(p, button, toggle_entry);
}

void select_by_pattern(const ui::ButtonArt& button) {
    int p = active_panel;
    const ui::Caption caption{&screen::sheet1, skin::s1::ENTER_PATTERN, {317, 144}};
    ui::run_pressed(button, [&] {
        ui::EntryAnswer answer =
            ui::text_entry(caption, "", ui::Editor::Appending, ui::KeyReading::Plain);
        // Cancelling or entering nothing selects nothing, though the panel is still redrawn below.
        if (!answer.accepted || answer.text.empty()) return;
        PanelState& s = panel[p];
        for (int i = 0; i < s.count; ++i) {
            DirEntry& e = s.at(i);
            std::string name(e.bytes + DirEntry::NAME, 12);
            // Names starting with a dot, such as "." and "..", are never selected.
            if (name[0] != '.' && match_name(name, answer.text)) select_entry(e);
        }
    });
    draw_after_change(p);
}

}  // namespace panels
