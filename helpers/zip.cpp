// zip (PKZIP): "ARCHIVE NAME..." packs files under their host names into a zip archive, made
// or extended; "-P -r ARCHIVE DIR DIR\*.*" packs directories with their paths, recursively.
#include "helpers/archive/helper_commands.h"

int main(int argc, char** argv) {
    using namespace archive_kit;
    use_utf8();
    Arguments a = parse_arguments(argc, argv, 1);
    if (a.words.size() < 2) return usage("zip [-P] [-r] ARCHIVE NAME...");
    std::vector<std::string> names(a.words.begin() + 1, a.words.end());
    return zip_command(a.words[0], names, a.has('p'), a.has('r'));
}
