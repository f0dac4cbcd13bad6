// DRIVE INFO: the figures and label of the active panel's drive, shown in the viewer.
#pragma once

#include <string>

#include "panels/drives.h"
#include "ui/pressed_button.h"

namespace tools {

// True when the viewer's close box asked for the whole system to end.
bool drive_info_command(const ui::ButtonArt& button);

// The report's lines for a drive, its space and its label (" LABEL" or " <UNLABELED>").
std::string drive_report(char letter, const panels::DiskSpace& d, const std::string& label);

}  // namespace tools
