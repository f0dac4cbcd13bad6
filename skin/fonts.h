// The bitmap fonts the sheets are drawn with, all from the X11 misc-fixed family.
#pragma once

#include <string>

#include "skin/pcf_font.h"
#include "skin/text.h"

namespace skin {

struct Fonts {
    PcfFont cell;          // the 8x12 grid
    PcfFont regular;       // 7x13
    PcfFont bold;          // 7x13B
    PcfFont narrow;        // 6x12
    PcfFont narrow_bold;   // 6x13B
    PcfFont compact_bold;  // clB6x10 (Schumacher Clean Bold)
    PcfFont small;         // 5x8
    PcfFont micro;         // 4x6
    PcfFont large;         // 9x18B
    PcfFont huge;          // 12x24

    // Styles used across the sheets.
    TextStyle caption() const { return {&bold}; }        // command buttons
    TextStyle button() const { return {&bold}; }         // dialog buttons
    TextStyle label() const { return {&narrow, true}; }  // prompts in dialogs
    TextStyle label_bold() const { return {&narrow_bold, true}; }
    TextStyle heading() const { return {&narrow_bold, true}; }  // column headings
    TextStyle small_caps() const { return {&small, true}; }     // centre column
    TextStyle micro_caps() const { return {&micro, true}; }     // counter labels
};

// Loads the fonts from the directory holding the misc-fixed files.
Fonts load_fonts(const std::string& dir);

}  // namespace skin
