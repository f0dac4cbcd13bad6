// COPY and COPY AS: the selected files one by one, the selected directories as whole trees.
#include <string>

#include "fileops/copy_engine.h"
#include "fileops/file_commands.h"
#include "fileops/paths.h"
#include "fileops/status_progress.h"
#include "fileops/status_texts.h"
#include "fileops/transfer_common.h"
#include "fileops/tree_walk.h"
#include "panels/dir_entry.h"
#include "panels/drives.h"
#include "panels/panel_display.h"
#include "panels/panel_state.h"
#include "platform/dos.h"
#include "screen/drawing.h"
#include "screen/pointer.h"
#include "screen/skin_sheet.h"
#include "ui/pressed_button.h"
#include "ui/status_line.h"
#include "ui/text_entry.h"

namespace fileops {
namespace {

// Captions of the name dialog; long-name mode draws them 4 pixels higher.
ui::Caption file_caption() {
    return {&screen::sheet1, skin::s1::NEW_FILE_NAME, {311, long_names_on() ? 140 : 144}};
}
ui::Caption dir_caption() {
    return {&screen::sheet1, skin::s1::NEW_DIR_NAME, {312, long_names_on() ? 140 : 144}};
}

// The host name a COPY AS copy gets in `where` (the target directory, or one below it that the
// typed name reaches into); empty when the entry is skipped (ESC also stops the command).
std::string ask_new_name(TransferState& t, const std::string& name, bool directory,
                         std::string& where) {
    std::string source = t.source;
    path_join(source, name);
    const std::string own = long_name_of(source, name);
    const std::string initial = long_names_on() ? own : name;
    ui::EntryAnswer answer = ui::text_entry(
        directory ? dir_caption() : file_caption(), initial,
        long_names_on() ? ui::Editor::LongName : ui::Editor::Appending, ui::KeyReading::NameDialog);
    if (answer.escaped) t.stop = Stop::Escape;
    if (!answer.accepted) return {};
    // The name offered and kept is the source's own, whatever alias it shows in 8.3 mode.
    return answer.text == initial ? own : typed_host_name(where, answer.text);
}

struct CopyTree : TreeHooks {
    TransferState& t;
    std::string new_name;  // COPY AS: the selected directory's new name

    explicit CopyTree(TransferState& state) : t(state) {}

    bool level(const std::string& path, int depth) override {
        const bool as = t.kind == Transfer::CopyAs;
        if (as) ui::wipe_status_line();
        std::string label = CREATING_DIRECTORY + final_component(t.target);
        if (!as) label += BLANKS;
        ui::status_text(label.c_str());
        if (escape_stops(t)) return false;
        std::string host_name =
            as && depth == 1 ? new_name : long_name_of(path, final_component(path));
        if (!make_target_directory(t, path, host_name)) return false;
        if (as) ui::wipe_status_line();
        ui::status_text(COPYING_FILE.label);
        return true;
    }

    Visit entry(const std::string& path, const platform::FindData& f, int) override {
        if (escape_stops(t)) return Visit::Stop;
        const std::string name = f.name;
        if (is_directory(f) && !is_link(f)) {
            if (name[0] == '.') return Visit::Next;
            path_join(t.target, name);  // the level names it by the source's host name
            return Visit::Descend;
        }
        // Files, and links of either kind: one entry each.
        t.tree_bytes += f.size;
        ui::status_text_at(COPYING_FILE.name_x, (name + BLANKS).c_str());
        CopyReport report;
        report.bytes = f.size;
        StatusProgress progress(name);
        // The walk's listing already gave the entry's host name and attributes.
        ListedSource listed{name, f.attributes};
        platform::dos_find_long_name(f, listed.host_name);
        const CopyOutcome outcome =
            path == t.target ? COPIED
                             : copy_listed_file(name, listed, path, t.target, &report, &progress);
        if (outcome == ESCAPED) {
            t.stop = Stop::Escape;
            return Visit::Stop;
        }
        if (outcome != COPIED && !tree_file_error(t, outcome, name)) return Visit::Stop;
        ++t.files;
        t.bytes += report.bytes;
        return Visit::Next;
    }

    bool leave(const std::string& path, int) override {
        finish_target_directory(path, t.target);
        path_up(t.target);
        return true;
    }
};

void copy_tree(TransferState& t, int index, const std::string& name) {
    CopyTree hooks(t);
    std::string source = t.source, saved_target = t.target;
    path_join(source, name);
    if (t.kind == Transfer::CopyAs) {
        ui::wipe_status_line();
        std::string where = t.target;
        hooks.new_name = ask_new_name(t, name, true, where);
        if (hooks.new_name.empty()) return;
        // The level makes the directory beside this last component, which only has to be one.
        const bool one = hooks.new_name.find('\\') == std::string::npos;
        t.target = where;
        path_join(t.target, one ? hooks.new_name : name);
    } else {
        path_join(t.target, name);
    }
    t.tree_bytes = 0;
    if (into_itself(source, t.target)) {
        t.stop = Stop::IntoItself;
    } else {
        WalkResult r = walk_tree(source, hooks);
        if (r == WalkResult::ListingFailed && t.stop == Stop::None) t.stop = Stop::ListingFailed;
        if (r == WalkResult::Done) show_tree_bytes(index, t.tree_bytes);
    }
    t.target = saved_target;
}

void copy_one_file(TransferState& t, const std::string& name, uint64_t listed_size) {
    const bool as = t.kind == Transfer::CopyAs;
    if (as) ui::wipe_status_line();
    ui::status_text(COPYING_FILE.label);
    ui::status_text_at(COPYING_FILE.name_x, (name + BLANKS).c_str());
    CopyReport report;
    report.bytes = listed_size;
    std::string new_name;
    CopyOutcome outcome = COPIED;
    StatusProgress progress(name);
    if (as) {
        std::string where = t.target;
        new_name = ask_new_name(t, name, false, where);
        if (new_name.empty()) return;
        outcome = copy_file_as(name, new_name, t.source, where, &report, &progress);
    } else if (t.source != t.target) {
        outcome = copy_file(name, t.source, t.target, &report, &progress);
    }
    if (outcome == ESCAPED) {
        t.stop = Stop::Escape;
        return;
    }
    if (outcome == NOT_RENAMED) {
        note_not_renamed(t, name, new_name);
    } else if (outcome != COPIED) {
        top_level_file_error(t, outcome, name);
        return;
    }
    ++t.files;
    t.bytes += report.bytes;
    show_abort_hint();
}

void copy_command(Transfer kind) {
    const bool as = kind == Transfer::CopyAs;
    pointer_frame();

    TransferState t;
    t.kind = kind;
    if (begin_transfer(t)) {
        for_each_selected(
            t, [&](int i, const std::string& name) { copy_tree(t, i, name); },
            [&](const std::string& name, uint64_t size) { copy_one_file(t, name, size); });
        if (t.stop == Stop::None) {
            panels::reload_other_panel();
            if (as) panels::reload_active_panel();
        }
    }
    panels::check_drive(drive_letter(t.start));
    platform::dos_change_dir(t.start.c_str());
    end_messages(t);
}

}  // namespace

// Pressed, the button shows the busy picture of COPY or AS, over both.
void copy_selected(const ui::ButtonArt& button) {
    ui::run_pressed(button, [] { copy_command(Transfer::Copy); });
}
void copy_selected_as(const ui::ButtonArt& button) {
    ui::run_pressed(button, [] { copy_command(Transfer::CopyAs); });
}

}  // namespace fileops
