// A viewed file of any bytes: the line counting agrees with reading the file line by line in
// text mode, whatever the buffer, and each indexed line reads back as the viewer shows it.
#include <string>
#include <vector>

#include "fuzz/fuzz_kit.h"
#include "platform/dos.h"
#include "viewer/file_text.h"
#include "viewer/line_counting.h"
#include "viewer/line_index.h"

namespace {

using viewer::LINE_READ_CHARS;

// Line ends as a text-mode read of at most LINE_READ_CHARS characters finds them, one
// character at a time.
std::vector<uint64_t> read_line_by_line(std::string_view text) {
    std::vector<uint64_t> ends;
    size_t at = 0;
    while (at < text.size()) {
        size_t chars = 0;
        while (at < text.size() && chars < LINE_READ_CHARS) {
            const bool pair = text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
            at += pair ? 2 : 1;
            ++chars;
            if (pair || text[at - 1] == '\n') break;
        }
        ends.push_back(at);
    }
    return ends;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& dir = fuzz::scratch_drive();
    fuzz::Input input(data, size);
    // Buffers from one read's worth up, so that lines are split at every place.
    const size_t buffer_size =
        LINE_READ_CHARS + 1 + (size_t{input.byte()} << 4 | input.byte() % 16);
    const uint8_t repeat = input.byte() % 8;
    std::string text(input.rest());
    // Short inputs grow into lines longer than one read.
    for (int i = 0; i < repeat; ++i) text += text;
    fuzz::write_host_file(dir + "/VIEWED.TXT", text);

    const int handle = platform::dos_open("C:\\VIEWED.TXT", platform::OPEN_READ);
    fuzz::check(handle >= 0, "the file opens");
    viewer::LineIndex index;
    std::vector<uint8_t> buffer(buffer_size);
    const viewer::CountEnd end =
        viewer::count_lines(handle, index, buffer.data(), buffer.size(), {});
    fuzz::check(end == viewer::CountEnd::end_of_file, "the counting reaches the end");

    const std::vector<uint64_t> expected = read_line_by_line(text);
    fuzz::check(index.lines() == static_cast<int64_t>(expected.size()), "as many lines");
    fuzz::check(index.start(0) == 0, "the first line starts the file");
    for (size_t i = 0; i < expected.size(); ++i)
        fuzz::check(index.start(static_cast<int64_t>(i) + 1) == expected[i], "the same line ends");

    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    for (int64_t i = 0; i < index.lines(); ++i) {
        const uint64_t start = index.start(i);
        fuzz::check(
            viewer::next_line_bytes(bytes + start, text.size() - start) == index.end(i) - start,
            "one line's read agrees with the index");
        if (i < 4 || i >= index.lines() - 4) {
            const std::string shown = viewer::read_shown_line(handle, index, i);
            fuzz::check(shown.size() <= static_cast<size_t>(viewer::SHOWN_CHARS),
                        "a shown line fits the page");
        }
    }
    fuzz::check(viewer::read_shown_line(handle, index, index.lines()).empty(),
                "nothing past the end");
    platform::dos_close(handle);
    return 0;
}
