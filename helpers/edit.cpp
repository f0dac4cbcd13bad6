// edit: the user's text editor on the file behind a DOS name ($VISUAL, $EDITOR, nano, vi).
#include <cstdlib>

#include "helpers/host_files.h"

int main(int argc, char** argv) {
    std::vector<std::string> files = helpers::host_paths(argc, argv, "edit");
    helpers::exec_first({helpers::words_of(std::getenv("VISUAL")),
                         helpers::words_of(std::getenv("EDITOR")),
                         {"nano"},
                         {"vi"}},
                        files, "edit");
}
