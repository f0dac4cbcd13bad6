// lha (P_LHA): "l NAME" lists an lha/lzh archive, "x NAME TARGET\" unpacks it, keeping files
// that are already there (-y replaces them).
#include "helpers/archive/helper_commands.h"

int main(int argc, char** argv) {
    return archive_kit::read_only_format_main(
        argc, argv, "lha", "Making LHA archives is not offered; make a zip archive.",
        "lha l ARCHIVE | lha x ARCHIVE [TARGET]");
}
