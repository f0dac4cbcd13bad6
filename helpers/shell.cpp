// shell: the user's login shell ($SHELL, else /bin/bash) in the host directory of the DOS
// current directory.
#include <cstdlib>

#include "helpers/host_files.h"

int main() {
    std::string dir = helpers::host_path_of(".");
    if (!dir.empty() && chdir(dir.c_str()) != 0) std::perror("shell");
    const char* shell = std::getenv("SHELL");
    std::vector<std::vector<std::string>> candidates;
    if (shell && shell[0] == '/') candidates.push_back({shell});
    candidates.push_back({"/bin/bash"});
    helpers::exec_first(candidates, {}, "shell");
}
