// The label and format helpers, run as a user runs them, on scratch drives of the sandbox only.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "e2e/e2e_kit.h"

namespace {

using namespace e2e;
namespace fs = std::filesystem;

struct HelperRun {
    std::string output;  // standard output and error
    int status = -1;
};

// The helper with its arguments, `input` on its standard input, the sandbox's drives.
HelperRun run_helper(Sandbox& box, const std::string& helper, const std::vector<std::string>& args,
                     const std::string& input = "") {
    std::string in_path = box.root() + "/input.txt";
    box.write_file("input.txt", input);
    std::string program = build_dir() + "/helpers/" + helper;
    int out[2];
    if (pipe(out) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        int in = open(in_path.c_str(), O_RDONLY);
        dup2(in, STDIN_FILENO);
        setenv("XDG_DATA_HOME", (box.root() + "/xdg").c_str(), 1);
        for (const auto& [k, v] : box.env) setenv(k.c_str(), v.c_str(), 1);
        alarm(60);
        std::vector<char*> argv{program.data()};
        std::vector<std::string> copies = args;
        for (std::string& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    HelperRun r;
    char buf[4096];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) r.output.append(buf, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string label_of(const std::string& dir) {
    char value[64] = {};
    ssize_t n = getxattr(dir.c_str(), "user.dos.volume_label", value, sizeof value - 1);
    return n < 0 ? "<none>" : std::string(value, size_t(n));
}

// A drive D with a small tree, a link out of it and a label.
struct ScratchDrive {
    Sandbox box;
    std::string d, home;
    ScratchDrive() {
        d = box.make_dir("d");
        home = box.make_dir("home/user");
        box.write_file("d/a.txt", "a");
        box.write_file("d/sub/deep/b.txt", "b");
        box.write_file("outside/keep.txt", "keep");
        fs::create_symlink(box.root() + "/outside", d + "/link");
        setxattr(d.c_str(), "user.dos.volume_label", "OLD", 3, 0);
        box.env["HOME"] = home;
        box.env["HALCYON_DRIVES"] = "C=" + box.root() + "/c;D=" + d;
    }
    int entries() const {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(d)) ++n;
        return n;
    }
    std::string trash() const { return box.root() + "/xdg/Trash"; }
};

TEST(LabelHelper, WritesAndRemovesTheLabel) {
    ScratchDrive s;
    s.box.make_dir("ro");
    s.box.env["HALCYON_DRIVES"] += ";E=" + s.box.root() + "/ro:ro";
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* label;  // of drive D afterwards
        const char* says;
    } cases[] = {
        {{"d:NEW DISK"}, 0, "NEW DISK", ""},
        {{"D:TWO", "WORDS"}, 0, "TWO WORDS", ""},  // typed by hand: the words belong together
        {{"D:ABCDEFGHIJKL"}, 1, "TWO WORDS", "at most 11"},
        {{"E:X"}, 1, "TWO WORDS", "read-only drive"},
        {{"Q:X"}, 1, "TWO WORDS", "no such drive"},
        {{"nonsense"}, 2, "TWO WORDS", "usage"},
        {{"D:"}, 0, "<none>", ""},
        {{"D:"}, 0, "<none>", ""},  // no label to remove is no failure
    };
    for (const auto& c : cases) {
        HelperRun r = run_helper(s.box, "label", c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0] << r.output;
        EXPECT_EQ(label_of(s.d), c.label) << c.args[0];
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
    EXPECT_EQ(label_of(s.box.root() + "/ro"), "<none>");
}

// Every refusal leaves everything as it was, whatever is typed.
TEST(FormatHelper, RefusesEverythingButAScratchDirectory) {
    ScratchDrive s;
    s.box.make_dir("ro");
    s.box.make_dir("xdg/Trash/files");
    s.box.env["HALCYON_DRIVES"] += ";E=" + s.box.root() + "/ro:ro;F=" + s.box.root() +
                                   "/home;G=" + s.home + ";T=" + s.box.root() +
                                   "/xdg/Trash/files;U=" + s.box.root() + "/xdg;R=/";
    fs::create_symlink(s.home, s.box.root() + "/to_home");
    s.box.env["HALCYON_DRIVES"] += ";L=" + s.box.root() + "/to_home;S=/etc/default";
    // Drives of the sandbox are confirmed, so only the refusal keeps them; drives on the
    // machine's own directories are never confirmed, whatever the helper does.
    struct Case {
        const char* drive;
        bool machine;
        const char* says;
    } cases[] = {
        {"R:", true, "is the root directory /"},
        {"Z:", true, "is the root directory /"},
        {"S:", true, "belongs to the system (/etc)"},
        {"G:", false, "is the home directory"},
        {"L:", false, "is the home directory"},  // through a link
        {"F:", false, "holds the home directory"},
        {"E:", false, "is read-only"},
        {"T:", false, "lies in the trash"},
        {"U:", false, "holds the trash"},
        {"Q:", false, "is not mapped"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{c.drive};
        if (!c.machine) args.push_back("/u");
        HelperRun r =
            run_helper(s.box, "format", args, c.machine ? "n\n" : c.drive + std::string("\n"));
        EXPECT_EQ(r.status, 1) << c.drive;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.drive << ": " << r.output;
        EXPECT_NE(r.output.find("Nothing was changed."), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("Type the drive letter"), std::string::npos) << r.output;
    }
    EXPECT_EQ(s.entries(), 3);
    EXPECT_TRUE(fs::exists(s.home));
    EXPECT_EQ(s.box.read_file("outside/keep.txt"), "keep");
}

TEST(FormatHelper, GoesOnOnlyWhenTheDriveLetterIsTyped) {
    ScratchDrive s;
    for (const char* typed : {"", "\n", "y\n", "yes\n", "c\n", "dd\n", "D:x\n"}) {
        HelperRun r = run_helper(s.box, "format", {"D:", "/u"}, typed);
        EXPECT_EQ(r.status, 1) << typed;
        EXPECT_NE(r.output.find("Format stopped. Nothing was changed."), std::string::npos)
            << r.output;
        EXPECT_EQ(s.entries(), 3) << typed;
        EXPECT_EQ(label_of(s.d), "OLD");
    }
    // What it is about to empty, before the question.
    HelperRun r = run_helper(s.box, "format", {"D:"}, "n\n");
    EXPECT_NE(r.output.find("Format drive D: - the directory " + s.d), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("It holds 5 entries"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("moved to the trash " + s.trash()), std::string::npos) << r.output;
}

// Without /u every entry goes to the trash with its info file, and a name already in the trash
// takes the next free one; the link goes as a link.
TEST(FormatHelper, MovesTheEntriesToTheTrash) {
    ScratchDrive s;
    s.box.write_file("xdg/Trash/files/a.txt", "older");
    s.box.write_file("xdg/Trash/info/a.txt.trashinfo", "[Trash Info]\nPath=/x/a.txt\n");
    HelperRun r = run_helper(s.box, "format", {"d:", "/q", "/s", "/c", "/v:NEW", "DISK"}, "d\n");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("/s: no system is transferred"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("/c: a directory has no clusters"), std::string::npos) << r.output;
    EXPECT_EQ(s.entries(), 0);
    EXPECT_EQ(label_of(s.d), "NEW DISK");
    EXPECT_EQ(s.box.read_file("xdg/Trash/files/a.txt"), "older");
    EXPECT_EQ(s.box.read_file("xdg/Trash/files/a.txt.2"), "a");
    EXPECT_EQ(s.box.read_file("xdg/Trash/files/sub/deep/b.txt"), "b");
    EXPECT_TRUE(fs::is_symlink(s.trash() + "/files/link"));
    std::string info = s.box.read_file("xdg/Trash/info/a.txt.2.trashinfo");
    EXPECT_EQ(info.rfind("[Trash Info]\nPath=" + s.d + "/a.txt\nDeletionDate=", 0), 0u) << info;
    EXPECT_TRUE(s.box.exists("xdg/Trash/info/sub.trashinfo"));
    EXPECT_EQ(s.box.read_file("outside/keep.txt"), "keep");
}

// /u deletes for good, a read-only tree too, never through the link; no /v removes the label.
TEST(FormatHelper, UnconditionalDeletes) {
    ScratchDrive s;
    fs::permissions(s.d + "/sub/deep", fs::perms::owner_read | fs::perms::owner_exec);
    HelperRun r = run_helper(s.box, "format", {"D:", "/U"}, "D:\n");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("DELETED for good"), std::string::npos) << r.output;
    EXPECT_EQ(s.entries(), 0);
    EXPECT_FALSE(fs::exists(s.trash()));
    EXPECT_EQ(label_of(s.d), "<none>");
    EXPECT_TRUE(fs::exists(s.d));
    EXPECT_EQ(s.box.read_file("outside/keep.txt"), "keep");
}

}  // namespace
