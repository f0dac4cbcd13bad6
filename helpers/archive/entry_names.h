// What an archive may ask of the place it is unpacked into: names and link texts that stay
// inside the target directory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace archive_kit {

struct EntryPath {
    std::vector<std::string> parts;  // the components below the target, "." and empty ones gone
    std::string refused;             // why the entry may not be unpacked; empty when it may
};

// A stored name split into its components. Absolute names and ".." components are refused;
// a backslash is a character of the name, as the host sees it.
EntryPath check_entry_name(std::string_view stored);

// Whether a symbolic link at `parts` (its own path below the target) with the text `link`
// points inside the target: relative, its ".." components only at the front and no more of
// them than the link's directory is deep.
bool link_stays_inside(const std::vector<std::string>& parts, std::string_view link);

// The components of a link text after its leading ".." steps (the names it descends through).
std::vector<std::string> link_descent(std::string_view link);
// How many ".." steps a link text begins with.
int link_ascent(std::string_view link);

// Control characters shown as \xNN, so that a hostile name cannot steer the terminal.
std::string printable(std::string_view name);

}  // namespace archive_kit
