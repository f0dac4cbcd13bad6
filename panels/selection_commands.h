// ALL, NONE, INV. and PAT., and the wildcard test they and FIND share.
#pragma once

#include <string>

#include "ui/pressed_button.h"

namespace panels {

// Each runs under its button's pressed look.
void select_all(int p, const ui::ButtonArt& button);
void select_none(int p, const ui::ButtonArt& button);
void invert_selection(int p, const ui::ButtonArt& button);
void select_by_pattern(const ui::ButtonArt& button);  // on the active panel

// The 8.3 pattern test: only '*' is a wildcard, with the particular rules of the part tests.
bool match_name(const std::string& name, const std::string& pattern);
bool match_part(const std::string& text, const std::string& part);
bool match_after_star(const std::string& text, const std::string& part);
bool match_before_star(const std::string& text, const std::string& part);
bool match_between_stars(const std::string& text, const std::string& part);

}  // namespace panels
