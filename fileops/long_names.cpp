/*
 * Looks up an existing entry's long name and 8.3 alias through the LFN platform calls. It also
 * turns a name typed in a dialog into the host name of an entry, which is matched through the host
 * only when long-name mode is off.
 */
#include "fileops/long_names.h"

#include "config/settings.h"
#include "fileops/paths.h"
#include "platform/dos.h"
#include "platform/lfn.h"

namespace fileops {

// Only the first match's names are kept, and its search handle is closed at once.
bool find_names(const std::string& path, std::string& long_name, std::string& alias) {
    char long_out[260] = {}, short_out[14] = {};
    int handle = platform::lfn_find_names(path.c_str(), long_out, short_out);
    if (handle < 0) return false;
    platform::lfn_find_close(handle);
    long_name = long_out;
    alias = short_out;
    return true;
}

std::string long_name_of(const std::string& path, const std::string& fallback) {
    std::string long_name, alias;
    return find_names(path, long_name, alias) ? long_name : fallback;
}

bool long_names_on() {
    return config::current().settings.win_long_names == 1;
}

std::string typed_host_name(std::string& dir, const std::string& typed) {
    std::string name = typed, host;
    split_typed_name(dir, name);
    if (long_names_on() || !platform::dos_host_name_in(dir.c_str(), name, host)) return name;
    return host;
}

}  // namespace fileops
