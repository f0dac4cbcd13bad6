// Entry point: picks the host, gives the system its DOS-style program path and runs it.
#include <string>

#include "core/startup.h"
#include "platform/host.h"

int main() {
    if (!platform::install_host_from_environment()) return 1;
    std::string arg0 = platform::program_path();
    char* argv[] = {arg0.data(), nullptr};
    return core::run_program(1, argv);
}
