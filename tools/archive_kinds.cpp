#include "tools/archive_kinds.h"

#include <vector>

#include "platform/dos.h"
#include "viewer/swap_file.h"

namespace tools {

ArchiveKind archive_kind(const std::string& extension) {
    if (extension == "zip") return ArchiveKind::zip;
    if (extension == "arj") return ArchiveKind::arj;
    if (extension == "rar") return ArchiveKind::rar;
    if (extension == "lha" || extension == "lzh") return ArchiveKind::lha;
    return ArchiveKind::none;
}

const config::Helper& unpacker_of(ArchiveKind kind) {
    static const config::Helper no_program;
    const config::HelperTable& h = config::current().helpers;
    switch (kind) {
        case ArchiveKind::zip:
            return h.PKUNZIP;
        case ArchiveKind::arj:
            return h.P_ARJ;
        case ArchiveKind::rar:
            return h.P_RAR;
        case ArchiveKind::lha:
            return h.P_LHA;
        default:
            return no_program;
    }
}

// The listing line ("PKUNZIP>c:\fswap.tmp -vb NAME", "P_ARJ >c:\fswap.tmp l NAME") as an
// argument vector with its output redirected: a program path or a name with blanks stays one
// argument.
void list_into_swap_file(ArchiveKind kind, const std::string& name, const std::string& swap) {
    const config::Helper& program = unpacker_of(kind);
    if (!program || swap.empty()) return;
    platform::dos_delete(swap.c_str());
    int output = platform::dos_create(swap.c_str());
    if (output < 0) return;
    std::vector<std::string> args = kind == ArchiveKind::zip ? std::vector<std::string>{"-vb", name}
                                                             : std::vector<std::string>{"l", name};
    platform::dos_exec_to(program->c_str(), args, output);
    platform::dos_close(output);
}

}  // namespace tools
