// What the viewer reads from a file: the text test and one line as it is shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "viewer/line_index.h"

namespace viewer {

// Whether the path names a swap file in the root of a drive ("c:\fswap.tmp", or one of the free
// names it takes, "c:\fswap1.tmp" ..): the system's own listings, shown without the text test and
// without status-line texts. A file of the user's whose name merely ends so is not taken for it.
bool is_swap_file_path(const std::string& path);

// Characters the text test reads from the start of a file.
constexpr size_t TEXT_TEST_CHARS = 999;
// Raw bytes that always hold TEXT_TEST_CHARS characters read in text mode.
constexpr size_t TEXT_TEST_BYTES = 2 * TEXT_TEST_CHARS;

// False when one of the first TEXT_TEST_CHARS characters (a carriage return and line feed pair
// being one) is a byte 0 to 8.
bool looks_like_text(std::string_view start);

// Characters of a line that are shown.
constexpr int SHOWN_CHARS = 79;

// The font codes of a line's bytes as shown: its line break cut, at most SHOWN_CHARS
// characters. UTF-8 sequences are one character each (the code-page-437 code, or the
// substitute); any other byte is the code-page-437 character of that byte.
std::string shown_line(std::string_view bytes);

// Reads line i of the file (empty past its end) and returns it as shown.
std::string read_shown_line(int handle, const LineIndex& index, int64_t i);

}  // namespace viewer
