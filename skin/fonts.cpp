/*
 * Loads each misc-fixed font by name from dir as a gzipped PCF file; regular is assigned from cell
 * rather than read a second time.
 */
#include "skin/fonts.h"

namespace skin {

Fonts load_fonts(const std::string& dir) {
    auto get = [&](const char* name) { return load_pcf(dir + "/" + name + ".pcf.gz"); };
    Fonts f;
    f.cell = get("7x13");
    f.regular = f.cell;
    f.bold = get("7x13B");
    f.narrow = get("6x12");
    f.narrow_bold = get("6x13B");
    f.compact_bold = get("clB6x10");
    f.small = get("5x8");
    f.micro = get("4x6");
    f.large = get("9x18B");
    f.huge = get("12x24");
    return f;
}

}  // namespace skin
