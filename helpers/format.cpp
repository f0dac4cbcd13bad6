// format X: [/q] [/s] [/u] [/c] [/v:LABEL] - empties the host directory a drive is mapped to
// and sets its label. It shows what it is about to empty and goes on only when the drive letter
// is typed again. It never touches "/", the home directory, a directory that holds either of
// them, the desktop's trash, the system's own trees or a read-only drive. Without /u the entries go
// to the user's trash (freedesktop.org), where a file manager can restore them; with /u they are
// deleted for good. Nothing is followed through a link and nothing on another file system below is
// entered.
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/drive_map.h"

namespace {

struct Options {
    char letter = 0;
    bool quick = false, system = false, unconditional = false, check = false;
    bool has_label = false;
    std::string label;
};

[[noreturn]] void usage() {
    std::fprintf(stderr, "usage: format X: [/q] [/s] [/u] [/c] [/v:LABEL]\n");
    std::exit(2);
}

[[noreturn]] void refuse(const std::string& why) {
    std::fprintf(stderr, "format: %s\nNothing was changed.\n", why.c_str());
    std::exit(1);
}

bool switch_is(const std::string& word, const char* name) {
    if (word.size() != std::strlen(name)) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(word[i])) != name[i]) return false;
    return true;
}

// The command interpreter splits a label with blanks into words: the words after /v: that are
// no switch belong to it.
Options parse(int argc, char** argv) {
    Options o;
    if (argc < 2) usage();
    std::string drive = argv[1];
    if (drive.size() != 2 || drive[1] != ':' || !std::isalpha(static_cast<unsigned char>(drive[0])))
        usage();
    o.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])));
    bool in_label = false;
    for (int i = 2; i < argc; ++i) {
        std::string w = argv[i];
        if (in_label && (w.empty() || w[0] != '/')) {
            o.label += " " + w;
            continue;
        }
        in_label = false;
        if (switch_is(w, "/q")) {
            o.quick = true;
        } else if (switch_is(w, "/s")) {
            o.system = true;
        } else if (switch_is(w, "/u")) {
            o.unconditional = true;
        } else if (switch_is(w, "/c")) {
            o.check = true;
        } else if (w.size() >= 3 && switch_is(w.substr(0, 3), "/v:")) {
            o.has_label = true;
            o.label = w.substr(3);
            in_label = true;
        } else {
            std::fprintf(stderr, "format: unknown switch %s\n", w.c_str());
            usage();
        }
    }
    return o;
}

// The real path of a directory (links resolved); empty when it is none.
std::string real_directory(const std::string& path) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return {};
    std::string out = resolved;
    std::free(resolved);
    struct stat st {};
    if (stat(out.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
    return out;
}

// `outer` is `inner` or one of the directories that hold it.
bool holds(const std::string& outer, const std::string& inner) {
    if (outer == "/") return true;
    return inner == outer || inner.rfind(outer + "/", 0) == 0;
}

std::vector<std::string> homes() {
    std::vector<std::string> out;
    if (const char* h = std::getenv("HOME"); h && *h) out.push_back(h);
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) out.push_back(pw->pw_dir);
    return out;
}

std::string trash_home() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return std::string(data) + "/Trash";
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    return std::string(home) + "/.local/share/Trash";
}

// The operating system's own trees: nothing in them is a scratch drive.
constexpr const char* SYSTEM_DIRECTORIES[] = {
    "/bin",  "/boot", "/dev",  "/etc", "/lib", "/lib32",   "/lib64",  "/libx32",
    "/proc", "/run",  "/sbin", "/sys", "/usr", "/var/lib", "/var/log"};

// Refusals first: anything that would reach beyond a scratch directory stops here.
std::string checked_root(const Options& o) {
    platform::Drive* drive = platform::mapped_drive(o.letter);
    if (!drive) refuse(std::string("drive ") + o.letter + ": is not mapped to a directory.");
    if (drive->read_only)
        refuse(std::string("drive ") + o.letter + ": is read-only (" + drive->root + ").");
    std::string root = real_directory(drive->root);
    if (root.empty()) refuse(drive->root + " is no directory.");
    if (root == "/") refuse("drive " + std::string(1, o.letter) + ": is the root directory /.");
    for (const char* system : SYSTEM_DIRECTORIES)
        if (holds(system, root)) refuse(root + " belongs to the system (" + system + ").");
    for (const std::string& home : homes()) {
        std::string real_home = real_directory(home);
        if (real_home.empty()) real_home = home;
        if (root == real_home) refuse(root + " is the home directory.");
        if (holds(root, real_home) || holds(root, home))
            refuse(root + " holds the home directory " + real_home + ".");
    }
    std::string trash = trash_home();
    if (!trash.empty()) {
        std::string real_trash = real_directory(trash);
        if (real_trash.empty()) real_trash = trash;
        if (holds(root, real_trash) || holds(root, trash))
            refuse(root + " holds the trash " + real_trash + ".");
        if (holds(real_trash, root)) refuse(root + " lies in the trash " + real_trash + ".");
    }
    if (access(root.c_str(), W_OK) != 0) refuse(root + " is write-protected.");
    return root;
}

// --- counting and deleting, never through a link nor into another file system ---------------
uint64_t g_entries = 0, g_bytes = 0;
int count_one(const char*, const struct stat* st, int flag, FTW* at) {
    if (at->level == 0) return 0;
    ++g_entries;
    if (flag == FTW_F && S_ISREG(st->st_mode)) g_bytes += uint64_t(st->st_size);
    return 0;
}

// Directories opened for the removal of what they hold.
int open_up(const char* path, const struct stat* st, int flag, FTW* at) {
    if (at->level > 0 && flag == FTW_D) chmod(path, (st->st_mode & 07777) | S_IRWXU);
    return 0;
}

int remove_one(const char* path, const struct stat*, int flag, FTW* at) {
    if (at->level == 0) return 0;
    int r = flag == FTW_DP ? rmdir(path) : unlink(path);
    if (r != 0) {
        std::fprintf(stderr, "format: cannot delete %s: %s\n", path, std::strerror(errno));
    }
    return 0;
}

// --- the desktop trash (freedesktop.org layout: files/ and info/) ------------------------------
std::string url_escaped(const std::string& path) {
    std::string out;
    for (unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/-_.~", c)) {
            out += char(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// The directory and its parents, each made private when new.
bool make_dirs(const std::string& path) {
    for (size_t at = 1; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != '/') continue;
        std::string part = path.substr(0, at);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

struct Trash {
    std::string dir;
    std::string top;  // the top of the file system whose trash this is; empty for the home trash

    bool ready() const { return make_dirs(dir + "/files") && make_dirs(dir + "/info"); }
};

// Moves one entry into the trash: its info file is made first under a free name, then the
// entry is renamed beside it. False, with errno, when it stays where it is.
bool move_to_trash(const Trash& trash, const std::string& path, const std::string& name) {
    for (int n = 1; n < 100000; ++n) {
        std::string slot = n == 1 ? name : name + "." + std::to_string(n);
        std::string info = trash.dir + "/info/" + slot + ".trashinfo";
        int fd = open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        std::time_t now = std::time(nullptr);
        char date[32];
        std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", std::localtime(&now));
        std::string shown = path;
        if (!trash.top.empty() && path.rfind(trash.top + "/", 0) == 0)
            shown = path.substr(trash.top.size() + 1);
        std::string text =
            "[Trash Info]\nPath=" + url_escaped(shown) + "\nDeletionDate=" + date + "\n";
        bool written = write(fd, text.data(), text.size()) == ssize_t(text.size());
        written = close(fd) == 0 && written;
        int error = EIO;
        std::string to = trash.dir + "/files/" + slot;
        struct stat st {};
        if (written) {
            if (lstat(to.c_str(), &st) == 0) {  // files/ holds that name already
                unlink(info.c_str());
                continue;
            }
            if (rename(path.c_str(), to.c_str()) == 0) return true;
            error = errno;
        }
        unlink(info.c_str());
        errno = error;
        return false;
    }
    errno = EEXIST;
    return false;
}

// The trash on the drive's own file system: the home trash when it lies there, else the
// .Trash-UID directory at the top of that file system.
Trash trash_for(const std::string& root) {
    Trash home{trash_home(), ""};
    struct stat r {
    }, t{};
    std::string probe = home.dir;
    while (!probe.empty() && stat(probe.c_str(), &t) != 0)
        probe = probe.substr(0, probe.rfind('/'));
    if (stat(root.c_str(), &r) == 0 && !probe.empty() && r.st_dev == t.st_dev) return home;
    std::string top = root;
    for (;;) {
        std::string up = top.substr(0, top.rfind('/'));
        if (up.empty()) up = "/";
        struct stat u {};
        if (top == "/" || stat(up.c_str(), &u) != 0 || u.st_dev != r.st_dev) break;
        top = up;
    }
    return {(top == "/" ? "" : top) + "/.Trash-" + std::to_string(getuid()), top};
}

// The entries of the drive's directory; `kept` (the trash of a drive that is a file system's
// top, such as a memory stick) is no entry to empty.
std::vector<std::string> entries_of(const std::string& root, const std::string& kept) {
    std::vector<std::string> names;
    if (DIR* d = opendir(root.c_str())) {
        while (dirent* e = readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0 &&
                root + "/" + e->d_name != kept)
                names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

bool confirmed(char letter) {
    std::printf("Type the drive letter %c to go on; anything else stops: ", letter);
    std::fflush(stdout);
    char line[64];
    if (!std::fgets(line, sizeof line, stdin)) return false;
    std::string typed = line;
    while (!typed.empty() && std::isspace(static_cast<unsigned char>(typed.back())))
        typed.pop_back();
    if (typed.size() == 2 && typed[1] == ':') typed.pop_back();
    return typed.size() == 1 && std::toupper(static_cast<unsigned char>(typed[0])) == letter;
}

}  // namespace

int main(int argc, char** argv) {
    Options o = parse(argc, argv);
    const std::string root = checked_root(o);
    if (o.has_label && o.label.size() > 11) refuse("a label holds at most 11 characters.");
    if (o.system) std::printf("/s: no system is transferred to a directory; ignored.\n");
    if (o.check) std::printf("/c: a directory has no clusters to test; ignored.\n");

    g_entries = g_bytes = 0;
    nftw(root.c_str(), count_one, 32, FTW_PHYS | FTW_MOUNT);
    std::printf("\nFormat drive %c: - the directory %s\n", o.letter, root.c_str());
    std::printf("It holds %llu entries (files and directories at every level), %llu bytes.\n",
                static_cast<unsigned long long>(g_entries),
                static_cast<unsigned long long>(g_bytes));
    Trash trash = trash_for(root);
    if (o.unconditional)
        std::printf("/u: every entry will be DELETED for good; this cannot be undone.\n");
    else
        std::printf("Every entry will be moved to the trash %s.\n", trash.dir.c_str());
    if (!confirmed(o.letter)) {
        std::printf("\nFormat stopped. Nothing was changed.\n");
        return 1;
    }

    std::vector<std::string> names = entries_of(root, trash.dir);
    if (o.unconditional) {
        nftw(root.c_str(), open_up, 32, FTW_PHYS | FTW_MOUNT);
        nftw(root.c_str(), remove_one, 32, FTW_PHYS | FTW_MOUNT | FTW_DEPTH);
    } else if (!names.empty()) {
        if (!trash.ready())
            refuse("cannot make the trash " + trash.dir + ": " + std::strerror(errno));
        for (const std::string& name : names) {
            std::string path = root + "/" + name;
            if (move_to_trash(trash, path, name)) continue;
            std::fprintf(stderr, "format: cannot move %s to the trash: %s\n", path.c_str(),
                         std::strerror(errno));
        }
    }
    // What is still there, whatever the reason (a mount point below, an entry in use).
    const size_t failed = entries_of(root, trash.dir).size();

    const char* attribute = "user.dos.volume_label";
    bool labelled = o.has_label && !o.label.empty()
                        ? setxattr(root.c_str(), attribute, o.label.data(), o.label.size(), 0) == 0
                        : (removexattr(root.c_str(), attribute) == 0 || errno == ENODATA);
    if (!labelled)
        std::fprintf(stderr, "format: the label was not set: %s\n", std::strerror(errno));
    if (failed) {
        std::printf("\nFormat incomplete: %zu entries stay on drive %c:.\n", failed, o.letter);
        return 1;
    }
    std::printf("\nFormat complete: drive %c: is empty%s.\n", o.letter,
                o.unconditional ? "" : "; its entries are in the trash");
    return labelled ? 0 : 1;
}
