// Script pieces and set-up shared by the end-to-end tests of the file commands.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "e2e/e2e_kit.h"

namespace e2e {

// The size column of row r of the left panel.
inline std::string read_size(int r) {
    return "read 220 " + std::to_string(52 + 12 * r) + " 9\n";
}
// The name dialog takes one key a pass, and a pass of the long-name editor lasts up to three
// frames.
inline std::string typed(const std::string& text) {
    return "type " + text + "\nwait " + std::to_string(3 * text.size() + 4) + "\n";
}

// A copied executable with the default configuration and these setting lines after it; the
// status line keeps its messages long enough to be read unless the lines say otherwise.
inline void use_settings(Sandbox& box, const std::string& lines) {
    box.use_copied_exe();
    std::ifstream in(build_dir() + "/HALCYON.CFG");
    std::stringstream text;
    text << in.rdbuf() << "status_delay=5000;\n" << lines;
    box.write_config(text.str());
}

// Status line text cut or padded to the 70 characters read.
inline std::string line70(const std::string& text) {
    return text.size() >= 70 ? text.substr(0, 70) : text + std::string(70 - text.size(), ' ');
}

}  // namespace e2e
