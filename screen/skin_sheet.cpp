/*
 * Reserves the 640x480 skin sheets and fills them from data appended to the executable. Each
 * sheet's encoded image starts a fixed distance before the end of the file, and the last 768 bytes
 * hold the palette as 256 colour triples.
 */
#include "screen/skin_sheet.h"

#include <new>

#include "platform/dos.h"
#include "platform/pcx.h"
#include "platform/vbe.h"
#include "screen/display.h"
#include "skin_layout.h"

namespace screen {

bool allocate_sheet(SkinSheet& sheet) {
    try {
        // assign throws bad_alloc when memory is short, and that becomes false.
        sheet.assign(SCREEN_BYTES, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

int load_sheet(SkinSheet& sheet, std::array<uint8_t, 768>& palette_out, const std::string& exe_path,
               int sheet_number) {
    int handle = platform::dos_open(exe_path.c_str(), platform::OPEN_READ);
    if (handle < 0) return 1;
    long distance = sheet_number == 1 ? skin::SHEET1_DISTANCE : skin::SHEET2_DISTANCE;
    std::vector<uint8_t> data(static_cast<size_t>(distance));
    platform::dos_seek(handle, -distance, platform::SEEK_FROM_END);
    // A negative read count is treated as zero bytes to decode.
    int64_t got = platform::dos_read(handle, data.data(), data.size());
    // A short or damaged file gives a wrong picture, not an error.
    platform::pcx_decode(data.data(), got > 0 ? static_cast<size_t>(got) : 0, sheet.data(),
                         sheet.size());
    platform::bios_set_text_mode();
    platform::dos_seek(handle, -768, platform::SEEK_FROM_END);
    platform::dos_read(handle, palette_out.data(), palette_out.size());
    platform::dos_close(handle);
    return 0;
}

}  // namespace screen
