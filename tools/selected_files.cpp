/*
 * Collects the names of the selected files in the active panel and picks apart their extensions,
 * for the commands that hand files to programs.
 */
#include "tools/selected_files.h"

#include "panels/panel_state.h"

namespace tools {

std::vector<std::string> selected_file_names() {
    panels::PanelState& s = panels::panel[panels::active_panel];
    std::vector<std::string> names;
    for (int i = 0; i < s.count; ++i)
        if (s.at(i).kind() == panels::DirEntry::FILE_SELECTED) names.push_back(s.at(i).name());
    return names;
}

std::string extension_of(const std::string& name) {
    // Only the first dot counts, so "A.B.C" gives "B.C".
    size_t dot = name.find('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

bool has_extension(const std::string& name) {
    return name.find('.') != std::string::npos;
}

}  // namespace tools
