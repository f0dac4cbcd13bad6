// A reader for the X11 PCF bitmap fonts (optionally gzip-compressed).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace skin {

struct Glyph {
    int left = 0;               // left bearing: first inked column relative to the pen
    int right = 0;              // right bearing: column after the last inked one
    int advance = 0;            // pen movement
    int ascent = 0;             // rows above the baseline
    int descent = 0;            // rows below the baseline
    std::vector<uint8_t> bits;  // (right-left) x (ascent+descent), 1 = ink

    int width() const { return right - left; }
    int height() const { return ascent + descent; }
    bool ink(int x, int y) const { return bits[static_cast<size_t>(y * width() + x)] != 0; }
};

struct PcfFont {
    int ascent = 0;
    int descent = 0;
    std::map<char32_t, Glyph> glyphs;

    const Glyph* find(char32_t u) const {
        auto it = glyphs.find(u);
        return it == glyphs.end() ? nullptr : &it->second;
    }
};

// Throws std::runtime_error when the file cannot be read or is not a PCF font.
PcfFont load_pcf(const std::string& path);

}  // namespace skin
