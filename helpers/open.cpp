// open: starts the program it is named after (a link "with/feh" to this helper starts feh) on
// the host files behind the DOS names it is given. Programs of the desktop (viewers, players)
// take host paths, not the DOS names the file manager passes.
#include <cstring>
#include <string>

#include "helpers/host_files.h"

int main(int argc, char** argv) {
    std::string self = argv[0] ? argv[0] : "open";
    std::string program = self.substr(self.rfind('/') + 1);
    if (program.empty() || program == "open") {
        std::fprintf(stderr, "open: start me through a link named after the program\n");
        return 2;
    }
    std::vector<std::string> files = helpers::host_paths(argc, argv, program.c_str());
    helpers::exec_first({{program}}, files, program.c_str());
}
