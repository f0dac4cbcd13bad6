// The pieces of a HALCYON.CFG line: keys, quoted values, numbers and section entries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace config {

// The key stands at the very start of the line; ASCII letters compare without case.
bool starts_with_key(std::string_view line, std::string_view key);

// Text between the line's first double quote and the next; nothing when either is missing.
std::optional<std::string_view> quoted_value(std::string_view line);

// Plain decimal conversion: blanks skipped, optional sign, digits up to the first non-digit,
// 0 without digits; values beyond 32 bits are held at the nearest limit.
int32_t parse_decimal(std::string_view text);

// The value of a numeric line: from after its first '=' up to the next ';' (or the line end).
int32_t numeric_value(std::string_view line);

// Entry lines of every section that the header opens, in file order; a section ends before
// the next line that starts with '#', or at the end of the file.
std::vector<std::string_view> section_lines(const std::vector<std::string>& lines,
                                            std::string_view header);

struct FileTypeLine {
    std::string_view extension;
    std::string_view action;
};

// "EXT=ACTION" or EXT="program with blanks"; nothing for a line that gives no usable pair.
std::optional<FileTypeLine> file_type_line(std::string_view line);

// A SHOW or PLAY entry: one to three characters (trailing blanks ignored); nothing otherwise.
std::optional<std::string_view> extension_line(std::string_view line);

}  // namespace config
