// unzip (PKUNZIP): "-vb NAME" lists a zip archive, "-d -o NAME TARGET" unpacks it into TARGET
// (-o replaces existing files). Every format libarchive reads is taken.
#include "helpers/archive/helper_commands.h"

int main(int argc, char** argv) {
    using namespace archive_kit;
    use_utf8();
    Arguments a = parse_arguments(argc, argv, 1);
    if (a.words.empty()) return usage("unzip -vb ARCHIVE | unzip [-d] [-o] ARCHIVE [TARGET]");
    if (a.has('v')) return list_command(a.words[0]);
    return unpack_command(a.words[0], a.words.size() > 1 ? a.words[1] : ".", a.has('o'));
}
