// The monkey: random clicks, drags, double clicks and keys for tens of thousands of frames on a
// drive holding a small tree of hostile names, every other drive removed and the outside
// programs harmless. Afterwards the program has not crashed or hung, nothing outside the drive
// changed but the folder a directory link opens, and every file on the drive and in that folder
// is one of the tree's or one the program makes.
//
// HALCYON_MONKEY_SEED picks the run (7 unless given; the seed is printed), HALCYON_MONKEY_FRAMES
// its length and HALCYON_MONKEY_SECONDS the time it may take.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/e2e_kit.h"
#include "skin/layout.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

long from_environment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Files with names a shell, a terminal or the 8.3 layer could trip over; each holds a text of
// its own.
const std::vector<std::string> hostile_files = {
    "readme.txt",
    "README.TXT",
    "long name.txt",
    "LONGNA~1.TXT",
    "$(touch pwned).txt",
    "-rf",
    "a;b|c&d>e.doc",
    "new\nline.txt",
    "\xff\xfe bad utf8.bin",
    "na\xc3\xafve caf\xc3\xa9.txt",
    "tab\there.log",
    "   spaces   .txt",
    "sub dir/inner.txt",
    "sub dir/INNER.TXT",
    "d1/d2/d3/d4/deep.txt",
    "d1/D2/twin.txt",
    "\x1b[31mred.txt",
    "*?.txt",
    "con",
    "...",
    "x.tar.gz.zip",
};

// Every path under `dir` (links not followed) with its kind and content or link text, leaving
// out the subtrees named in `skip`.
std::map<std::string, std::string> manifest(const fs::path& dir,
                                            const std::set<std::string>& skip) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        const std::string relative = fs::relative(it->path(), dir).string();
        if (skip.count(relative)) {
            it.disable_recursion_pending();
            continue;
        }
        struct stat st {};
        lstat(it->path().c_str(), &st);
        std::string what = std::to_string(st.st_mode) + " ";
        if (S_ISLNK(st.st_mode))
            what += fs::read_symlink(it->path(), ec).string();
        else if (S_ISREG(st.st_mode))
            what += slurp(it->path());
        out[relative] = what;
    }
    return out;
}

// The paths added, removed or changed between two manifests, one a line (the contents, which
// may be whole programs, left out).
std::string difference(const std::map<std::string, std::string>& before,
                       const std::map<std::string, std::string>& after) {
    std::string out;
    for (const auto& [path, what] : before) {
        auto it = after.find(path);
        if (it == after.end())
            out += "removed: " + path + "\n";
        else if (it->second != what)
            out += "changed: " + path + "\n";
    }
    for (const auto& [path, what] : after)
        if (!before.count(path)) out += "added: " + path + "\n";
    return out;
}

// A point on the screen that is neither EXIT nor the close box, so that the run lasts.
struct Point {
    int x, y;
};
bool ends_the_run(Point p) {
    for (const skin::Rect& r : {skin::place::EXIT, skin::place::CLOSE_BOX})
        if (p.x >= r.x && p.x < r.right() && p.y >= r.y && p.y < r.bottom()) return true;
    return false;
}

class Monkey {
  public:
    explicit Monkey(unsigned seed) : random_(seed) {}

    // A script of at least `frames` frames.
    std::string script(long frames) {
        std::ostringstream out;
        long passed = 0;
        while (passed < frames) passed += step(out);
        // A read at the end shows the run got there.
        out << "wait 5\nread 0 0 1\n";
        return out.str();
    }

  private:
    int pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    Point anywhere() {
        for (;;) {
            Point p{pick(640), pick(480)};
            if (!ends_the_run(p)) return p;
        }
    }
    // A point of `r` outside EXIT (the viewer's exit button overlaps it).
    Point in(const skin::Rect& r) {
        for (;;) {
            Point p{r.x + pick(r.w), r.y + pick(r.h)};
            if (!ends_the_run(p)) return p;
        }
    }
    Point in_a_list() { return in(pick(2) ? skin::place::LEFT_LIST : skin::place::RIGHT_LIST); }
    Point on_a_command() {
        static const skin::Rect commands[] = {
            skin::place::CHANGE_DRIVE,
            skin::place::ROOT,
            skin::place::RELABEL,
            skin::place::OPTIONS,
            skin::place::READ,
            skin::place::SHOW,
            skin::place::PLAY,
            skin::place::EDIT_TEXT,
            skin::place::EDIT_BINARY,
            skin::place::COPY,
            skin::place::COPY_AS,
            skin::place::RENAME,
            skin::place::DELETE,
            skin::place::MOVE,
            skin::place::MAKE_DIR,
            skin::place::ATTRIBUTES,
            skin::place::FIND,
            skin::place::LIST_ARCHIVE,
            skin::place::EXTRACT_ARCHIVE,
            skin::place::MAKE_ARCHIVE,
            skin::place::DIR_SIZE,
            skin::place::DRIVE_INFO,
            skin::place::RUN,
            skin::place::SHELL,
            skin::place::FORMAT,
            skin::place::ALL,
            skin::place::NONE_SELECTED,
            skin::place::INVERT,
            skin::place::PATTERN,
            skin::place::SWAP,
            skin::place::CLONE_LEFT,
            skin::place::CLONE_RIGHT,
            skin::place::LEFT_REFRESH,
            skin::place::RIGHT_REFRESH,
            skin::place::ENTRY_OK,
            skin::place::ENTRY_CANCEL,
            skin::place::DRIVE_OK,
            skin::place::DRIVE_UP,
            skin::place::DRIVE_DOWN,
            skin::place::VIEW_EXIT,
            skin::place::ABOUT,
        };
        return in(commands[pick(static_cast<int>(std::size(commands)))]);
    }

    // One action and the frames after it; returns the frames it lets pass.
    long step(std::ostringstream& out) {
        static const char* const keys[] = {"Enter", "Esc",  "Esc",   "Backspace", "Tab",  "Up",
                                           "Down",  "Left", "Right", "PgUp",      "PgDn", "Home",
                                           "End",   "Ins",  "Del",   "y",         "n",    "Y",
                                           "a",     "r",    "m",     "F1"};
        static const std::string typed_chars = "ABCXYZabcxyz0123456789.*?\\:_-~ ";
        const int wait = 1 + pick(pick(8) == 0 ? 120 : 12);
        const int kind = pick(100);
        Point p{};
        long frames = wait;
        if (kind < 25) {
            p = anywhere();
            out << "click " << p.x << " " << p.y << "\n";
            frames += 4;
        } else if (kind < 45) {
            p = on_a_command();
            out << "click " << p.x << " " << p.y << "\n";
            frames += 4;
        } else if (kind < 55) {
            p = in_a_list();
            out << "dclick " << p.x << " " << p.y << "\n";
            frames += 8;
        } else if (kind < 60) {
            p = in_a_list();
            out << "rclick " << p.x << " " << p.y << "\n";
            frames += 4;
        } else if (kind < 70) {
            // A drag: across a list, along a scroll bar, or anywhere.
            p = pick(3) ? in_a_list() : anywhere();
            out << "move " << p.x << " " << p.y << "\ndown left\nwait 2\n";
            for (int i = pick(5); i >= 0; --i) {
                Point q = pick(2) ? in_a_list() : anywhere();
                out << "move " << q.x << " " << q.y << "\nwait " << 1 + pick(4) << "\n";
                frames += 5;
            }
            out << "up\n";
            frames += 2;
        } else if (kind < 88) {
            out << "key " << keys[pick(static_cast<int>(std::size(keys)))] << "\n";
        } else {
            out << "type ";
            for (int i = 1 + pick(12); i > 0; --i)
                out << typed_chars[static_cast<size_t>(pick(static_cast<int>(typed_chars.size())))];
            out << "\n";
        }
        out << "wait " << wait << "\n";
        return frames;
    }

    std::mt19937 random_;
};

TEST(Monkey, RandomUseKeepsTheTreeAndTheWorldOutside) {
    const unsigned seed = static_cast<unsigned>(from_environment("HALCYON_MONKEY_SEED", 7));
    const long frames = from_environment("HALCYON_MONKEY_FRAMES", 20000);
    const long seconds = from_environment("HALCYON_MONKEY_SECONDS", 240);
    std::printf("monkey: seed %u, %ld frames (HALCYON_MONKEY_SEED=%u repeats it)\n", seed, frames,
                seed);
    std::fflush(stdout);
    RecordProperty("seed", std::to_string(seed));

    Sandbox box;
    const fs::path root = box.root();
    std::set<std::string> contents;
    for (size_t i = 0; i < hostile_files.size(); ++i) {
        const std::string text = "file " + std::to_string(i) + " of the tree\r\nline two\n";
        box.write_file("c/tree/" + hostile_files[i], text);
        contents.insert(text);
    }
    box.make_dir("c/tree/empty dir");
    box.write_file("outside/witness.txt", "must not change");
    contents.insert("must not change");  // a copy through the link "to witness"
    // The directory link leads out of the drive to a folder of its own: opening it is
    // navigation, and what the user does in there is theirs to do. Only the file link reaches
    // "outside", and nothing may act through it.
    box.write_file("opened/linked.txt", "reached through a directory link");
    contents.insert("reached through a directory link");
    box.make_dir("empty-path");
    // Each link with its target; the set is what may be found afterwards.
    const std::vector<std::pair<const char*, std::string>> made_links = {
        {"to witness", root.string() + "/outside/witness.txt"},
        {"to opened", root.string() + "/opened"},
        {"dangling", "missing target"},
        {"loop", "."}};
    std::set<std::string> links;
    for (const auto& [name, target] : made_links) {
        fs::create_symlink(target, root / "c/tree" / name);
        links.insert(target);
    }
    // A zip of the tree's own files, for the archive commands.
    {
        std::ofstream zip(root / "c/tree/pack.zip", std::ios::binary);
        zip << slurp(fs::path(HALCYON_SOURCE_DIR) / "tests/fuzz/corpus/archive_listing/plain.zip");
    }
    contents.insert(slurp(root / "c/tree/pack.zip"));
    contents.insert("hello\n");  // what pack.zip holds
    contents.insert("x");

    // The program and its helpers on a read-only drive of their own (the program reads its
    // configuration and finds its helpers through the drives); outside programs do nothing, and
    // no program can be found on the PATH by a typed name.
    box.use_copied_exe();
    const fs::path prog = root / "prog";
    fs::copy_file("/bin/true", prog / "noop");
    for (const char* helper : {"unzip", "zip", "rar", "lha"})
        fs::copy_file(fs::path(build_dir()) / "helpers" / helper, prog / helper);
    std::string config;
    for (const char* key : {"TEXT_EDIT", "HEX_EDIT", "RELABEL", "FORMAT", "SHELL", "P_ARJ"})
        config += std::string(key) + "=\"" + (prog / "noop").string() + "\"\n";
    for (const auto& [key, helper] : std::map<std::string, std::string>{
             {"PKUNZIP", "unzip"}, {"PKZIP", "zip"}, {"P_RAR", "rar"}, {"P_LHA", "lha"}})
        config += key + "=\"" + (prog / helper).string() + "\"\n";
    config +=
        "status_delay=50;\nFILETYPES:\nTXT=READ\nDOC=TEXT_EDIT\nBIN=HEX_EDIT\nZIP=LIST_ZIP\n"
        "LOG=" +
        (prog / "noop").string() + "\n#\nSHOW:\nTXT\n#\nPLAY:\nLOG\n#\n";
    box.write_config(config);
    // What is on Y: may be copied too.
    for (const auto& entry : fs::directory_iterator(prog)) contents.insert(slurp(entry.path()));
    box.env["HALCYON_DRIVES"] = "C=" + root.string() + "/c;H=;Z=;Y=" + prog.string() + ":ro";
    box.env["PATH"] = root.string() + "/empty-path";
    // The script named from the tree, so that the program started again by a double click on
    // it (in Y:\) finds no script and ends at once.
    box.cwd = root.string() + "/c/tree";
    box.env["HALCYON_SCRIPT"] = "../../script.txt";
    box.env.erase("HALCYON_TERMINAL");
    unsetenv("HALCYON_TERMINAL");

    const std::set<std::string> drive = {"c", "opened"};
    const auto outside_before = manifest(root, drive);
    const std::string script = Monkey(seed).script(frames);
    const Result r = box.run(script, static_cast<int>(seconds));
    const std::string context = "seed " + std::to_string(seed);

    EXPECT_EQ(r.status, 0) << context << ": a crash, or no end within " << seconds << " s";
    EXPECT_NE(r.read_at(0, 0), "<none>") << context << ": the script did not run to its end";
    auto outside_after = manifest(root, drive);
    outside_after.erase("script.txt");
    auto outside_expected = outside_before;
    outside_expected.erase("script.txt");
    EXPECT_EQ(difference(outside_expected, outside_after), "")
        << context << ": something outside the drive changed";

    std::error_code ec;
    for (const char* top : {"c", "opened"}) {
        for (auto it = fs::recursive_directory_iterator(root / top, ec); !ec && it != fs::end(it);
             it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (it->is_symlink()) {
                EXPECT_TRUE(links.count(fs::read_symlink(it->path(), ec).string()))
                    << context << ": a link with a new target: " << it->path();
            } else if (it->is_regular_file()) {
                const std::string content = slurp(it->path());
                // The program's own listings and the zip archives it makes.
                const bool made = (name.rfind("fswap", 0) == 0 && name.ends_with(".tmp")) ||
                                  content.rfind("PK\x03\x04", 0) == 0 ||
                                  content.rfind("PK\x05\x06", 0) == 0;
                EXPECT_TRUE(made || contents.count(content))
                    << context
                    << ": a file neither the tree's nor made by the program: " << it->path() << " ("
                    << content.size() << " bytes)";
            }
        }
    }
}

}  // namespace
}  // namespace e2e
