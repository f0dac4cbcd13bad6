/*
 * Loads an X11 PCF bitmap font, optionally gzip-compressed, into a map from character code to
 * glyph. `load_pcf` reads the whole file into memory and parses the table directory, then uses
 * separate `Reader` cursors over the accelerator, metrics, bitmap and encoding tables. Each
 * table's own format word sets that cursor's byte order. Metrics are decoded first and then cut
 * into per-glyph bitmaps in the same order. The encoding table then maps two-byte character codes
 * onto those glyph indices. Any truncation, any missing table or a bad header raises
 * `std::runtime_error`.
 */
#include "skin/pcf_font.h"

#include <zlib.h>

#include <stdexcept>

namespace skin {
namespace {

// Table type bits as they appear in the directory entries. Lookup compares a directory type
// against one of these values for equality.
constexpr uint32_t PCF_ACCELERATORS = 1 << 1;
constexpr uint32_t PCF_METRICS = 1 << 2;
constexpr uint32_t PCF_BITMAPS = 1 << 3;
constexpr uint32_t PCF_BDF_ENCODINGS = 1 << 5;
constexpr uint32_t PCF_BDF_ACCELERATORS = 1 << 8;
// A bit in a metrics table's format word. When it is set, each metric is stored as five biased
// bytes instead of six 16-bit fields.
constexpr uint32_t PCF_COMPRESSED_METRICS = 0x100;

std::vector<uint8_t> read_gz(const std::string& path) {
    gzFile f = gzopen(path.c_str(), "rb");  // reads plain files too
    if (!f) throw std::runtime_error("cannot open font " + path);
    std::vector<uint8_t> data;
    uint8_t buf[65536];
    int n;
    while ((n = gzread(f, buf, sizeof buf)) > 0) data.insert(data.end(), buf, buf + n);
    gzclose(f);
    return data;
}

// A cursor over one table; the table's format word decides the byte order.
struct Reader {
    // Held by reference, so the byte vector must outlive every Reader built over it.
    const std::vector<uint8_t>& d;
    size_t pos;
    bool msb = false;

    // Every multi-byte read goes through here, so any read past the end throws instead of
    // overrunning.
    uint32_t byte() {
        if (pos >= d.size()) throw std::runtime_error("truncated font");
        return d[pos++];
    }
    // The file header, the table directory and each table's format word are little-endian whatever
    // the table's byte order.
    uint32_t u32_lsb() {
        uint32_t a = byte(), b = byte(), c = byte(), e = byte();
        return a | b << 8 | c << 16 | e << 24;
    }
    uint32_t u32() {
        if (!msb) return u32_lsb();
        uint32_t a = byte(), b = byte(), c = byte(), e = byte();
        return a << 24 | b << 16 | c << 8 | e;
    }
    int s16() {
        uint32_t a = byte(), b = byte();
        // Returns a sign-extended value. Callers that need an unsigned count or index mask it with
        // 0xFFFF.
        return static_cast<int16_t>(msb ? (a << 8 | b) : (b << 8 | a));
    }
    // Reads the table's leading format word. Bit value 4 switches every following u32 and s16 of
    // this cursor to most-significant-byte-first.
    uint32_t format() {
        uint32_t f = u32_lsb();
        msb = (f & 4) != 0;
        return f;
    }
};

struct Table {
    uint32_t type, format, size, offset;
};

struct Metric {
    int left, right, advance, ascent, descent;
};

// Takes the Reader by value, so this table's cursor and byte order stay independent of the other
// tables' cursors.
std::vector<Metric> read_metrics(Reader r) {
    uint32_t fmt = r.format();
    std::vector<Metric> out;
    if (fmt & PCF_COMPRESSED_METRICS) {
        int n = r.s16() & 0xFFFF;
        for (int i = 0; i < n; ++i) {
            Metric m;
            // Compressed fields are stored with a 0x80 bias: byte 0x83 gives 3 and byte 0x7E gives
            // -2.
            m.left = static_cast<int>(r.byte()) - 0x80;
            m.right = static_cast<int>(r.byte()) - 0x80;
            m.advance = static_cast<int>(r.byte()) - 0x80;
            m.ascent = static_cast<int>(r.byte()) - 0x80;
            m.descent = static_cast<int>(r.byte()) - 0x80;
            out.push_back(m);
        }
    } else {
        uint32_t n = r.u32();
        for (uint32_t i = 0; i < n; ++i) {
            Metric m;
            m.left = r.s16();
            m.right = r.s16();
            m.advance = r.s16();
            m.ascent = r.s16();
            m.descent = r.s16();
            // The sixth field is read only to keep the cursor aligned on the next metric.
            r.s16();  // attributes
            out.push_back(m);
        }
    }
    return out;
}

// Bit value 8 of the format word picks the bit order within a byte, and its low two bits give the
// row padding as 1, 2, 4 or 8 bytes. After the glyph count and offsets come four size words. The
// glyph data starts right behind them, and each offset is relative to that start.
std::vector<Glyph> read_bitmaps(Reader r, const std::vector<Metric>& metrics) {
    uint32_t fmt = r.format();
    bool msb_bit = (fmt & 8) != 0;
    size_t pad = size_t{1} << (fmt & 3);
    uint32_t n = r.u32();
    std::vector<uint32_t> offsets(n);
    for (auto& o : offsets) o = r.u32();
    uint32_t sizes[4];
    for (auto& s : sizes) s = r.u32();
    size_t base = r.pos;
    std::vector<Glyph> out;
    // Only as many glyphs as both tables describe are produced, so the i-th glyph always pairs
    // with the i-th metric.
    for (uint32_t i = 0; i < n && i < metrics.size(); ++i) {
        const Metric& m = metrics[i];
        Glyph g{m.left, m.right, m.advance, m.ascent, m.descent, {}};
        int w = g.width(), h = g.height();
        if (w < 0 || h < 0) throw std::runtime_error("bad glyph metrics");
        size_t stride = (static_cast<size_t>(w) + 7) / 8;
        // A row needs ceil(w/8) bytes, rounded up to the padding: a 10-pixel-wide glyph needs 2
        // bytes, which become 4 when the padding is 4.
        stride = (stride + pad - 1) / pad * pad;
        // One byte per pixel in row-major order, width (right-left) by height (ascent+descent),
        // matching Glyph::ink.
        g.bits.assign(static_cast<size_t>(w * h), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                size_t at = base + offsets[i] + static_cast<size_t>(y) * stride +
                            static_cast<size_t>(x) / 8;
                if (at >= r.d.size()) throw std::runtime_error("truncated bitmap");
                // In MSB bit order, pixel x=0 is bit 7 of its byte. In LSB bit order it is bit 0.
                int bit = msb_bit ? 7 - x % 8 : x % 8;
                g.bits[static_cast<size_t>(y * w + x)] = (r.d[at] >> bit) & 1;
            }
        out.push_back(std::move(g));
    }
    return out;
}

}  // namespace

PcfFont load_pcf(const std::string& path) {
    std::vector<uint8_t> d = read_gz(path);
    Reader hdr{d, 0};
    // The first little-endian word must equal this constant, and the second word is the number of
    // directory entries, each holding four words.
    if (hdr.u32_lsb() != 0x70636601) throw std::runtime_error("not a PCF font: " + path);
    uint32_t count = hdr.u32_lsb();
    std::vector<Table> tables(count);
    for (auto& t : tables) {
        t.type = hdr.u32_lsb();
        t.format = hdr.u32_lsb();
        t.size = hdr.u32_lsb();
        t.offset = hdr.u32_lsb();
    }
    // Returns the first directory entry of the given type, or null.
    auto find = [&](uint32_t type) -> const Table* {
        for (auto& t : tables)
            if (t.type == type) return &t;
        return nullptr;
    };
    const Table* met = find(PCF_METRICS);
    const Table* bmp = find(PCF_BITMAPS);
    const Table* enc = find(PCF_BDF_ENCODINGS);
    const Table* acc = find(PCF_BDF_ACCELERATORS);
    // Falls back to the plain accelerator table when the BDF one is absent.
    if (!acc) acc = find(PCF_ACCELERATORS);
    if (!met || !bmp || !enc || !acc) throw std::runtime_error("incomplete PCF font: " + path);

    PcfFont font;
    Reader a{d, acc->offset};
    a.format();
    a.pos += 8;  // the eight flag bytes
    // Font ascent and descent follow the flag bytes and use the accelerator table's own byte
    // order.
    font.ascent = static_cast<int>(a.u32());
    font.descent = static_cast<int>(a.u32());

    std::vector<Glyph> glyphs =
        read_bitmaps(Reader{d, bmp->offset}, read_metrics(Reader{d, met->offset}));

    Reader e{d, enc->offset};
    e.format();
    // The encoding table gives the range of second bytes first and then the range of first bytes.
    // One index follows for every code in that grid, row by row.
    int min2 = e.s16(), max2 = e.s16(), min1 = e.s16(), max1 = e.s16();
    e.s16();  // default character
    for (int b1 = min1; b1 <= max1; ++b1)
        for (int b2 = min2; b2 <= max2; ++b2) {
            int index = e.s16() & 0xFFFF;
            // 0xFFFF marks a code with no glyph. Indices past the decoded glyphs are also skipped.
            if (index == 0xFFFF || static_cast<size_t>(index) >= glyphs.size()) continue;
            // Code = first byte * 256 + second byte, so first byte 0 and second byte 65 give code
            // 65. Each mapped code gets its own copy of the glyph.
            font.glyphs[static_cast<char32_t>(b1 << 8 | b2)] = glyphs[static_cast<size_t>(index)];
        }
    return font;
}

}  // namespace skin
