// The 8.3 names of host entries: validity, generated aliases, assignment and DOS wildcards.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// Upper case of ASCII letters only; other bytes unchanged.
std::string ascii_upper(std::string_view text);
bool ascii_equal_ignoring_case(std::string_view a, std::string_view b);

// Base 1-8 characters, optionally a dot and an extension of 1-3, letters, digits and
// ! # $ % & ' ( ) - @ ^ _ ` { } ~ only.
bool is_valid_short_name(std::string_view name);

// The alias stem of a long name: upper case, blanks and extra dots dropped, other invalid
// characters as '_'. `base` is the whole cleaned base, `extension` at most three characters.
struct AliasStem {
    std::string base;
    std::string extension;
};
AliasStem alias_stem(std::string_view long_name);
// BASE~N.EXT with the base cut so that the name part stays within eight characters.
std::string alias_with_number(const AliasStem& stem, int number);

// Gives each host name (sorted in byte order) its 8.3 name. Names already in `previous`
// keep theirs; the rest take their upper case when valid and free, else the lowest free
// ~N alias. An entry left with an empty name could not be given one.
std::vector<std::string> assign_short_names(
    const std::vector<std::string>& host_names,
    const std::unordered_map<std::string, std::string>& previous);

// DOS wildcard match of an 8.3 name (or "." / "..") against a pattern with * and ?,
// the way the 11-character directory form compares.
bool match_short_pattern(std::string_view pattern, std::string_view short_name);
// The same with the pattern prepared once, for searches that test many names.
struct ShortPattern {
    char form[11];
    bool matches_all = false;
};
ShortPattern prepare_short_pattern(std::string_view pattern);
bool match_short_pattern(const ShortPattern& pattern, std::string_view short_name);
bool has_wildcards(std::string_view text);
// Wildcard match of a whole long name, ignoring ASCII case (* any run, ? one byte).
bool match_long_pattern(std::string_view pattern, std::string_view name);

}  // namespace platform
