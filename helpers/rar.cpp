// rar (P_RAR): "l NAME" lists a rar archive, "x [-y] NAME TARGET" unpacks it (-y replaces
// existing files). Making rar archives needs the non-free rar program: "a" says so.
#include "helpers/archive/helper_commands.h"

int main(int argc, char** argv) {
    return archive_kit::read_only_format_main(
        argc, argv, "rar", "Making RAR archives is not possible with free tools.",
        "rar l ARCHIVE | rar x [-y] ARCHIVE [TARGET]");
}
