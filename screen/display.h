// The 640x480 256-colour mode, the banked memory window and the DAC.
#pragma once

#include <cstdint>

namespace screen {

constexpr int SCREEN_W = 640, SCREEN_H = 480;
constexpr int SCREEN_BYTES = SCREEN_W * SCREEN_H;

struct DisplayDescription {
    int mode_supported = 0;
    int winA_attributes[3] = {0, 0, 0};  // relocatable, readable, writable
    int winB_attributes[3] = {0, 0, 0};
    int win_granularity = 65536;
    int win_size = 65536;
    int winA_segment = 0xA000, winB_segment = 0;
};

inline DisplayDescription display;
// The window position last programmed into the card; -1 until the first selection.
inline int cached_window_position = -1;

int query_display();  // video memory in KB, 0 without the display extension
int query_mode();     // 0 when 640x480x256 is supported, -1 otherwise
void set_display_mode();
void select_window(int position);
void show_full_sheet(const uint8_t* image);
void upload_palette(const uint8_t* palette);
void set_dac_entry(int index, uint8_t r, uint8_t g, uint8_t b);

// Whether screen reads go through window B.
bool reads_through_window_b();

// Moves one rectangle between the screen and a buffer through the window, splitting the row that
// crosses a window boundary. `pitch` is the buffer's row distance.
enum class Transfer { Write, WriteKeyed, Read, Fill };
void transfer_rect(int x, int y, int w, int h, Transfer how, uint8_t* buffer, int pitch,
                   uint8_t colour);

}  // namespace screen
