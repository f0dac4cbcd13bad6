/*
 * Splits stored archive names and link texts on '/' and judges whether they stay inside the
 * target. Entry names may not be absolute or hold "..", while links may climb with leading ".."
 * steps only as far as their own directory is deep.
 */
#include "helpers/archive/entry_names.h"

#include <cstdio>

namespace archive_kit {
namespace {

// Empty and "." components are dropped, so "a//./b/" gives {"a", "b"} and an empty text gives
// none; looping while at <= size still takes a last component with no trailing slash.
std::vector<std::string> split(std::string_view text) {
    std::vector<std::string> parts;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('/', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(at, end - at);
        if (!part.empty() && part != ".") parts.emplace_back(part);
        at = end + 1;
    }
    return parts;
}

}  // namespace

EntryPath check_entry_name(std::string_view stored) {
    EntryPath e;
    if (!stored.empty() && stored[0] == '/') {
        e.refused = "absolute path";
        return e;
    }
    e.parts = split(stored);
    for (const std::string& p : e.parts)
        if (p == "..") e.refused = "leaves the target directory";
    if (e.refused.empty() && e.parts.empty()) e.refused = "no name";
    return e;
}

int link_ascent(std::string_view link) {
    int ups = 0;
    for (const std::string& p : split(link)) {
        if (p != "..") break;
        ++ups;
    }
    return ups;
}

std::vector<std::string> link_descent(std::string_view link) {
    std::vector<std::string> parts = split(link);
    size_t ups = static_cast<size_t>(link_ascent(link));
    return {parts.begin() + static_cast<long>(ups), parts.end()};
}

bool link_stays_inside(const std::vector<std::string>& parts, std::string_view link) {
    if (link.empty() || link[0] == '/' || parts.empty()) return false;
    for (const std::string& p : link_descent(link))
        if (p == "..") return false;
    // A link at {"a", "b", "l"} lives in a/b, so "../../x" (two steps) stays inside while
    // "../../../x" (three) is refused.
    return link_ascent(link) <= static_cast<int>(parts.size()) - 1;
}

std::string printable(std::string_view name) {
    std::string out;
    for (unsigned char c : name) {
        // Bytes from 0x80 up pass unchanged, so UTF-8 names stay readable; a tab becomes \x09.
        if (c < 0x20 || c == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", c);
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace archive_kit
