// hex: hexedit on the file behind a DOS name.
#include "helpers/host_files.h"

int main(int argc, char** argv) {
    std::vector<std::string> files = helpers::host_paths(argc, argv, "hex");
    helpers::exec_first({{"hexedit"}}, files, "hex");
}
