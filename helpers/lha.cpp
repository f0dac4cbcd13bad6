// lha (P_LHA): "l NAME" lists an lha/lzh archive, "x NAME TARGET\" unpacks it, keeping files
// that are already there (-y replaces them).
#include "helpers/archive/helper_commands.h"

int main(int argc, char** argv) {
    using namespace archive_kit;
    use_utf8();
    Arguments a = parse_arguments(argc, argv, 2);
    const std::string command = a.words.empty() ? "" : a.words[0];
    if (command == "a" || command == "A")
        return not_offered("lha", "Making LHA archives is not offered; make a zip archive.");
    if (a.words.size() < 2) return usage("lha l ARCHIVE | lha x ARCHIVE [TARGET]");
    if (command == "l" || command == "L") return list_command(a.words[1]);
    if (command == "x" || command == "X")
        return unpack_command(a.words[1], a.words.size() > 2 ? a.words[2] : ".", a.has('y'));
    return usage("lha l ARCHIVE | lha x ARCHIVE [TARGET]");
}
