// Archive kinds by extension and their listings in the swap file, shared by the archive
// commands and opening a file by its type.
#pragma once

#include <string>

#include "config/settings.h"

namespace tools {

enum class ArchiveKind { none, zip, arj, rar, lha };

// By a file's extension, compared exactly in lower case (zip, arj, rar, lha, lzh).
ArchiveKind archive_kind(const std::string& extension);
// The program that lists and unpacks the kind: PKUNZIP, P_ARJ, P_RAR or P_LHA.
const config::Helper& unpacker_of(ArchiveKind kind);

// Lists the archive `name` (a name in the current directory) with the kind's program into the
// swap file `swap`, which then holds that listing alone. The screen stays as it is.
void list_into_swap_file(ArchiveKind kind, const std::string& name, const std::string& swap);

}  // namespace tools
