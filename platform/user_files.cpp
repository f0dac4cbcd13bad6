/*
 * Locates the per-user HALCYON.CFG under the XDG or HOME configuration folder and creates it by
 * copying a source given as a DOS or host path.
 */
#include "platform/user_files.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/dos.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string host_path_of(const std::string& path) {
    // A path starting with '/' is taken as a host path. Anything else goes through the DOS drive
    // mapping and gives an empty result when that fails.
    if (path.starts_with("/")) return path;
    std::string host;
    return host_path_from_dos(path, host) ? host : std::string();
}

}  // namespace

std::string user_configuration_file() {
    // Only an absolute XDG_CONFIG_HOME counts, as the base directory rules say.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/halcyon/HALCYON.CFG";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::string(home) + "/.config/halcyon/HALCYON.CFG";
    return {};
}

bool can_write_file(const std::string& path) {
    std::string host = host_path_of(path);
    // This checks the file itself, so a file that does not exist yet counts as not writable.
    return !host.empty() && access(host.c_str(), W_OK) == 0;
}

bool make_user_configuration(const std::string& from) {
    std::string source = host_path_of(from), target = user_configuration_file();
    if (source.empty() || target.empty()) return false;
    fs::path to(target);
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    // Written under a free scratch name and renamed, so the user never has half a file.
    fs::path part;
    // Tries .HALCYON.CFG.<pid>.0, then .1 and so on, until a name is free in the target folder.
    for (int n = 0; part.empty() || fs::exists(part, ec); ++n)
        part = to.parent_path() /
               (".HALCYON.CFG." + std::to_string(getpid()) + "." + std::to_string(n));
    fs::copy_file(source, part, fs::copy_options::overwrite_existing, ec);
    // Owner read and write are added so that a copy of a read-only installed file can be edited.
    if (!ec)
        fs::permissions(part, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                        ec);
    if (!ec) fs::rename(part, to, ec);
    // After any failed step the scratch file is removed. The result only reports whether the
    // target exists at the end.
    if (ec) fs::remove(part, ec);
    return fs::exists(to, ec);
}

}  // namespace platform
