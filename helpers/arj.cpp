// arj (P_ARJ), through Debian's arj: "l NAME" lists, "x [-v] [-y] NAME TARGET" unpacks (into a
// fresh directory first, then moved into TARGET so that nothing lands outside it; -y replaces
// existing files), "a [-r] [-y] ARCHIVE NAME" packs a file, or a directory with its tree, under
// its host names.
#include <sys/stat.h>

#include <cstdio>

#include "helpers/archive/entry_names.h"
#include "helpers/archive/helper_commands.h"
#include "helpers/host_files.h"
#include "platform/program_start.h"

namespace {

using namespace archive_kit;

// A name arj takes as a name, never as a switch; a directory as everything below it.
std::string arj_name(const std::string& host) {
    std::string name = stored_name(host, true);
    if (!name.empty() && name[0] == '-') name = "./" + name;
    struct stat st;
    if (lstat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) name += "/*";
    return name;
}

int pack(const Arguments& a) {
    std::string archive = host_path(a.words[1]);
    if (archive.empty()) {
        std::printf("Cannot make %s\n", printable(a.words[1]).c_str());
        return 1;
    }
    std::vector<std::string> args{"a", "-y"};
    if (a.has('r')) args.push_back("-r");
    args.push_back(archive);
    for (size_t i = 2; i < a.words.size(); ++i)
        for (const std::string& host : expand_name(a.words[i])) args.push_back(arj_name(host));
    std::fflush(stdout);
    return platform::run_program("arj", args, -1, -1) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    use_utf8();
    Arguments a = parse_arguments(argc, argv, 2);
    const char* usage_text =
        "arj l ARCHIVE | arj x [-y] ARCHIVE [TARGET] | arj a [-r] ARCHIVE NAME...";
    const std::string command = a.words.empty() ? "" : a.words[0];
    if (a.words.size() < 2) return usage(usage_text);
    if (command == "a" || command == "A") return a.words.size() < 3 ? usage(usage_text) : pack(a);
    std::string archive = host_path(a.words[1]);
    if (archive.empty()) {
        std::printf("Cannot find %s\n", printable(a.words[1]).c_str());
        return 1;
    }
    if (command == "l" || command == "L") {
        std::fflush(stdout);
        helpers::exec_tool({"arj", "v", archive});
        std::printf("Cannot start arj\n");
        return 1;
    }
    if (command == "x" || command == "X")
        return unpack_with_tool(a.words.size() > 2 ? a.words[2] : ".", a.has('y'), "arj",
                                {"x", "-y", archive});
    return usage(usage_text);
}
