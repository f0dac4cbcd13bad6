// label X:NEW - writes the volume label of a drive mapped to a host directory, kept in the
// extended attribute user.dos.volume_label of the drive's directory; an empty label removes it.
#include <sys/xattr.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/dos.h"
#include "platform/drive_map.h"

namespace {

constexpr const char* ATTRIBUTE = "user.dos.volume_label";
constexpr size_t MAX_LABEL = 11;

int fail(const char* text, char letter) {
    std::fprintf(stderr, "label: drive %c: %s\n", letter, text);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strlen(argv[1]) < 2 || argv[1][1] != ':') {
        std::fprintf(stderr, "usage: label X:[NEW LABEL]\n");
        return 2;
    }
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(argv[1][0])));
    // One argument as the file manager passes it; typed by hand, the words after it belong too.
    std::string label = argv[1] + 2;
    for (int i = 2; i < argc; ++i) label += std::string(label.empty() ? "" : " ") + argv[i];
    while (!label.empty() && label.back() == ' ') label.pop_back();

    platform::Drive* drive = platform::mapped_drive(letter);
    if (letter < 'A' || letter > 'Z' || !drive) return fail("no such drive", letter);
    if (drive->read_only) return fail("read-only drive, the label cannot be changed", letter);
    // The label is read back in at most 11 bytes: a longer one would come back cut.
    if (label.size() > MAX_LABEL)
        return fail("a label holds at most 11 characters (accented letters count twice)", letter);

    int result = label.empty()
                     ? removexattr(drive->root.c_str(), ATTRIBUTE)
                     : setxattr(drive->root.c_str(), ATTRIBUTE, label.data(), label.size(), 0);
    if (result == 0 || (label.empty() && errno == ENODATA)) return 0;
    if (errno == ENOTSUP)
        return fail("the file system holds no extended attributes, so no label", letter);
    if (errno == EROFS || errno == EACCES || errno == EPERM)
        return fail("the drive's directory is write-protected", letter);
    std::fprintf(stderr, "label: drive %c: %s: %s\n", letter, drive->root.c_str(),
                 std::strerror(errno));
    return 1;
}
