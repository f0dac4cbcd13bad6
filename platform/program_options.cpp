/*
 * Reads the command line before the rest of the program starts. Help and version are printed at
 * once. Each --drive value is checked, made absolute and appended to the HALCYON_DRIVES list,
 * which is then written back to the environment for whatever reads it later. Any error prints a
 * usage message and gives exit status 2.
 */
#include "platform/program_options.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#ifndef HALCYON_VERSION
#define HALCYON_VERSION "0"
#endif

namespace platform {
namespace {

std::string program_name(const char* argv0) {
    // A missing or empty argument 0 falls back to a fixed name, and only the part after the last
    // '/' is shown in messages.
    std::string_view name = argv0 && *argv0 ? argv0 : "halcyon.exe";
    size_t slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

void print_help(const std::string& name) {
    std::printf(
        "Usage: %s [OPTION]...\n"
        "Kestrel Manager: a two-panel file manager in a 640x480, 256-colour window.\n"
        "\n"
        "  -d, --drive X=DIR[:ro]  show the host directory DIR as drive X: (:ro: write-protected;\n"
        "                          X= alone removes drive X:); may be given more than once\n"
        "      --help              print this help and exit\n"
        "      --version           print the version and exit\n"
        "\n"
        "Drives by default: C: a private folder (~/.local/share/halcyon/drive_c), H: your home\n"
        "folder, Z: the root folder; HALCYON_DRIVES=\"D=/srv/data;E=/mnt/usb:ro\" maps more.\n"
        "Alt+Enter or F11 switches between the window and full screen.\n"
        "\n"
        "Environment:\n"
        "  HALCYON_DRIVES    drive mappings, as --drive, separated by ';'\n"
        "  HALCYON_RECORD    FILE: record the session as a script that replays it\n"
        "  HALCYON_VIDEO     headless: run without a window, from HALCYON_SCRIPT\n"
        "  HALCYON_SCRIPT    the script the headless host runs\n"
        "  HALCYON_TERMINAL  the terminal emulator for outside programs\n"
        "\n"
        "The configuration is HALCYON.CFG beside the program, or your own copy in\n"
        "$XDG_CONFIG_HOME/halcyon/ (~/.config/halcyon/) once it exists.\n",
        name.c_str());
}

void print_version() {
    std::printf("Kestrel Manager %s\n", HALCYON_VERSION);
}

bool directory_exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// One X=DIR[:ro] mapping made absolute, or an error message.
bool drive_mapping(std::string_view value, std::string& mapping, std::string& error) {
    // The letter may be either case and is kept as given.
    char letter = value.empty() ? 0 : value[0];
    if (value.size() < 2 || value[1] != '=' ||
        !((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) {
        error = "a drive is given as X=DIR or X=DIR:ro";
        return false;
    }
    std::string dir(value.substr(2));
    // A trailing ":ro" is stripped before the directory is checked and added back in the mapping.
    bool read_only = dir.size() >= 3 && dir.ends_with(":ro");
    if (read_only) dir.resize(dir.size() - 3);
    // ';' separates mappings in HALCYON_DRIVES, so a directory holding one would split into two
    // mappings.
    if (dir.find(';') != std::string::npos) {
        error = "a drive's directory cannot contain ';'";
        return false;
    }
    // A relative directory is joined to the current one. For example, "d=data:ro" given from
    // /home/u becomes "d=/home/u/data:ro". If getcwd fails, the directory stays relative.
    if (!dir.empty() && dir[0] != '/') {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd)) dir = std::string(cwd) + "/" + dir;
    }
    // An empty directory (X= alone) skips the check and is passed on as it is.
    if (!dir.empty() && !directory_exists(dir)) {
        error = "no such directory: " + dir;
        return false;
    }
    mapping = std::string(1, letter) + "=" + dir + (read_only ? ":ro" : "");
    return true;
}

int usage_error(const std::string& name, const std::string& message) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", name.c_str(),
                 message.c_str(), name.c_str());
    return 2;
}

}  // namespace

int take_program_options(int argc, char** argv) {
    std::string name = program_name(argc > 0 ? argv[0] : nullptr);
    const char* env = std::getenv("HALCYON_DRIVES");
    std::string drives = env ? env : "";
    // Arguments are taken in order, so a bad option before --help ends with an error instead of
    // the help.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        if (arg == "--help" || arg == "-h") {
            print_help(name);
            return 0;
        }
        if (arg == "--version" || arg == "-V") {
            print_version();
            return 0;
        }
        if (arg == "--drive" || arg == "-d") {
            if (i + 1 >= argc)
                return usage_error(name, "option '" + std::string(arg) + "' needs X=DIR");
            value = argv[++i];
        } else if (arg.starts_with("--drive=")) {
            value = arg.substr(8);
        } else {
            return usage_error(
                name, (arg.starts_with("-") ? "unknown option '" : "unexpected argument '") +
                          std::string(arg) + "'");
        }
        std::string mapping, error;
        if (!drive_mapping(value, mapping, error)) return usage_error(name, error);
        // New mappings go after those from the environment.
        drives += (drives.empty() ? "" : ";") + mapping;
    }
    // The environment is left untouched when no mapping was given anywhere.
    if (!drives.empty()) setenv("HALCYON_DRIVES", drives.c_str(), 1);
    // -1 tells the caller to go on.
    return -1;
}

}  // namespace platform
