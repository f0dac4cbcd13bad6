/*
 * Carries out the helpers' command words. Each command resolves its DOS names to host paths,
 * reports a name that leads nowhere with exit status 1, and otherwise hands the work to the
 * listing, unpacking or zip code, whose result becomes the exit status. read_only_format_main
 * dispatches the first word for formats that can be read but not made.
 */
#include "helpers/archive/helper_commands.h"

#include <sys/stat.h>

#include <cstdio>
#include <set>

#include "helpers/archive/entry_names.h"
#include "helpers/archive/packing.h"
#include "helpers/archive/unpacking.h"
#include "platform/program_start.h"

namespace archive_kit {

int list_command(const std::string& dos_archive) {
    std::string host = host_path(dos_archive);
    if (host.empty()) {
        std::printf("Cannot find %s\n", printable(dos_archive).c_str());
        return 1;
    }
    // The listing is given only the archive's last component as its name.
    return list_archive(host, stored_name(host, false), stdout) ? 0 : 1;
}

int unpack_command(const std::string& dos_archive, const std::string& dos_target, bool replace) {
    std::string archive = host_path(dos_archive), target = host_directory(dos_target);
    if (archive.empty() || target.empty()) {
        // The report names whichever DOS name failed, the archive first.
        std::printf("Cannot find %s\n",
                    printable(archive.empty() ? dos_archive : dos_target).c_str());
        return 1;
    }
    std::printf("Unpacking %s into %s\n", printable(dos_archive).c_str(),
                printable(dos_target).c_str());
    return report_counts(unpack_archive(archive, target, replace, stdout), stdout);
}

int unpack_with_tool(const std::string& dos_target, bool replace, const std::string& tool,
                     std::vector<std::string> tool_args) {
    std::string target = host_directory(dos_target);
    // The tool writes into this fresh directory, never into the target; an unresolvable target
    // gives no staging and status 1.
    std::string staging = target.empty() ? "" : make_staging_dir(target);
    if (staging.empty()) {
        std::printf("Cannot unpack into %s\n", printable(dos_target).c_str());
        return 1;
    }
    tool_args.push_back(staging + "/");
    // Buffered output is written out before the tool runs, so the report keeps its order.
    std::fflush(stdout);
    if (platform::run_program(tool.c_str(), tool_args, -1, -1) == -1)
        std::printf("Cannot start %s\n", tool.c_str());
    // The move runs even when the tool could not start, over whatever the staging directory holds.
    return report_counts(move_unpacked_tree(staging, target, replace, stdout), stdout);
}

int zip_command(const std::string& dos_archive, const std::vector<std::string>& names,
                bool with_paths, bool recurse) {
    std::string archive = host_path(dos_archive);
    if (archive.empty()) {
        std::printf("Cannot make %s\n", printable(dos_archive).c_str());
        return 1;
    }
    struct stat self;
    bool archive_exists = stat(archive.c_str(), &self) == 0;
    std::vector<PackItem> items;
    std::set<std::string> seen;
    for (const std::string& name : names) {
        std::vector<std::string> hosts = expand_name(name);
        if (hosts.empty()) std::printf("Cannot find %s\n", printable(name).c_str());
        std::vector<PackItem> found;
        for (const std::string& h : hosts) gather({h, stored_name(h, with_paths)}, recurse, found);
        for (const PackItem& i : found) {
            // Device and inode catch the archive under any name, such as through a wildcard or
            // another path to it.
            struct stat st;
            // The archive does not go into itself.
            if (archive_exists && stat(i.host.c_str(), &st) == 0 && st.st_dev == self.st_dev &&
                st.st_ino == self.st_ino)
                continue;
            // Items are kept by stored name, the first one winning, so two names that gather the
            // same entry pack it once.
            if (seen.insert(i.stored).second) items.push_back(i);
        }
    }
    return make_zip(archive, items, stdout);
}

int not_offered(const char* helper, const char* what) {
    std::printf("%s: %s\nNothing was changed.\n", helper, what);
    return 1;
}

int usage(const char* text) {
    std::fprintf(stderr, "usage: %s\n", text);
    return 2;
}

int read_only_format_main(int argc, char** argv, const char* helper, const char* no_making,
                          const char* usage_text) {
    use_utf8();
    Arguments a = parse_arguments(argc, argv, 2);
    const std::string command = a.words.empty() ? "" : a.words[0];
    // "a" is answered before the word count is checked, so a bare "a" still gets the helper's
    // refusal rather than usage.
    if (command == "a" || command == "A") return not_offered(helper, no_making);
    if (a.words.size() < 2) return usage(usage_text);
    if (command == "l" || command == "L") return list_command(a.words[1]);
    if (command == "x" || command == "X")
        return unpack_command(a.words[1], a.words.size() > 2 ? a.words[2] : ".", a.has('y'));
    return usage(usage_text);
}

}  // namespace archive_kit
