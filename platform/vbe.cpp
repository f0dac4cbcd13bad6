/*
 * Simulates a VESA card with one 640x480 256-colour mode. Video memory is a single buffer grown on
 * demand, and windows A and B are offsets into it in 64 KB steps. Mode changes set the graphics
 * flag and tell the host. The configuration is read from the environment when card() is first used
 * and can be replaced with vbe_configure.
 */
#include "platform/vbe.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/host.h"

namespace platform {
namespace {

constexpr uint16_t MODE_640x480x256 = 0x101;
constexpr uint32_t WINDOW_BYTES = 64 * 1024;

struct Card {
    CardConfig config;
    std::vector<uint8_t> memory;
    uint16_t position[2] = {0, 0};
    long selections = 0;
    bool graphics = false;
    uint8_t dac[256][3] = {};
};

bool env_set(const char* name) {
    const char* v = std::getenv(name);
    // An empty value or "0" counts as unset.
    return v && *v && std::strcmp(v, "0") != 0;
}

CardConfig config_from_environment() {
    CardConfig c;
    c.vbe_present = !env_set("HALCYON_NO_VBE");
    c.mode_101h = !env_set("HALCYON_NO_MODE");
    // A value atoi cannot read gives 0. card() treats that, and any negative value, as zero when
    // sizing memory.
    if (const char* kb = std::getenv("HALCYON_VIDEO_KB")) c.video_kb = std::atoi(kb);
    c.window_b = env_set("HALCYON_WINDOW_B");
    return c;
}

// Every access passes through here, so memory is resized to match the current configuration each
// time. video_kb 1024 gives 1048576 bytes, while video_kb 256 still gives 372736, one screen plus
// one window.
Card& card() {
    static Card c = [] {
        Card fresh;
        fresh.config = config_from_environment();
        return fresh;
    }();
    // Video memory never shrinks below one screen, whatever the card reports.
    size_t bytes = std::max<size_t>(static_cast<size_t>(std::max(c.config.video_kb, 0)) * 1024,
                                    640 * 480 + WINDOW_BYTES);
    if (c.memory.size() < bytes) c.memory.resize(bytes, 0);
    return c;
}

void put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v & 0xFF);
    p[1] = static_cast<uint8_t>(v >> 8);
}

}  // namespace

void vbe_configure(const CardConfig& config) {
    card().config = config;
    // Calling card() again makes memory grow at once for a larger video_kb.
    card();
}
const CardConfig& vbe_config() {
    return card().config;
}

uint16_t vbe_controller_info(uint8_t* block) {
    const Card& c = card();
    if (!c.config.vbe_present)
        return 0x014F;  // the call is not answered: the block stays as it was
    std::memcpy(block, "VESA", 4);
    put16(block + 4, 0x0102);
    // TotalMemory is in 64 KB units, so 1024 KB reports 16.
    put16(block + 18, static_cast<uint16_t>(c.config.video_kb / 64));
    return VBE_OK;
}

uint16_t vbe_mode_info(uint16_t mode, uint8_t* block) {
    const Card& c = card();
    // 0x014F is the answer for every call or mode this card does not support.
    if (!c.config.vbe_present || !c.config.mode_101h || mode != MODE_640x480x256) return 0x014F;
    put16(block + 0, 0x009B);  // ModeAttributes: supported, colour, graphics
    block[2] = 0x07;           // WinAAttributes: relocatable, readable, writable
    block[3] = c.config.window_b ? 0x03 : 0x00;
    put16(block + 4, 64);      // WinGranularity in KB
    put16(block + 6, 64);      // WinSize in KB
    put16(block + 8, 0xA000);  // WinASegment
    put16(block + 10, c.config.window_b ? 0xB000 : 0);
    put16(block + 16, 640);  // BytesPerScanLine
    put16(block + 18, 640);
    put16(block + 20, 480);
    block[25] = 8;  // BitsPerPixel
    return VBE_OK;
}

uint16_t vbe_set_mode(uint16_t mode) {
    Card& c = card();
    if (!c.config.vbe_present || (mode & 0x7FFF) != MODE_640x480x256) return 0x014F;
    // With bit 15 set, memory keeps its old contents.
    if (!(mode & 0x8000)) std::fill(c.memory.begin(), c.memory.end(), 0);
    c.position[0] = c.position[1] = 0;
    c.graphics = true;
    host().mode_changed(true);
    return VBE_OK;
}

uint16_t vbe_set_window(int window, uint16_t position) {
    Card& c = card();
    if (window < 0 || window > 1 || (window == 1 && !c.config.window_b)) return 0x014F;
    // This is the last position at which a whole window still fits: 1048576 bytes give 15 and
    // 372736 give 4. Larger positions are clamped to it.
    size_t last = (c.memory.size() - WINDOW_BYTES) / WINDOW_BYTES;
    c.position[window] = static_cast<uint16_t>(std::min<size_t>(position, last));
    ++c.selections;
    return VBE_OK;
}

uint8_t* vbe_window_base(int window) {
    Card& c = card();
    // Only the lowest bit picks the window.
    return c.memory.data() + static_cast<size_t>(c.position[window & 1]) * WINDOW_BYTES;
}

long vbe_window_selections() {
    return card().selections;
}
void vbe_reset_window_selections() {
    card().selections = 0;
}

uint8_t* video_memory() {
    return card().memory.data();
}
bool graphics_mode_active() {
    return card().graphics;
}

void vga_set_dac(uint8_t index, uint8_t r6, uint8_t g6, uint8_t b6) {
    uint8_t* e = card().dac[index];
    // Each component keeps its low six bits, so 70 becomes 6.
    e[0] = r6 & 63;
    e[1] = g6 & 63;
    e[2] = b6 & 63;
}

void vga_get_dac(uint8_t index, uint8_t& r6, uint8_t& g6, uint8_t& b6) {
    const uint8_t* e = card().dac[index];
    r6 = e[0];
    g6 = e[1];
    b6 = e[2];
}

void vga_wait_retrace() {
    host().frame();
}

void bios_set_text_mode() {
    // Video memory is left as it is.
    card().graphics = false;
    host().mode_changed(false);
}

}  // namespace platform
