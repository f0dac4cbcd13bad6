// Cuts the desktop icon from skin sheet 2 and writes it as PNG at whole multiples of its size,
// so the desktop shows it sharp: make_icon SHEET2.PCX OUT_DIR writes OUT_DIR/SIZE.png.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/hosts/png_file.h"
#include "platform/pcx.h"
#include "skin/layout.h"

namespace {

// pixels holds width bytes per row, row after row, with the PCX line padding removed.
struct Sheet {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;   // palette indices
    std::vector<uint8_t> palette;  // 256 RGB triples, 8-bit
};

// A 256-colour PCX: 128-byte header, run-length rows, then 0Ch and the palette.
bool read_sheet(const std::string& path, Sheet& sheet) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields no bytes and fails the size test that follows.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // The file must hold at least the 128-byte header, the 0x0C marker and 768 palette bytes,
    // which is 897 bytes. The marker must sit 769 bytes from the end.
    if (bytes.size() < 128 + 769 || bytes[bytes.size() - 769] != 0x0C) return false;
    // Reads a little-endian 16-bit header field.
    auto word = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8; };
    // Width is Xmax - Xmin + 1: Xmin 0 and Xmax 639 give 640.
    sheet.width = word(8) - word(4) + 1;
    sheet.height = word(10) - word(6) + 1;
    // The bytes per line may exceed the width; the extra bytes are row padding.
    int pitch = word(66);
    if (sheet.width <= 0 || sheet.height <= 0 || pitch < sheet.width) return false;
    std::vector<uint8_t> rows(static_cast<size_t>(pitch) * sheet.height);
    // Only the bytes between the header and the palette marker are decoded.
    platform::pcx_decode(bytes.data() + 128, bytes.size() - 128 - 769, rows.data(), rows.size());
    sheet.pixels.resize(static_cast<size_t>(sheet.width) * sheet.height);
    // Each row is copied without its padding, from a pitch-wide row into a width-wide one.
    for (int y = 0; y < sheet.height; ++y)
        std::copy_n(rows.begin() + static_cast<long>(y) * pitch, sheet.width,
                    sheet.pixels.begin() + static_cast<long>(y) * sheet.width);
    sheet.palette.assign(bytes.end() - 768, bytes.end());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon SHEET2.PCX OUT_DIR\n");
        return 2;
    }
    Sheet sheet;
    const skin::Rect r = skin::s2::ICON;
    // The icon's rectangle must lie wholly inside the sheet.
    if (!read_sheet(argv[1], sheet) || r.right() > sheet.width || r.bottom() > sheet.height) {
        std::fprintf(stderr, "make_icon: cannot read the icon from %s\n", argv[1]);
        return 1;
    }
    for (int factor : {1, 2}) {
        int side = r.w * factor;
        std::vector<uint8_t> rgb(static_cast<size_t>(side) * side * 3);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // Nearest-neighbour scaling: at factor 2, output x = 5 reads source column r.x +
                // 2, so each source pixel becomes a 2 by 2 block.
                uint8_t index = sheet.pixels[static_cast<size_t>(r.y + y / factor) * sheet.width +
                                             r.x + x / factor];
                std::copy_n(sheet.palette.begin() + index * 3, 3,
                            rgb.begin() + (static_cast<long>(y) * side + x) * 3);
            }
        // The file is named by its side: a 32-pixel icon gives 32.png and 64.png.
        std::string out = std::string(argv[2]) + "/" + std::to_string(side) + ".png";
        if (!platform::write_png(out, rgb.data(), side, side)) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", out.c_str());
            return 1;
        }
    }
    return 0;
}
