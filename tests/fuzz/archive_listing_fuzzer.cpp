// An archive of any bytes: its listing is written without a fault and shows no control
// characters, and unpacking it writes nothing outside the target, even through a link the
// target already holds.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_kit.h"
#include "helpers/archive/entry_names.h"
#include "helpers/archive/unpacking.h"

namespace {

namespace fs = std::filesystem;

// Every path below `dir` with its kind and, for files, its content.
std::string manifest(const fs::path& dir) {
    // Lines of "path|kind or content" that are compared before and after unpacking. An iterator
    // error ends the walk quietly instead of throwing, so an unreadable tree gives a shorter text.
    std::string out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        const fs::path& p = it->path();
        out += p.string() + "|";
        // A link is recorded by its text and is not followed, so the content of its target is
        // never read through it.
        if (fs::is_symlink(it->symlink_status()))
            out += "link " + fs::read_symlink(p, ec).string();
        else if (it->is_regular_file()) {
            // Runs on every regular file walked, so both manifest calls after unpacking also guard
            // against set-uid and set-gid bits.
            fuzz::check((it->status().permissions() & (fs::perms::set_uid | fs::perms::set_gid)) ==
                            fs::perms::none,
                        "no file is unpacked set-user or set-group");
            std::ifstream in(p, std::ios::binary);
            out += std::string((std::istreambuf_iterator<char>(in)), {});
        }
        out += "\n";
    }
    return out;
}

void check_entry_names(std::string_view text) {
    // Only the first 4096 bytes are used, and each piece between line feeds is tried as a stored
    // entry name.
    for (std::string_view name : fuzz::split(text.substr(0, 4096), '\n')) {
        const archive_kit::EntryPath path = archive_kit::check_entry_name(name);
        // A refused name has a non-empty reason and is not checked further.
        if (!path.refused.empty()) continue;
        for (const std::string& part : path.parts)
            fuzz::check(
                !part.empty() && part != "." && part != ".." && part.find('/') == std::string::npos,
                "an accepted name stays below its target");
        // The result is not checked. The call only has to finish on any bytes, with the name's own
        // parts as the place of the link.
        if (!path.parts.empty()) archive_kit::link_stays_inside(path.parts, name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so it is worked out once; it sits beside drive C:'s host directory, not inside it.
    static const fs::path root = fs::path(fuzz::scratch_drive()).parent_path() / "archives";
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check_entry_names(bytes);

    std::error_code ignored;
    // Every input starts from an empty tree, and a failed removal is ignored.
    fs::remove_all(root, ignored);
    fs::create_directories(root / "outside");
    fs::create_directories(root / "target");
    fuzz::write_host_file((root / "outside" / "kept").string(), "kept");
    // Relative to target, so target/escape leads to outside, and an entry written through it would
    // land beside "kept".
    fs::create_directory_symlink("../outside", root / "target" / "escape");
    const std::string archive = (root / "input.arc").string();
    fuzz::write_host_file(archive, bytes);
    // The snapshot is taken before listing and unpacking, so any change either one makes shows up
    // in the comparison below.
    const std::string outside_before = manifest(root / "outside");

    char* listing = nullptr;
    size_t listing_size = 0;
    // listing and listing_size hold the bytes only after fclose, so the scan comes after it.
    std::FILE* out = open_memstream(&listing, &listing_size);
    archive_kit::list_archive(archive, "INPUT.ARC", out);
    std::fclose(out);
    for (size_t i = 0; i < listing_size; ++i) {
        const unsigned char c = static_cast<unsigned char>(listing[i]);
        // Only line feed and 0x20 through 0xFF, less 0x7F, pass; tab, carriage return and escape
        // fail.
        fuzz::check(c == '\n' || (c >= 0x20 && c != 0x7F), "the listing shows no control codes");
    }
    std::free(listing);

    std::FILE* report = std::fopen("/dev/null", "w");
    archive_kit::unpack_archive(archive, (root / "target").string(), true, report);
    std::fclose(report);
    fuzz::check(manifest(root / "outside") == outside_before, "nothing outside the target changed");
    // The text is thrown away. The walk runs only for its set-uid and set-gid check on the
    // unpacked files.
    manifest(root / "target");
    size_t beside = 0;
    for (const auto& entry : fs::directory_iterator(root, ignored)) {
        (void)entry;
        ++beside;
    }
    // The three entries are outside, target and input.arc; anything else was made by the
    // unpacking.
    fuzz::check(beside == 3, "nothing made beside the target");
    return 0;
}
