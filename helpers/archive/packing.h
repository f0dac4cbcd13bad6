// Making and extending zip archives with libarchive, and gathering what a packer is given.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace archive_kit {

struct PackItem {
    std::string host;    // the file, directory or link to pack
    std::string stored;  // its name in the archive, '/' between host names
};

// The item and, when `recurse` and it is a directory, everything below it (links are packed
// as links, never followed).
void gather(const PackItem& item, bool recurse, std::vector<PackItem>& out);

// Writes the zip at `host_archive`: the entries it held that no item replaces, then the items.
// The new archive is written under a free scratch name beside it and then takes its place,
// so a failure leaves the old archive as it was. Returns the helper's exit status.
int make_zip(const std::string& host_archive, const std::vector<PackItem>& items, FILE* report);

}  // namespace archive_kit
