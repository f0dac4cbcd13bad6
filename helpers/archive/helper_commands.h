// The work behind the packer helpers' command words, shared by the helpers of each format.
#pragma once

#include <string>
#include <vector>

#include "helpers/archive/helper_args.h"

namespace archive_kit {

// The listing of the archive (a DOS name) on standard output. Returns the exit status.
int list_command(const std::string& dos_archive);
// Unpacks the archive into the target directory (DOS path) through libarchive.
int unpack_command(const std::string& dos_archive, const std::string& dos_target, bool replace);
// Runs `tool` to unpack into a fresh directory inside the target, then moves what it made into
// the target with the same rules as unpack_command. `tool_args` end with the staging directory.
int unpack_with_tool(const std::string& dos_target, bool replace, const std::string& tool,
                     std::vector<std::string> tool_args);
// Packs the names (DOS names, * and ? allowed in the last component) into a zip archive.
int zip_command(const std::string& dos_archive, const std::vector<std::string>& names,
                bool with_paths, bool recurse);
// What a helper says when asked for something its format cannot do; nothing is changed.
int not_offered(const char* helper, const char* what);
// The helper's usage line, exit status 2.
int usage(const char* text);
// The whole of a helper for a format libarchive reads but the helper does not make: "l NAME"
// lists, "x [-y] NAME [TARGET]" unpacks, "a" says `no_making`.
int read_only_format_main(int argc, char** argv, const char* helper, const char* no_making,
                          const char* usage_text);

}  // namespace archive_kit
