/*
 * Splits single HALCYON.CFG lines into their parts with string_view scans, so every result points
 * into the caller's line and lives only as long as that line does. starts_with_key tests a prefix,
 * the value readers take what follows it, and section_lines gathers the lines under a header.
 */
#include "config/configuration_grammar.h"

#include <algorithm>
#include <limits>

namespace config {

namespace {

// Folds only ASCII a to z; every other byte compares as it is.
char fold(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}
bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

bool starts_with_key(std::string_view line, std::string_view key) {
    // Only the key's length is compared, so "quick=" also matches "QUICK=2;x"; a line shorter than
    // the key never matches.
    return line.size() >= key.size() &&
           std::equal(key.begin(), key.end(), line.begin(),
                      [](char a, char b) { return fold(a) == fold(b); });
}

std::optional<std::string_view> quoted_value(std::string_view line) {
    const size_t open = line.find('"');
    if (open == line.npos) return std::nullopt;
    const size_t close = line.find('"', open + 1);
    if (close == line.npos) return std::nullopt;
    return line.substr(open + 1, close - open - 1);
}

int32_t parse_decimal(std::string_view text) {
    // at becomes text.size() when the text is all blanks, so the loop finds no digits and the
    // result is 0.
    size_t at = std::min(text.find_first_not_of(" \t\r\n\v\f"), text.size());
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    int64_t value = 0;
    // The running value stops at 2^31, one past INT32_MAX: negated it is exactly INT32_MIN, and
    // for a positive result it is brought down to INT32_MAX; "-99999999999" gives -2147483648.
    constexpr int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = std::min(value * 10 + (text[at] - '0'), limit);
    }
    if (negative) return int32_t(-value);
    return int32_t(std::min<int64_t>(value, limit - 1));
}

int32_t numeric_value(std::string_view line) {
    const size_t equals = line.find('=');
    if (equals == line.npos) return 0;
    std::string_view value = line.substr(equals + 1);
    // Cutting at ';' keeps a trailing comment out of the number: "quick=1 ;fast" passes "1 " and
    // gives 1.
    return parse_decimal(value.substr(0, value.find(';')));
}

std::vector<std::string_view> section_lines(const std::vector<std::string>& lines,
                                            std::string_view header) {
    std::vector<std::string_view> entries;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!starts_with_key(lines[i], header)) continue;
        // Resume after the closing '#' line, which can never be a header itself.
        for (++i; i < lines.size() && !lines[i].starts_with('#'); ++i) {
            entries.push_back(lines[i]);
        }
    }
    return entries;
}

std::optional<FileTypeLine> file_type_line(std::string_view line) {
    const size_t equals = line.find('=');
    // An '=' in the first column would leave no extension.
    if (equals == 0 || equals == line.npos) return std::nullopt;
    std::string_view rest = line.substr(equals + 1);
    while (!rest.empty() && is_blank(rest.front())) rest.remove_prefix(1);
    std::string_view action;
    if (rest.starts_with('"')) {
        const size_t close = rest.find('"', 1);
        if (close == rest.npos) return std::nullopt;
        action = rest.substr(1, close - 1);
    } else {
        // An unquoted action runs only to the first blank, so "TXT=edit /r" gives just "edit".
        action = rest.substr(0, std::find_if(rest.begin(), rest.end(), is_blank) - rest.begin());
    }
    if (action.empty()) return std::nullopt;
    return FileTypeLine{line.substr(0, equals), action};
}

std::optional<std::string_view> extension_line(std::string_view line) {
    while (!line.empty() && is_blank(line.back())) line.remove_suffix(1);
    if (line.empty() || line.size() > 3) return std::nullopt;
    return line;
}

}  // namespace config
