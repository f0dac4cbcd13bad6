// rar (P_RAR): "l NAME" lists a rar archive, "x [-y] NAME TARGET" unpacks it (-y replaces
// existing files). Making rar archives needs the non-free rar program: "a" says so.
#include "helpers/archive/helper_commands.h"

int main(int argc, char** argv) {
    using namespace archive_kit;
    use_utf8();
    Arguments a = parse_arguments(argc, argv, 2);
    const std::string command = a.words.empty() ? "" : a.words[0];
    if (command == "a" || command == "A")
        return not_offered("rar", "Making RAR archives is not possible with free tools.");
    if (a.words.size() < 2) return usage("rar l ARCHIVE | rar x [-y] ARCHIVE [TARGET]");
    if (command == "l" || command == "L") return list_command(a.words[1]);
    if (command == "x" || command == "X")
        return unpack_command(a.words[1], a.words.size() > 2 ? a.words[2] : ".", a.has('y'));
    return usage("rar l ARCHIVE | rar x [-y] ARCHIVE [TARGET]");
}
