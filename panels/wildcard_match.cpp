// The 8.3 wildcard test. Its rules are deliberately narrow: only '*' is special, each star rule
// looks at one position of the text, and nothing after a star's tested stretch is checked.
#include <algorithm>

#include "panels/selection_commands.h"

namespace panels {
namespace {

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool same_letter(char a, char b) {
    return upper(a) == upper(b);
}

// The first position of c in the text, ignoring case; npos when there is none.
size_t find_letter(const std::string& text, char c) {
    for (size_t i = 0; i < text.size(); ++i)
        if (same_letter(text[i], c)) return i;
    return std::string::npos;
}

// Compares text from `start` with q while the text lasts and they agree; true when the
// comparison stops at a star of q.
bool stops_at_star(const std::string& text, size_t start, const std::string& q) {
    size_t i = 0;
    while (start + i < text.size() && i < q.size() && same_letter(text[start + i], q[i])) ++i;
    return i < q.size() && q[i] == '*';
}

struct Split {
    std::string base, extension;
    bool has_dot = false;
};

Split split_pattern(const std::string& pattern) {
    Split s;
    size_t dot = pattern.find('.');
    s.has_dot = dot != std::string::npos;
    s.base = pattern.substr(0, dot);
    if (s.has_dot) s.extension = pattern.substr(dot + 1, 3);
    std::transform(s.base.begin(), s.base.end(), s.base.begin(), lower);
    std::transform(s.extension.begin(), s.extension.end(), s.extension.begin(), lower);
    return s;
}

// The name may come padded with blanks, as it is held in an entry.
Split split_name(const std::string& name) {
    Split s;
    size_t dot = name.find('.');
    s.has_dot = dot != std::string::npos;
    if (s.has_dot) {
        s.base = name.substr(0, dot);
        s.extension = name.substr(dot + 1, 3);
        s.extension.erase(s.extension.find_last_not_of(' ') + 1);
    } else {
        s.base = name.substr(0, name.find(' '));
    }
    return s;
}

}  // namespace

bool match_after_star(const std::string& text, const std::string& part) {
    std::string q = part.substr(1);
    if (q.empty()) return true;
    size_t at = find_letter(text, q[0]);
    if (at == std::string::npos || text.size() - at != q.size()) return false;
    return std::equal(q.begin(), q.end(), text.begin() + static_cast<long>(at), same_letter);
}

bool match_before_star(const std::string& text, const std::string& part) {
    return stops_at_star(text, 0, part);
}

bool match_between_stars(const std::string& text, const std::string& part) {
    std::string q = part.substr(1);
    if (q.empty()) return false;
    size_t at = find_letter(text, q[0]);
    return at != std::string::npos && stops_at_star(text, at, q);
}

bool match_part(const std::string& text, const std::string& part) {
    long stars = std::count(part.begin(), part.end(), '*');
    if ((stars == 1 && part.size() == 1) || (stars == 2 && part.size() == 2)) return true;
    if (stars == 0) return text == part;
    if (stars == 1)
        return part[0] == '*' ? match_after_star(text, part) : match_before_star(text, part);
    return match_between_stars(text, part);
}

bool match_name(const std::string& name, const std::string& pattern) {
    Split p = split_pattern(pattern);
    Split n = split_name(name);
    if (!match_part(n.base, p.base)) return false;
    if (!p.has_dot) return true;
    return n.has_dot && match_part(n.extension, p.extension);
}

}  // namespace panels
