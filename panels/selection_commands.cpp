#include "panels/selection_commands.h"

#include "panels/dir_entry.h"
#include "panels/panel_display.h"
#include "panels/panel_state.h"
#include "screen/skin_sheet.h"
#include "ui/pressed_button.h"
#include "ui/text_entry.h"

namespace panels {
namespace {

// The four buttons at the top of the centre column.
const ui::ButtonArt CENTRE_BUTTONS[] = {
    {skin::place::ALL, skin::s1::ALL_PRESSED},
    {skin::place::NONE_SELECTED, skin::s1::NONE_PRESSED},
    {skin::place::INVERT, skin::s1::INV_PRESSED},
    {skin::place::PATTERN, skin::s1::PAT_PRESSED},
};
ui::ButtonArt centre_button(int index) { return CENTRE_BUTTONS[index]; }
constexpr int ALL = 0, NONE = 1, INVERT = 2, PATTERN = 3;

void draw_after_change(int p) {
    draw_list_and_scrollbar(p);
    draw_selection_counters(p);
}

// Runs `change` on every used slot of panel p under the button's pressed look.
template <class Change>
void change_selection(int p, int button, Change change) {
    ui::run_pressed(centre_button(button), [&] {
        PanelState& s = panel[p];
        for (int i = 0; i < s.count; ++i) change(s.at(i));
        draw_after_change(p);
    });
}

}  // namespace

void select_all(int p) {
    change_selection(p, ALL, select_entry);
}
void select_none(int p) {
    change_selection(p, NONE, unselect_entry);
}
void invert_selection(int p) {
    change_selection(p, INVERT, toggle_entry);
}

void select_by_pattern() {
    int p = active_panel;
    const ui::Caption caption{&screen::sheet1, skin::s1::ENTER_PATTERN, {317, 144}};
    ui::run_pressed(centre_button(PATTERN), [&] {
        ui::EntryAnswer answer =
            ui::text_entry(caption, "", ui::Editor::Appending, ui::KeyReading::Plain);
        if (!answer.accepted || answer.text.empty()) return;
        PanelState& s = panel[p];
        for (int i = 0; i < s.count; ++i) {
            DirEntry& e = s.at(i);
            std::string name(e.bytes + DirEntry::NAME, 12);
            if (name[0] != '.' && match_name(name, answer.text)) select_entry(e);
        }
    });
    draw_after_change(p);
}

}  // namespace panels
