#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/hosts/headless/script.h"
#include "platform/hosts/session_recorder.h"
#include "platform/key_codes.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Poll = Host::Poll;

struct Recording {
    fs::path file =
        fs::temp_directory_path() / ("kestrel_rec_" + std::to_string(getpid()) + ".txt");
    ~Recording() { fs::remove(file); }
    // The script's lines without the comment lines at its head.
    std::string body() const {
        std::ifstream in(file);
        std::string line, out;
        while (std::getline(in, line))
            if (!line.starts_with("#")) out += line + "\n";
        return out;
    }
};

TEST(SessionRecorder, CountsFramesAsTheHeadlessHostDoes) {
    Recording r;
    {
        SessionRecorder rec(r.file.string());
        ASSERT_TRUE(rec.ok());
        rec.poll(Poll::Mouse);  // the first poll starts the script: frame 0
        rec.frame();
        rec.frame();
        rec.move(10, 20);
        rec.move(11, 21);  // the same frame: one move
        rec.buttons(1);
        rec.poll(Poll::Mouse);
        EXPECT_FALSE(rec.poll(Poll::Keyboard));  // a first poll of its kind: no frame
        EXPECT_TRUE(rec.poll(Poll::Mouse));      // a repeated poll: a frame passes
        rec.buttons(0);
        rec.frame();
        rec.key(key_code_for_name("F3"));
        rec.key(key_code_for_name("a"));
        rec.key(0x1E00);  // Alt+A has no name
        rec.frame();
        rec.frame();
    }
    EXPECT_EQ(r.body(),
              "wait 2\nmove 11 21\ndown left\nwait 1\nup\nwait 1\nkey F3\nkey a\nkey 0x1E00\n"
              "wait 2\nshot " +
                  r.file.stem().string() + ".png\n");
    // The headless host reads every line of it.
    std::ifstream in(r.file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(headless::parse_script(text.str()).size(), 11u);
}

TEST(SessionRecorder, FirstFrameCountsFromWhereTheScriptStarts) {
    Recording r;
    {
        SessionRecorder rec(r.file.string());
        rec.frame();  // a retrace wait starts the script at frame 1
        rec.frame();
        rec.buttons(2);
        rec.finish();
        rec.key(0x011B);  // after the end nothing more is written
    }
    EXPECT_EQ(r.body(), "wait 1\ndown right\nshot " + r.file.stem().string() + ".png\n");
}

TEST(SessionRecorder, ShotIsNamedAfterTheRecordingWithoutFolders) {
    EXPECT_EQ(SessionRecorder::shot_name("/tmp/bug/copy-fails.txt"), "copy-fails.png");
    EXPECT_EQ(SessionRecorder::shot_name("session"), "session.png");
    EXPECT_EQ(SessionRecorder::shot_name("dir.d/.hidden"), ".hidden.png");
}

TEST(KeyCodes, EveryCodeHasANameThatReadsBack) {
    for (unsigned code : {0x1E61u, 0x1E41u, 0x3920u, 0x1C0Du, 0x011Bu, 0x48E0u, 0x4800u, 0x8600u,
                          0x1E00u, 0x2C1Au, 0x0000u}) {
        std::string name = key_name_for_code(static_cast<uint16_t>(code));
        EXPECT_EQ(key_code_for_name(name), code) << name;
    }
    EXPECT_EQ(key_name_for_code(0x3920), "Space");
    EXPECT_EQ(key_name_for_code(0x1E00), "0x1E00");
}

}  // namespace
}  // namespace platform
