// Set-up and script pieces of the COPY, COPY AS and MOVE end-to-end tests: C: and D: in the
// sandbox, the left panel active on C:'s start directory and the right one on D:.
#pragma once

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "e2e/e2e_kit.h"
#include "e2e/file_command_kit.h"

namespace e2e::transfer {

inline const std::string STATUS = AWAY + READ_STATUS;
// A name written after a message stands at its own column, off the message's character grid.
inline std::string status_and_name(int name_x) {
    return STATUS + "read " + std::to_string(name_x) + " 3 50\n";
}
inline bool starts(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}
inline const std::string COPY = click_on(place::COPY, 300);
inline const std::string COPY_AS = click_on(place::COPY_AS, 5);
inline const std::string MOVE = click_on(place::MOVE, 300);
inline const std::string ALL = click_on(place::ALL);
inline const std::string ROOT = click_on(place::ROOT);
// The right panel to drive D:, then the left panel active again.
inline const std::string RIGHT_TO_D = "wait 3\n" + click_on(place::RIGHT_PATH) +
                                      click_on(place::CHANGE_DRIVE) + "key d\nwait 5\n" +
                                      click_on(place::LEFT_PATH);

using e2e::line70;
using e2e::typed;
// The long-name editor opens on the old name: rub it out first.
inline std::string retyped(size_t old_length, const std::string& text) {
    std::string s;
    for (size_t i = 0; i < old_length; ++i) s += "key Backspace\n";
    return s + "wait " + std::to_string(old_length + 2) + "\n" + typed(text) +
           "key Enter\nwait 300\n";
}

// Messages stay on the status line until they are read.
inline void keep_messages(Sandbox& box) {
    use_settings(box, "");
}

// C: is <root>/c, D: is <root>/d (read-only when asked); the process starts in c/<start>.
inline void drives(Sandbox& box, bool d_read_only = false, const std::string& start = "") {
    keep_messages(box);
    box.make_dir("d");
    box.env["HALCYON_DRIVES"] =
        "C=" + box.root() + "/c;D=" + box.root() + "/d" + (d_read_only ? ":ro" : "");
    if (!start.empty()) box.cwd = box.make_dir("c/" + start);
}

// A small tmpfs over <root>/<relative> for as long as it lives; `mounted` is false unless root.
struct SmallDisk {
    std::string where;
    bool mounted = false;
    SmallDisk(Sandbox& box, const char* size, const std::string& relative = "d")
        : where(box.make_dir(relative)) {
        if (geteuid() == 0)
            mounted = mount("tmpfs", where.c_str(), "tmpfs", 0,
                            (std::string("size=") + size).c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted) umount2(where.c_str(), MNT_DETACH);
    }
};

inline bool read_only(Sandbox& box, const std::string& relative) {
    struct stat st {};
    return stat((box.root() + "/" + relative).c_str(), &st) == 0 && !(st.st_mode & S_IWUSR);
}
inline std::string dos_attributes(Sandbox& box, const std::string& relative) {
    char text[16] = {};
    ssize_t n =
        getxattr((box.root() + "/" + relative).c_str(), "user.DOSATTRIB", text, sizeof text - 1);
    return n > 0 ? std::string(text, size_t(n)) : "";
}

}  // namespace e2e::transfer
