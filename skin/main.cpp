// skin_gen FONTDIR OUTDIR HEADER [PREVIEWDIR]: draws both sheets, writes them as PCX files and
// the loader's distances as a header; with PREVIEWDIR also PNG previews of the sheets and of
// screens composed from them.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "skin/canvas.h"
#include "skin/font_grid.h"
#include "skin/fonts.h"
#include "skin/output.h"
#include "skin/palette.h"
#include "skin/preview.h"
#include "skin/sheet_map.h"
#include "skin/sheets.h"
#include "skin/verify.h"

namespace {

// The header is produced by this generator and consumed by the program that loads the sheets
// appended to its executable.
void write_header(const std::string& path, long sheet1_size, long sheet2_size) {
    std::ofstream h(path);
    h << "// Written by skin_gen: where the appended sheets' pixel data begins, counted from the\n"
         "// end of the executable.\n"
         "#pragma once\n\n"
         "namespace skin {\n\n"
      << "constexpr long SHEET1_DISTANCE = " << sheet1_size + sheet2_size - 128 << ";\n"
      << "constexpr long SHEET2_DISTANCE = " << sheet2_size - 128 << ";\n\n"
      << "}  // namespace skin\n";
    // The stream is checked once after all output, so a failure at any step is reported.
    if (!h) throw std::runtime_error("cannot write " + path);
}

int report(const char* what, const std::vector<std::string>& problems) {
    for (auto& p : problems) std::fprintf(stderr, "skin_gen: %s: %s\n", what, p.c_str());
    // Returning 0 or 1 lets main OR the results of every check into one flag.
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: skin_gen FONTDIR OUTDIR HEADER [PREVIEWDIR]\n");
        // Exit code 2 marks a usage error, as opposed to 1 for a failed check or exception.
        return 2;
    }
    try {
        using namespace skin;
        Fonts fonts = load_fonts(argv[1]);
        Palette pal = make_palette();

        Canvas sheet1, sheet2;
        int bad = 0;
        bad |= report("main screen", draw_main_screen(sheet1, fonts));
        bad |= report("sheet 1", draw_sheet1_sprites(sheet1, fonts));
        bad |= report("sheet 2", draw_sheet2(sheet2, fonts));
        // Notes from the font grid are printed but not counted, since cut box-drawing edges are
        // expected.
        report("font", draw_font_grid(sheet1, fonts.cell));  // cut box-drawing edges are expected
        bad |= report("font", duplicate_cells(sheet1));
        bad |= report("sheet map", check_sprite_places());
        bad |= report("sheets", check_sheets(sheet1, sheet2, pal));
        auto pcx1 = pcx_file(sheet1, pal), pcx2 = pcx_file(sheet2, pal);
        bad |= report("files", check_appended(pcx1, pcx2, sheet1, sheet2, pal));
        // Nothing is written when any check failed, so earlier output files remain as they were.
        if (bad) return 1;

        std::string out = argv[2];
        write_file(out + "/sheet1.pcx", pcx1);
        write_file(out + "/sheet2.pcx", pcx2);
        // The distances come from the sizes of the exact PCX bytes that were checked and written.
        write_header(argv[3], static_cast<long>(pcx1.size()), static_cast<long>(pcx2.size()));
        if (argc > 4) {
            std::string dir = argv[4];
            write_file(dir + "/sheet1.png", png_file(sheet1, pal));
            write_file(dir + "/sheet2.png", png_file(sheet2, pal));
            write_file(dir + "/sheet1_2x.png", png_file(sheet1, pal, 2));
            write_file(dir + "/sheet2_2x.png", png_file(sheet2, pal, 2));
            write_previews(dir, sheet1, sheet2, pal);
            // Inverse cells are only printed as notes and never change the exit code.
            report("note", inverse_cells(sheet1));
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skin_gen: %s\n", e.what());
        return 1;
    }
}
