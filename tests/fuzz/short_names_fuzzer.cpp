// Host names of any bytes (invalid UTF-8, case twins, names that look like aliases): each entry
// gets one 8.3 name of its own, keeps it, and is found again by it and by its host name.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "fuzz/fuzz_kit.h"
#include "platform/dir_cache.h"
#include "platform/dos.h"
#include "platform/dos_names.h"

namespace {

// Names a directory can hold, from the input's pieces; some with a twin in upper case and some
// with the alias another name would get.
std::vector<std::string> host_names(fuzz::Input& input) {
    const uint8_t twins = input.byte();
    std::set<std::string> names;
    int n = 0;
    for (std::string_view piece : fuzz::split(input.rest(), '/')) {
        if (names.size() >= 40) break;
        std::string name(piece.substr(0, 255));
        name.erase(std::remove(name.begin(), name.end(), '\0'), name.end());
        if (name.empty() || name == "." || name == "..") continue;
        names.insert(name);
        if (twins & (1 << (n % 8))) names.insert(platform::ascii_upper(name));
        if (twins & (1 << ((n + 3) % 8)))
            names.insert(platform::alias_with_number(platform::alias_stem(name), 1));
        ++n;
    }
    return {names.begin(), names.end()};  // byte order
}

void check_assignment(const std::vector<std::string>& names,
                      const std::vector<std::string>& shorts) {
    fuzz::check(shorts.size() == names.size(), "one 8.3 name for each host name");
    std::set<std::string> seen;
    for (const std::string& s : shorts) {
        fuzz::check(!s.empty(), "every name of a small directory gets an 8.3 name");
        fuzz::check(platform::is_valid_short_name(s), "8.3 names are valid");
        fuzz::check(s == platform::ascii_upper(s), "8.3 names are upper case");
        fuzz::check(seen.insert(s).second, "no two entries share an 8.3 name");
    }
}

// The names made as files in a fresh directory of drive C:, each holding its own number.
void check_on_drive(const std::vector<std::string>& names) {
    static int round = 0;
    const std::string dir_name = "R" + std::to_string(++round % 100000);
    const std::string host_dir = fuzz::scratch_drive() + "/" + dir_name;
    std::error_code ignored;
    std::filesystem::remove_all(host_dir, ignored);
    std::filesystem::create_directory(host_dir);
    std::vector<std::string> made;
    for (const std::string& name : names) {
        const std::string path = host_dir + "/" + name;
        fuzz::write_host_file(path, std::to_string(made.size()));
        if (std::filesystem::exists(std::filesystem::symlink_status(path, ignored)))
            made.push_back(name);
    }
    const std::string dos_dir = "C:\\" + dir_name;

    // Listed once each, under its host name.
    std::vector<std::string> listed;
    std::set<std::string> listed_short;
    platform::FindData found;
    const std::string pattern = dos_dir + "\\*.*";
    for (int r = platform::dos_find_first(pattern.c_str(),
                                          platform::ATTR_HIDDEN | platform::ATTR_SYSTEM, found);
         r == 0; r = platform::dos_find_next(found)) {
        std::string long_name;
        fuzz::check(platform::dos_find_long_name(found, long_name),
                    "a found entry has a long name");
        listed.push_back(long_name);
        fuzz::check(listed_short.insert(found.name).second, "8.3 names are listed once");
    }
    std::sort(listed.begin(), listed.end());
    fuzz::check(listed == made, "every file is listed once under its host name");

    for (size_t i = 0; i < made.size(); ++i) {
        std::string path;
        fuzz::check(platform::dos_exact_path(dos_dir.c_str(), made[i], path),
                    "each host name has a path");
        const int handle = platform::dos_open(path.c_str(), platform::OPEN_READ);
        fuzz::check(handle >= 0, "the path opens");
        char buffer[16] = {};
        const int64_t got = platform::dos_read(handle, buffer, sizeof buffer);
        platform::dos_close(handle);
        fuzz::check(got > 0 && std::string(buffer, static_cast<size_t>(got)) == std::to_string(i),
                    "the path names that entry and no other");
        std::string host;
        fuzz::check(platform::dos_host_name_in(dos_dir.c_str(), made[i], host) && host == made[i],
                    "an exact host name wins");
    }
    platform::forget_listing(host_dir);
    std::filesystem::remove_all(host_dir, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::scratch_drive();
    fuzz::Input input(data, size);
    const uint8_t keep = input.byte();
    const std::vector<std::string> names = host_names(input);
    const std::vector<std::string> shorts = platform::assign_short_names(names, {});
    check_assignment(names, shorts);

    // Names already given stay when the directory is read again with others gone.
    std::unordered_map<std::string, std::string> previous;
    std::vector<std::string> fewer;
    for (size_t i = 0; i < names.size(); ++i) {
        if ((keep >> (i % 8)) & 1) continue;
        previous.emplace(names[i], shorts[i]);
        fewer.push_back(names[i]);
    }
    const std::vector<std::string> again = platform::assign_short_names(fewer, previous);
    check_assignment(fewer, again);
    for (size_t i = 0; i < fewer.size(); ++i)
        fuzz::check(again[i] == previous[fewer[i]], "an entry keeps its 8.3 name");

    check_on_drive(names);
    return 0;
}
