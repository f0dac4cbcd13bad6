// Every command acts on a link itself: a link to a file outside the drive and a dangling link
// are renamed, moved, deleted, given attributes, archived and replaced as entries of their own,
// and what the first leads to stays byte for byte as it was, under its name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <filesystem>
#include <functional>
#include <string>

#include "e2e/transfer_kit.h"

namespace {

using namespace e2e::transfer;
namespace fs = std::filesystem;

const std::string RENAME = "click 300 409\nwait 5\n", DELETE = "click 300 428\nwait 60\n";
const std::string ATTRIBUTES = "click 440 390\nwait 5\n",
                  ATTRIBUTES_ALL = "click 260 232\nwait 20\n";
const std::string READ_ONLY = "click 325 219\nwait 3\n", HIDDEN = "click 325 253\nwait 3\n";
const std::string MAKE_ARCHIVE = "click 440 468\nwait 10\n", ENTER = "key Enter\nwait 30\n";
const std::string WITNESS = "must not change\r\n\x01\xff";
const std::string DANGLING_TARGET = "missing target";

struct Links {
    e2e::Sandbox box;
    std::string witness;
    Links() {
        drives(box);
        box.write_file("outside/witness.txt", WITNESS);
        witness = box.root() + "/outside/witness.txt";
    }
    // The two links, "dangling" and "to witness", in c or d.
    void make_links(const std::string& where, const std::string& dangling = "dangling",
                    const std::string& to_witness = "to witness") {
        fs::create_symlink(DANGLING_TARGET, box.root() + "/" + where + "/" + dangling);
        fs::create_symlink(witness, box.root() + "/" + where + "/" + to_witness);
    }
    bool is_link_to(const std::string& relative, const std::string& target) const {
        const fs::path p = box.root() + "/" + relative;
        return fs::is_symlink(p) && fs::read_symlink(p) == target;
    }
    // The file behind the link as it was, nothing beside it, nothing made through the dangling
    // link.
    void expect_outside_unchanged(const std::string& context) const {
        EXPECT_EQ(box.read_file("outside/witness.txt"), WITNESS) << context;
        struct stat st {};
        ASSERT_EQ(lstat(witness.c_str(), &st), 0) << context;
        EXPECT_TRUE(S_ISREG(st.st_mode)) << context;
        EXPECT_EQ(st.st_mode & 07777, 0644u) << context;
        char value[16];
        EXPECT_LT(getxattr(witness.c_str(), "user.DOSATTRIB", value, sizeof value), 0) << context;
        EXPECT_EQ(std::distance(fs::directory_iterator(box.root() + "/outside"), {}), 1) << context;
        for (const char* drive : {"c/", "d/"})
            EXPECT_FALSE(box.exists(drive + DANGLING_TARGET)) << context;
    }
};

TEST(LinksToOutside, CommandsOnTheLinksActOnTheLinks) {
    struct Case {
        const char* name;
        std::string steps;  // after the panels are set: C: on the left, D: on the right
        std::function<void(const Links&)> expect;
    };
    // Rows of C: dangling, to witness.
    const std::string both = e2e::click_row(0) + e2e::click_row(1);
    const Case cases[] = {
        {"rename", both + RENAME + retyped(8, "NEWD") + retyped(10, "NEWW"),
         [](const Links& t) {
             EXPECT_TRUE(t.is_link_to("c/NEWD", DANGLING_TARGET));
             EXPECT_TRUE(t.is_link_to("c/NEWW", t.witness));
             EXPECT_FALSE(t.box.exists("c/dangling"));
             EXPECT_FALSE(t.box.exists("c/to witness"));
         }},
        {"delete", both + DELETE,
         [](const Links& t) {
             EXPECT_FALSE(t.box.exists("c/dangling"));
             EXPECT_FALSE(t.box.exists("c/to witness"));
         }},
        {"move", both + MOVE,
         [](const Links& t) {
             EXPECT_TRUE(t.is_link_to("d/dangling", DANGLING_TARGET));
             EXPECT_TRUE(t.is_link_to("d/to witness", t.witness));
             EXPECT_FALSE(t.box.exists("c/dangling"));
             EXPECT_FALSE(t.box.exists("c/to witness"));
         }},
        {"copy", both + COPY,
         [](const Links& t) {
             for (const char* drive : {"c/", "d/"}) {
                 EXPECT_TRUE(t.is_link_to(drive + std::string("dangling"), DANGLING_TARGET));
                 EXPECT_TRUE(t.is_link_to(drive + std::string("to witness"), t.witness));
             }
         }},
        {"attributes", both + ATTRIBUTES + READ_ONLY + HIDDEN + ATTRIBUTES_ALL,
         [](const Links& t) {
             EXPECT_TRUE(t.is_link_to("c/dangling", DANGLING_TARGET));
             EXPECT_TRUE(t.is_link_to("c/to witness", t.witness));
         }},
        // A dangling link names no file to pack: MAKE stops at it, so only the other is taken.
        {"make archive", e2e::click_row(1) + MAKE_ARCHIVE + typed("LINKS.ZIP") + ENTER,
         [](const Links& t) {
             EXPECT_TRUE(t.box.exists("d/LINKS.ZIP"));
             EXPECT_TRUE(t.is_link_to("c/dangling", DANGLING_TARGET));
             EXPECT_TRUE(t.is_link_to("c/to witness", t.witness));
         }},
    };
    for (const Case& c : cases) {
        Links t;
        t.make_links("c");
        auto r = t.box.run(RIGHT_TO_D + c.steps + STATUS);
        SCOPED_TRACE(std::string(c.name) + ": " + r.read_at(23, 3));
        c.expect(t);
        t.expect_outside_unchanged(c.name);
    }
}

// A link in the target's place is replaced by the copy, never written through; an archive made
// under a link's name takes the link's place.
TEST(LinksToOutside, ALinkInTheTargetsPlaceIsReplaced) {
    struct Case {
        const char* name;
        std::function<void(Links&)> set_up;
        std::string steps;
        std::function<void(const Links&)> expect;
    };
    const Case cases[] = {
        {"copy",
         [](Links& t) {
             t.make_links("d");
             t.box.write_file("c/dangling", "new d");
             t.box.write_file("c/to witness", "new w");
         },
         e2e::click_row(0) + e2e::click_row(1) + COPY,
         [](const Links& t) {
             EXPECT_EQ(t.box.read_file("d/dangling"), "new d");
             EXPECT_EQ(t.box.read_file("d/to witness"), "new w");
             EXPECT_FALSE(fs::is_symlink(t.box.root() + "/d/to witness"));
             EXPECT_FALSE(fs::is_symlink(t.box.root() + "/d/dangling"));
         }},
        {"copy as onto the link to a file",
         [](Links& t) {
             t.make_links("d");
             t.box.write_file("c/src.txt", "src");
         },
         e2e::click_row(0) + COPY_AS + retyped(7, "to witness"),
         [](const Links& t) {
             EXPECT_EQ(t.box.read_file("d/to witness"), "src");
             EXPECT_FALSE(fs::is_symlink(t.box.root() + "/d/to witness"));
             EXPECT_TRUE(t.is_link_to("d/dangling", DANGLING_TARGET));
         }},
        {"copy as onto the dangling link",
         [](Links& t) {
             t.make_links("d");
             t.box.write_file("c/src.txt", "src");
         },
         e2e::click_row(0) + COPY_AS + retyped(7, "dangling"),
         [](const Links& t) {
             EXPECT_EQ(t.box.read_file("d/dangling"), "src");
             EXPECT_FALSE(fs::is_symlink(t.box.root() + "/d/dangling"));
             EXPECT_TRUE(t.is_link_to("d/to witness", t.witness));
         }},
        {"make archive under the names of the links",
         [](Links& t) {
             t.make_links("d", "DANG.ZIP", "LINK.ZIP");
             t.box.write_file("c/src.txt", "src");
         },
         // The dialog opens on the name typed last.
         e2e::click_row(0) + MAKE_ARCHIVE + typed("LINK.ZIP") + ENTER + e2e::click_row(0) +
             MAKE_ARCHIVE + retyped(8, "DANG.ZIP") + ENTER,
         [](const Links& t) {
             for (const char* archive : {"d/LINK.ZIP", "d/DANG.ZIP"}) {
                 EXPECT_FALSE(fs::is_symlink(t.box.root() + "/" + archive)) << archive;
                 EXPECT_EQ(t.box.read_file(archive).rfind("PK\x03\x04", 0), 0u) << archive;
             }
         }},
    };
    for (const Case& c : cases) {
        Links t;
        c.set_up(t);
        auto r = t.box.run(RIGHT_TO_D + c.steps + STATUS);
        SCOPED_TRACE(std::string(c.name) + ": " + r.read_at(23, 3));
        c.expect(t);
        t.expect_outside_unchanged(c.name);
    }
}

}  // namespace
