/*
 * Decides how the viewer treats a file and turns one indexed line into the font codes it shows.
 * is_swap_file_path checks a path and looks_like_text checks the file's first bytes.
 * read_shown_line finds a line's start through the LineIndex, reads at most SHOWN_BYTES of it and
 * passes them to shown_line, which cuts the line break and maps UTF-8 characters to code page 437.
 */
#include "viewer/file_text.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/cp437.h"
#include "platform/dos.h"
#include "platform/utf8.h"
#include "screen/text.h"
#include "viewer/swap_file.h"

namespace viewer {
namespace {

// Enough bytes for SHOWN_CHARS characters of four bytes each.
constexpr size_t SHOWN_BYTES = 4 * SHOWN_CHARS + 4;

}  // namespace

bool is_swap_file_path(const std::string& path) {
    // A path must start with a drive letter, a colon and a slash, so only names in a drive's root
    // can match.
    if (path.size() < 3 || path[1] != ':' || (path[2] != '\\' && path[2] != '/')) return false;
    std::string name;
    for (size_t i = 3; i < path.size(); ++i)
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(path[i])));
    const std::string stem = SWAP_STEM, extension = SWAP_EXTENSION;
    if (name.size() < stem.size() + extension.size() || name.compare(0, stem.size(), stem) != 0 ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
        return false;
    // The numbers of the free names the swap file takes beside a file of the user's: 1..999.
    std::string number = name.substr(stem.size(), name.size() - stem.size() - extension.size());
    // The number is either empty (the plain name) or one to three digits without a leading zero:
    // "7" and "999" pass, "07" and "1000" do not.
    if (number.size() > 3 || (!number.empty() && number[0] == '0')) return false;
    for (char c : number)
        if (c < '0' || c > '9') return false;
    return true;
}

bool looks_like_text(std::string_view start) {
    size_t chars = 0;
    for (size_t i = 0; i < start.size() && chars < TEXT_TEST_CHARS; ++i) {
        uint8_t c = static_cast<uint8_t>(start[i]);
        if (c == '\r' && i + 1 < start.size() && start[i + 1] == '\n') continue;
        // Tab, line feed and every other code from 9 up pass; "a\0b" fails at its byte 0.
        if (c < 9) return false;
        ++chars;
    }
    return true;
}

std::string shown_line(std::string_view bytes) {
    if (!bytes.empty() && bytes.back() == '\n') {
        bytes.remove_suffix(1);
        if (!bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
    }
    std::string codes;
    for (size_t at = 0; at < bytes.size() && codes.size() < SHOWN_CHARS;) {
        platform::Utf8Char c = platform::utf8_char_at(bytes, at);
        // Invalid UTF-8 and plain ASCII keep the raw byte as their code, and the step moves on by
        // one byte.
        int code = static_cast<uint8_t>(bytes[at]);
        if (c.valid && c.code >= 0x80) {
            code = platform::unicode_to_cp437(c.code);
            // A character with no code-page-437 code, or one that maps onto the caret code, shows
            // as the substitute.
            if (code < 0 || code == screen::CARET_CODE) code = screen::SUBSTITUTE_CODE;
        }
        // A byte 0 would end the text early; it shows as a blank, as every control code does.
        if (code == 0) code = ' ';
        codes += static_cast<char>(code);
        at += c.valid ? c.length : 1;
    }
    return codes;
}

std::string read_shown_line(int handle, const LineIndex& index, int64_t i) {
    if (i >= index.lines()) return {};
    uint64_t start = index.start(i);
    size_t want = static_cast<size_t>(std::min<uint64_t>(index.end(i) - start, SHOWN_BYTES));
    std::array<char, SHOWN_BYTES> bytes;
    if (platform::dos_seek(handle, static_cast<int64_t>(start), platform::SEEK_FROM_START) < 0)
        return {};
    int64_t got = platform::dos_read(handle, bytes.data(), want);
    // A failed seek or read, or a read that returns nothing, shows as an empty line.
    if (got <= 0) return {};
    return shown_line(std::string_view(bytes.data(), static_cast<size_t>(got)));
}

}  // namespace viewer
