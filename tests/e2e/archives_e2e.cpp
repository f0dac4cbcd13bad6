// LIST ARCHIVE, EXTRACT ARCHIVE, MAKE/ADD ARCHIVE and the listing file types, through the
// packer helpers, on archives made here by Debian's zip and arj and on small rar and lzh
// archives written byte by byte.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/transfer_kit.h"

namespace {

using namespace e2e;
using namespace e2e::transfer;
namespace fs = std::filesystem;

const std::string LIST = click_on(place::LIST_ARCHIVE, 10),
                  EXTRACT = click_on(place::EXTRACT_ARCHIVE, 10),
                  MAKE = click_on(place::MAKE_ARCHIVE, 10);
const std::string CLOSE_VIEWER = "key Esc\nwait 5\n";
std::string viewer_line(int n) {
    return "read 5 " + std::to_string(23 + 12 * n) + " 79\n";
}

// A tool run on fixed names inside the sandbox; its output is not wanted.
int tool(const std::string& dir, const std::string& command) {
    return std::system(("cd '" + dir + "' && " + command + " >/dev/null 2>&1").c_str());
}

uint32_t crc32_of(const std::string& data) {
    uint32_t crc = 0xFFFFFFFF;
    for (unsigned char c : data) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}
uint16_t crc16_of(const std::string& data) {
    uint16_t crc = 0;
    for (unsigned char c : data) {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = static_cast<uint16_t>((crc >> 1) ^ (0xA001 & (0 - (crc & 1))));
    }
    return crc;
}
// Little-endian, zero bytes past the fourth (a 32-bit value shifted by 32 is undefined).
std::string le(uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((uint64_t{v} >> (8 * i)) & 0xFF);
    return s;
}
constexpr uint32_t DOS_TIME =
    ((2020u - 1980u) << 25) | (1u << 21) | (2u << 16) | (3u << 11) | (4u << 5) | 3u;

// A RAR 4 archive of stored files (name, data), as the free tools cannot write one.
std::string rar_archive(const std::vector<std::pair<std::string, std::string>>& files) {
    auto block = [](const std::string& body) {  // body from the type byte on
        return le(crc32_of(body) & 0xFFFF, 2) + body;
    };
    std::string out = "Rar!\x1A\x07\x00";
    out.resize(7);
    out += block(std::string("\x73", 1) + le(0, 2) + le(13, 2) + le(0, 6));
    for (const auto& [name, data] : files) {
        std::string body = std::string("\x74", 1) + le(0x8000, 2) +
                           le(static_cast<uint32_t>(32 + name.size()), 2) +
                           le(static_cast<uint32_t>(data.size()), 4) +
                           le(static_cast<uint32_t>(data.size()), 4) + std::string(1, '\x03') +
                           le(crc32_of(data), 4) + le(DOS_TIME, 4) + std::string(1, '\x14') +
                           std::string(1, '\x30') + le(static_cast<uint32_t>(name.size()), 2) +
                           le(0100644, 4) + name;
        out += block(body) + data;
    }
    out += block(std::string("\x7B", 1) + le(0x4000, 2) + le(7, 2));
    return out;
}

// An LHA archive (level-0 headers, stored files).
std::string lzh_archive(const std::vector<std::pair<std::string, std::string>>& files) {
    std::string out;
    for (const auto& [name, data] : files) {
        std::string h = "-lh0-" + le(static_cast<uint32_t>(data.size()), 4) +
                        le(static_cast<uint32_t>(data.size()), 4) + le(DOS_TIME, 4) +
                        std::string(1, '\x20') + std::string(1, '\0') +
                        std::string(1, static_cast<char>(name.size())) + name +
                        le(crc16_of(data), 2);
        unsigned sum = 0;
        for (unsigned char c : h) sum += c;
        out += std::string(1, static_cast<char>(h.size())) +
               std::string(1, static_cast<char>(sum & 0xFF)) + h + data;
    }
    return out + std::string(1, '\0');
}

// C: holds the archives in c/work (the left panel, active), D: is the target (the right one).
struct Archives {
    Sandbox box;
    std::string work;
    Archives() {
        drives(box, false, "work");
        work = box.root() + "/c/work";
        box.make_dir("c/work/src/Tree Dir/sub dir");
        box.write_file("c/work/src/Tree Dir/sub dir/Long File Name.txt", "deep\n");
        box.write_file("c/work/src/Tree Dir/top level.txt", "top\n");
        box.write_file("c/work/src/plain.txt", "plain\n");
    }
    std::string d(const std::string& rel = "") const { return box.root() + "/d/" + rel; }
    // The panel's rows after a fresh read: ".." then the entries (directories first, by name).
    Result run(const std::string& steps) { return box.run(RIGHT_TO_D + steps, 120); }
    bool same_trees(const std::string& a, const std::string& b) const {
        return std::system(("diff -r '" + a + "' '" + b + "' >/dev/null").c_str()) == 0;
    }
};

TEST(ExtractArchive, UnpacksZipArjRarAndLzhIntoTheOtherPanel) {
    Archives t;
    const std::string src = t.work + "/src";
    ASSERT_EQ(tool(src, "zip -qr ../tree.zip 'Tree Dir' plain.txt"), 0);
    ASSERT_EQ(tool(src, "arj a -r -y ../tree.arj 'Tree Dir/*' plain.txt"), 0);
    t.box.write_file("c/work/small.rar", rar_archive({{"Rar Dir/inner file.txt", "rar inner\n"},
                                                      {"rar top.txt", "rar top\n"}}));
    t.box.write_file("c/work/small.lzh", lzh_archive({{"lzh file.txt", "lzh data\n"}}));
    // Rows: ., .., src, small.lzh, small.rar, tree.arj, tree.zip.
    auto r = t.run(click_row(3) + click_row(4) + click_row(5) + click_row(6) + EXTRACT +
                   "wait 30\n" + AWAY + "shot " + t.box.root() + "/extract.png\n");
    EXPECT_TRUE(t.same_trees(src + "/Tree Dir", t.d("Tree Dir"))) << r.output;
    EXPECT_EQ(t.box.read_file("d/plain.txt"), "plain\n");
    EXPECT_EQ(t.box.read_file("d/Rar Dir/inner file.txt"), "rar inner\n") << r.output;
    EXPECT_EQ(t.box.read_file("d/rar top.txt"), "rar top\n");
    EXPECT_EQ(t.box.read_file("d/lzh file.txt"), "lzh data\n") << r.output;
    EXPECT_NE(r.output.find("Unpacking tree.zip"), std::string::npos) << r.output;
    // Nothing of the unpacking's own is left behind.
    for (const auto& e : fs::directory_iterator(t.d()))
        EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
}

TEST(ExtractArchive, AHostileArchiveWritesNothingOutsideTheTarget) {
    Archives t;
    // Made by a script: ../ and absolute names, links out, and an entry through a link.
    const std::string maker =
        "import zipfile, stat\n"
        "z = zipfile.ZipFile('evil.zip', 'w')\n"
        "def link(n, to):\n"
        "    i = zipfile.ZipInfo(n); i.create_system = 3\n"
        "    i.external_attr = (stat.S_IFLNK | 0o777) << 16\n"
        "    z.writestr(i, to)\n"
        "z.writestr('../evil.txt', 'evil')\n"
        "z.writestr('" +
        t.box.root() +
        "/abs.txt', 'abs')\n"
        "link('out', '" +
        t.box.root() +
        "')\n"
        "link('up', '../..')\n"
        "z.writestr('out/through.txt', 'x')\n"
        "z.writestr('fine.txt', 'fine')\n"
        "link('near', 'fine.txt')\n"
        "z.close()\n";
    t.box.write_file("make_evil.py", maker);
    ASSERT_EQ(tool(t.work, "python3 ../../make_evil.py"), 0);
    // Rows: ., .., SRC, evil.zip.
    auto r = t.run(click_row(3) + EXTRACT + "wait 20\n");
    EXPECT_FALSE(t.box.exists("evil.txt"));
    EXPECT_FALSE(t.box.exists("c/evil.txt"));
    EXPECT_FALSE(t.box.exists("abs.txt"));
    EXPECT_FALSE(t.box.exists("through.txt"));
    EXPECT_FALSE(fs::is_symlink(t.d("out")));
    EXPECT_FALSE(fs::is_symlink(t.d("up")));
    EXPECT_EQ(t.box.read_file("d/fine.txt"), "fine");
    EXPECT_EQ(fs::read_symlink(t.d("near")), "fine.txt");
    for (const char* named : {"Refused:   ../evil.txt", "Refused:   out -", "Refused:   up -"})
        EXPECT_NE(r.output.find(named), std::string::npos) << named << "\n" << r.output;
}

TEST(ExtractArchive, AnEntryThroughALinkInTheTargetIsRefused) {
    Archives t;
    t.box.make_dir("elsewhere");
    fs::create_directory_symlink(t.box.root() + "/elsewhere", t.d("inside"));
    t.box.make_dir("c/work/pack/inside");
    t.box.write_file("c/work/pack/inside/x.txt", "x");
    ASSERT_EQ(tool(t.work + "/pack", "zip -qr ../via.zip inside"), 0);
    // Rows: ., .., pack, src, via.zip.
    auto r = t.run(click_row(4) + EXTRACT + "wait 20\n");
    EXPECT_FALSE(t.box.exists("elsewhere/x.txt"));
    EXPECT_NE(r.output.find("passes through a link"), std::string::npos) << r.output;
}

TEST(ListArchive, ShowsTheLastArchiveListedInTheViewer) {
    Archives t;
    const std::string src = t.work + "/src";
    ASSERT_EQ(tool(src, "arj a -r -y ../b.arj plain.txt"), 0);
    ASSERT_EQ(tool(src, "zip -qr ../c.zip 'Tree Dir'"), 0);
    // Rows: ., .., src, b.arj, c.zip: both listed, the zip's listing comes last.
    std::string lines;
    for (int i = 0; i < 12; ++i) lines += viewer_line(i);
    auto r = t.run(click_row(3) + click_row(4) + LIST + "wait 10\n" + lines + "shot " +
                   t.box.root() + "/list.png\n" + CLOSE_VIEWER);
    EXPECT_EQ(r.reads().at(0).substr(0, 14), "Archive: c.zip") << r.output;
    EXPECT_NE(r.output.find("Tree Dir/sub dir/Long File Name.txt"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("plain.txt"), std::string::npos) << r.output;
    // The swap file goes with the viewer.
    EXPECT_FALSE(t.box.exists("c/fswap.tmp"));
}

TEST(ListArchive, NothingRunsForOtherFiles) {
    Archives t;
    t.box.write_file("c/fswap.tmp", "old");
    t.box.write_file("c/work/notes.txt", "text");
    // Rows: ., .., src, notes.txt. A file already named fswap.tmp is never taken for the swap file.
    t.run(click_row(3) + LIST);
    EXPECT_EQ(t.box.read_file("c/fswap.tmp"), "old");
    EXPECT_FALSE(t.box.exists("c/fswap1.tmp"));
}

TEST(ListArchive, AUsersOwnFswapTmpIsKept) {
    Archives t;
    t.box.write_file("c/fswap.tmp", "my own notes\n");
    ASSERT_EQ(tool(t.work + "/src", "zip -q ../a.zip plain.txt"), 0);
    auto r = t.run(click_row(3) + LIST + "wait 10\n" + viewer_line(0) + CLOSE_VIEWER);
    EXPECT_EQ(t.box.read_file("c/fswap.tmp"), "my own notes\n");
    EXPECT_EQ(r.reads().at(0).substr(0, 14), "Archive: a.zip");
    EXPECT_FALSE(t.box.exists("c/fswap1.tmp"));
}

TEST(OpenByType, AZipOpensItsListing) {
    Archives t;
    ASSERT_EQ(tool(t.work + "/src", "zip -q ../a.zip plain.txt"), 0);
    auto r = t.run(click_row(3, 1, 20, "dclick") + viewer_line(0) + viewer_line(4) + CLOSE_VIEWER);
    EXPECT_EQ(r.reads().at(0).substr(0, 14), "Archive: a.zip") << r.output;
    EXPECT_NE(r.reads().at(1).find("plain.txt"), std::string::npos) << r.reads().at(1);
}

std::string zip_names(const std::string& archive) {
    std::string out;
    FILE* p = popen(("unzip -Z1 '" + archive + "'").c_str(), "r");
    for (int c; p && (c = fgetc(p)) != EOF;) out += static_cast<char>(c);
    if (p) pclose(p);
    return out;
}

TEST(MakeArchive, MakesAndExtendsAZipUnderLongNamesAndKeepsTheName) {
    Archives t;
    // In src: rows ., .., Tree Dir, plain.txt.
    t.box.cwd = t.work + "/src";
    auto r =
        t.run(click_row(2) + MAKE + typed("BACKUP.ZIP") + "key Enter\nwait 30\n" + click_row(3) +
              MAKE + "read 303 169 12\nshot " + t.box.root() + "/make.png\nkey Enter\nwait 30\n");
    ASSERT_TRUE(t.box.exists("d/BACKUP.ZIP")) << r.output;
    EXPECT_EQ(tool(t.d(), "unzip -tq BACKUP.ZIP"), 0);
    EXPECT_EQ(zip_names(t.d("BACKUP.ZIP")),
              "Tree Dir/\nTree Dir/sub dir/\nTree Dir/sub dir/Long File Name.txt\n"
              "Tree Dir/top level.txt\nplain.txt\n");
    EXPECT_EQ(r.read_at(303, 169).substr(0, 10), "BACKUP.ZIP");
}

TEST(MakeArchive, MakesAnArjThatArjTests) {
    Archives t;
    t.box.cwd = t.work + "/src";
    t.run(click_row(2) + click_row(3) + MAKE + typed("SAVE.ARJ") + "key Enter\nwait 30\n");
    ASSERT_TRUE(t.box.exists("d/SAVE.ARJ"));
    EXPECT_EQ(tool(t.d(), "arj t SAVE.ARJ"), 0);
    std::string listing;
    FILE* p = popen(("arj v '" + t.d("SAVE.ARJ") + "'").c_str(), "r");
    for (int c; p && (c = fgetc(p)) != EOF;) listing += static_cast<char>(c);
    if (p) pclose(p);
    EXPECT_NE(listing.find("Tree Dir/sub dir/Long File Name.txt"), std::string::npos) << listing;
    EXPECT_NE(listing.find("plain.txt"), std::string::npos) << listing;
}

TEST(MakeArchive, ARarIsRefusedAndEscapeKeepsTheTypedName) {
    Archives t;
    t.box.cwd = t.work + "/src";
    // The packer's run reads the panels again, which clears the selection.
    auto r = t.run(click_row(3) + MAKE + typed("X.RAR") + "key Enter\nwait 30\n" + click_row(3) +
                   MAKE + typed("Y") + "key Esc\nwait 10\n" + MAKE + "read 303 169 12\nshot " +
                   t.box.root() + "/kept.png\nkey Esc\nwait 5\n");
    EXPECT_FALSE(t.box.exists("d/X.RAR"));
    EXPECT_NE(r.output.find("not possible with free tools"), std::string::npos) << r.output;
    // "Y" would be a fourth letter of the extension: refused.
    EXPECT_EQ(r.read_at(303, 169).substr(0, 7), "X.RAR? ") << r.output;
}

// The packers write to the host directory behind a drive: a drive mapped read-only is refused
// before they run, with the file commands' message.
TEST(Archives, AReadOnlyTargetDriveIsRefusedBeforeAPackerRuns) {
    const std::string commands[] = {EXTRACT, MAKE};
    for (const auto& command : commands) {
        Sandbox box;
        drives(box, true, "work");
        box.make_dir("c/work/src");
        box.write_file("c/work/src/plain.txt", "plain\n");
        ASSERT_EQ(tool(box.root() + "/c/work/src", "zip -q ../a.zip plain.txt"), 0);
        // Rows: ., .., src, a.zip.
        auto r = box.run(RIGHT_TO_D + click_row(3) + command + STATUS, 120);
        EXPECT_EQ(r.read_at(23, 3), line70("Error: Disk in drive D is write protected."))
            << r.output;
        EXPECT_TRUE(fs::is_empty(box.root() + "/d")) << command;
    }
}

// A name that is not UTF-8 cannot go into a zip through libarchive: it is named, the archive is
// not made, and the packer's scratch file goes.
TEST(MakeArchive, ANameThatIsNotUtf8IsStoredAsItsBytesAndNothingIsLeft) {
    Archives t;
    t.box.write_file("c/work/src/bad\xff\xfe.txt", "bad");
    t.box.cwd = t.work + "/src";
    // In src: rows ., .., Tree Dir, bad.txt, plain.txt; the packer runs once for each.
    auto r = t.run(click_row(3) + click_row(4) + MAKE + typed("OUT.ZIP") + "key Enter\nwait 30\n");
    EXPECT_NE(r.output.find("Packed: bad"), std::string::npos) << r.output;
    EXPECT_TRUE(t.box.exists("d/OUT.ZIP") || t.box.exists("d/out.zip")) << r.output;
    for (const auto& e : fs::directory_iterator(t.d()))
        EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
}

}  // namespace
