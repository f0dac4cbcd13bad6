// The disk utilities: ATTRIBUTES, FORMAT and RELABEL.
#pragma once

#include <string>

#include "ui/pressed_button.h"

namespace tools {

void attributes_command(const ui::ButtonArt& button);
void format_command(const ui::ButtonArt& button);
void relabel_command(const ui::ButtonArt& button);

// The FORMAT program's command line: the helper, the drive and the switches in their order.
struct FormatChoice {
    char drive = 'A';
    bool quick = false, system = false, unconditional = false, check_bad_clusters = false;
    std::string label;
};
std::string format_command_line(const std::string& program, const FormatChoice& choice);

}  // namespace tools
