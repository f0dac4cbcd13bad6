/*
 * Encodes a canvas as an 8-bit PCX file: a 128-byte header, run-length data, a 0x0C marker and the
 * 768-byte palette. read_pcx checks and reads that same layout back. png_file writes an RGB
 * preview enlarged by pixel repetition and compressed with zlib. The file helpers throw
 * runtime_error when the stream fails.
 */
#include "skin/output.h"

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/pcx.h"

namespace skin {
namespace {

// PCX header fields are little-endian 16-bit values at fixed offsets of the preset 128 bytes.
void put16(std::vector<uint8_t>& v, size_t at, int value) {
    v[at] = static_cast<uint8_t>(value & 0xFF);
    v[at + 1] = static_cast<uint8_t>(value >> 8);
}

// PNG stores lengths, dimensions and CRCs big-endian, so the most significant byte is appended
// first.
void put32be(std::vector<uint8_t>& v, uint32_t value) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(value >> s));
}

void png_chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32be(out, static_cast<uint32_t>(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the chunk type and data but not the length field, which is why it starts at
    // start.
    uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    put32be(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> pcx_file(const Canvas& c, const Palette& p) {
    std::vector<uint8_t> out(128, 0);
    out[0] = 10;  // manufacturer
    out[1] = 5;   // version
    out[2] = 1;   // run-length encoding
    out[3] = 8;   // bits per pixel
    put16(out, 4, 0);
    put16(out, 6, 0);
    // The window's maximum coordinates are inclusive, so a 640-wide canvas stores 639.
    put16(out, 8, c.w - 1);
    put16(out, 10, c.h - 1);
    put16(out, 12, 72);
    put16(out, 14, 72);
    out[65] = 1;  // planes
    // With one 8-bit plane, bytes per line equal the width.
    put16(out, 66, c.w);
    put16(out, 68, 1);  // colour palette
    std::vector<uint8_t> rle =
        platform::pcx_encode(c.px.data(), static_cast<size_t>(c.w), static_cast<size_t>(c.h));
    out.insert(out.end(), rle.begin(), rle.end());
    out.push_back(0x0C);
    out.insert(out.end(), p.begin(), p.end());
    return out;
}

bool read_pcx(const std::vector<uint8_t>& file, Canvas& c, Palette& p) {
    // The smallest acceptable file is the header plus the marker byte plus the 768-byte palette.
    if (file.size() < 128 + 769) return false;
    size_t n =
        platform::pcx_decode(file.data() + 128, file.size() - 128 - 769, c.px.data(), c.px.size());
    // The run data must end exactly at the byte holding the 0x0C marker, or the file is rejected.
    if (128 + n != file.size() - 769 || file[file.size() - 769] != 0x0C) return false;
    std::copy(file.end() - 768, file.end(), p.begin());
    return true;
}

std::vector<uint8_t> png_file(const Canvas& c, const Palette& p, int scale) {
    int w = c.w * scale, h = c.h * scale;
    std::vector<uint8_t> raw;
    // Each row holds one filter byte and then 3 bytes per pixel. For a width of 1280 that is 3841
    // bytes.
    raw.reserve(static_cast<size_t>((w * 3 + 1) * h));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < w; ++x) {
            // Dividing by scale repeats each source pixel scale times in both directions.
            size_t i = c.at(x / scale, y / scale) * size_t{3};
            raw.insert(raw.end(), {p[i], p[i + 1], p[i + 2]});
        }
    }
    // compressBound gives the worst-case output size; the vector is then shrunk to the length
    // compress2 reports.
    uLongf zlen = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> z(zlen);
    if (compress2(z.data(), &zlen, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
        throw std::runtime_error("PNG compression failed");
    z.resize(zlen);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put32be(ihdr, static_cast<uint32_t>(w));
    put32be(ihdr, static_cast<uint32_t>(h));
    // Bit depth 8, colour type 2 (truecolour RGB), then compression, filter and interlace methods
    // 0.
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
    png_chunk(out, "IHDR", ihdr);
    png_chunk(out, "IDAT", z);
    png_chunk(out, "IEND", {});
    return out;
}

void write_file(const std::string& path, const std::vector<uint8_t>& data) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!f) throw std::runtime_error("cannot write " + path);
}

std::vector<uint8_t> read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + path);
    // The whole file is read into memory in one go.
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace skin
