/*
 * Works out 8.3 names for host entries and matches DOS wildcards against them. Comparison uses the
 * fixed 11-byte directory form, base padded to 8 and extension to 3. A pattern is turned into that
 * form once, with each '*' spread into '?', and every name is laid out the same way.
 * assign_short_names takes saved names first, then valid names in upper case, then BASE~N aliases
 * built by alias_stem and alias_with_number, with one set of taken names shared by all three
 * passes.
 */
#include "platform/dos_names.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace platform {

namespace {

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

bool is_short_name_char(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return c != 0 && std::strchr("!#$%&'()-@^_`{}~", c) != nullptr;
}

// Cleans one part of a long name for an alias: blanks and dots dropped, invalid characters
// as '_' (one per UTF-8 character; continuation bytes add nothing).
std::string clean_alias_part(std::string_view part) {
    std::string out;
    for (unsigned char c : part) {
        if (c == ' ' || c == '.') continue;
        // So a two-byte "é" gives a single '_': its lead byte is not a short-name character and
        // its continuation byte is skipped.
        if (c >= 0x80 && c < 0xC0) continue;
        out += is_short_name_char(c) ? upper(char(c)) : '_';
    }
    return out;
}

// The 11-character directory form: name padded to 8, extension to 3.
void eleven_from_name(std::string_view name, char out[11]) {
    std::memset(out, ' ', 11);
    if (name == "." || name == "..") {
        std::memcpy(out, name.data(), name.size());
        return;
    }
    size_t dot = name.find('.');
    std::string_view base = name.substr(0, dot);
    std::string_view ext =
        dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    for (size_t i = 0; i < base.size() && i < 8; ++i) out[i] = upper(base[i]);
    for (size_t i = 0; i < ext.size() && i < 3; ++i) out[8 + i] = upper(ext[i]);
}

void eleven_from_pattern(std::string_view pattern, char out[11]) {
    std::memset(out, ' ', 11);
    if (pattern == "." || pattern == "..") {
        std::memcpy(out, pattern.data(), pattern.size());
        return;
    }
    size_t dot = pattern.find('.');
    std::string_view base = pattern.substr(0, dot);
    std::string_view ext =
        dot == std::string_view::npos ? std::string_view() : pattern.substr(dot + 1);
    auto fill = [](std::string_view part, char* field, size_t width) {
        for (size_t i = 0; i < part.size() && i < width; ++i) {
            if (part[i] == '*') {
                // '*' fills the rest of its field with '?': "*.TXT" becomes eight '?' then "TXT",
                // and "AB*" becomes "AB" and six '?'.
                std::memset(field + i, '?', width - i);
                return;
            }
            field[i] = upper(part[i]);
        }
    };
    fill(base, out, 8);
    fill(ext, out + 8, 3);
    // "NAME*" without a dot takes any extension, as the Windows 95 DOS box does.
    if (dot == std::string_view::npos && !pattern.empty() && pattern.back() == '*')
        std::memset(out + 8, '?', 3);
}

}  // namespace

std::string ascii_upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = upper(c);
    return out;
}

bool ascii_equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

bool is_valid_short_name(std::string_view name) {
    size_t dot = name.find('.');
    std::string_view base = name.substr(0, dot);
    if (base.empty() || base.size() > 8) return false;
    // Only the first dot splits, so "A.B.C" fails because its extension "B.C" holds a dot; lower
    // case passes, and assign_short_names upper-cases it.
    if (dot != std::string_view::npos) {
        std::string_view ext = name.substr(dot + 1);
        if (ext.empty() || ext.size() > 3) return false;
        for (unsigned char c : ext)
            if (!is_short_name_char(c)) return false;
    }
    for (unsigned char c : base)
        if (!is_short_name_char(c)) return false;
    return true;
}

AliasStem alias_stem(std::string_view long_name) {
    // Leading dots are skipped and the last dot splits: ".profile" gives base "PROFILE", and
    // "my.file.tar.gz" gives "MYFILETAR" and "GZ".
    size_t first = long_name.find_first_not_of('.');
    std::string_view rest =
        first == std::string_view::npos ? std::string_view() : long_name.substr(first);
    size_t dot = rest.rfind('.');
    AliasStem stem;
    stem.base = clean_alias_part(rest.substr(0, dot));
    if (dot != std::string_view::npos) stem.extension = clean_alias_part(rest.substr(dot + 1));
    if (stem.extension.size() > 3) stem.extension.resize(3);
    if (stem.base.empty()) stem.base = "_";
    return stem;
}

std::string alias_with_number(const AliasStem& stem, int number) {
    std::string tail = "~" + std::to_string(number);
    // Example: "~1" leaves room for six base characters, so "PROGRAMFILES" becomes "PROGRA~1";
    // "~123456" leaves room for one.
    size_t keep = tail.size() < 8 ? 8 - tail.size() : 0;
    std::string out = stem.base.substr(0, std::min(keep, stem.base.size())) + tail;
    if (!stem.extension.empty()) out += "." + stem.extension;
    return out;
}

std::vector<std::string> assign_short_names(
    const std::vector<std::string>& host_names,
    const std::unordered_map<std::string, std::string>& previous) {
    std::vector<std::string> out(host_names.size());
    std::unordered_set<std::string> taken;
    taken.reserve(host_names.size() * 2);
    // Saved names come first so an entry keeps its 8.3 name across rereads; a saved name held by
    // two host names goes to the first, and the other falls through to the later passes.
    if (!previous.empty()) {
        for (size_t i = 0; i < host_names.size(); ++i) {
            auto it = previous.find(host_names[i]);
            if (it != previous.end() && taken.insert(it->second).second) out[i] = it->second;
        }
    }
    for (size_t i = 0; i < host_names.size(); ++i) {
        // Example: "readme.txt" takes "README.TXT" unless an earlier entry already holds it.
        if (!out[i].empty() || !is_valid_short_name(host_names[i])) continue;
        std::string name = ascii_upper(host_names[i]);
        if (taken.insert(name).second) out[i] = std::move(name);
    }
    // The lowest free number only grows during one pass, so each stem keeps a cursor.
    std::unordered_map<std::string, int> cursor;
    for (size_t i = 0; i < host_names.size(); ++i) {
        if (!out[i].empty()) continue;
        AliasStem stem = alias_stem(host_names[i]);
        // Only the first six characters of the base reach an alias.
        int& n = cursor[stem.base.substr(0, 6) + "." + stem.extension];
        // Numbers run from 1 to 999999; if every one is taken, the entry keeps an empty name.
        if (n == 0) n = 1;
        for (; n <= 999999; ++n) {
            std::string alias = alias_with_number(stem, n);
            if (taken.insert(alias).second) {
                out[i] = std::move(alias);
                break;
            }
        }
    }
    return out;
}

bool has_wildcards(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

ShortPattern prepare_short_pattern(std::string_view pattern) {
    ShortPattern p;
    eleven_from_pattern(pattern, p.form);
    // All wildcards, such as "*.*" or "*", matches every name without building the name's form.
    p.matches_all = std::string_view(p.form, 11) == "???????????";
    return p;
}

bool match_short_pattern(const ShortPattern& pattern, std::string_view short_name) {
    if (pattern.matches_all) return true;
    char n[11];
    eleven_from_name(short_name, n);
    for (int i = 0; i < 11; ++i)
        if (pattern.form[i] != '?' && pattern.form[i] != n[i]) return false;
    return true;
}

bool match_short_pattern(std::string_view pattern, std::string_view short_name) {
    return match_short_pattern(prepare_short_pattern(pattern), short_name);
}

bool match_long_pattern(std::string_view pattern, std::string_view name) {
    // "*.*" matches even names without a dot, which the loop below would reject.
    if (pattern == "*.*") return true;
    size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            // On a mismatch, the last '*' swallows one more byte and matching restarts. With "a*c"
            // against "abcc", the first 'c' matches, is undone when name bytes remain, and the
            // star then takes "bc".
            star = p++;
            resume = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || upper(pattern[p]) == upper(name[n]))) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace platform
