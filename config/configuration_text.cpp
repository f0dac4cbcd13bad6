/*
 * Reads the configuration file whole through the DOS handle calls and cuts its text into lines for
 * the readers.
 */
#include "config/configuration_text.h"

#include <new>

#include "platform/dos.h"

namespace config {

std::vector<std::string> split_lines(std::string_view text) {
    text = text.substr(0, text.find('\x1A'));
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A text ending in "\n" gives no empty last line: "A\r\nB\n" yields {"A", "B"}.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line.substr(0, line.find('\0')));
    }
    return lines;
}

ReadResult load_text(const std::string& path, std::string& text) {
    const int handle = platform::dos_open(path.c_str(), platform::OPEN_READ);
    if (handle < 0) return READ_CANNOT_OPEN;
    ReadResult result = READ_DONE;
    try {
        std::string loaded;
        char chunk[4096];
        int64_t got;
        while ((got = platform::dos_read(handle, chunk, sizeof chunk)) > 0) {
            loaded.append(chunk, size_t(got));
        }
        // On a read error the partial text is dropped and the caller's text keeps its old value.
        if (got < 0)
            result = READ_CANNOT_OPEN;
        else
            text = std::move(loaded);
    } catch (const std::bad_alloc&) {
        result = READ_NO_MEMORY;
    }
    // Closed after the try, so the handle is released on success, on a read error and on a memory
    // failure alike.
    platform::dos_close(handle);
    return result;
}

}  // namespace config
