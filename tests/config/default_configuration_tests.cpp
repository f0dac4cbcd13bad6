// The HALCYON.CFG the build writes must read cleanly, with or without the helpers built.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "config/configuration_reader.h"
#include "platform/bios.h"

namespace config {
namespace {

namespace fs = std::filesystem;

// The script is found relative to this source file, three folders up and then in cmake, so the
// test depends on where the source tree sits, not on the build folder.
const fs::path script =
    fs::path(__FILE__).parent_path().parent_path().parent_path() / "cmake" / "make_config.sh";

TEST(DefaultConfiguration, ReadsWithoutPause) {
    const fs::path dir = fs::temp_directory_path() / ("kestrel_defcfg_" + std::to_string(getpid()));
    // Two passes: in the first the helper programs exist in the helpers folder, in the second none
    // do.
    for (bool with_helpers : {true, false}) {
        // The folder is cleared at the start of each pass, so the second pass starts with no
        // helpers and no HALCYON.CFG from the first.
        fs::remove_all(dir);
        fs::create_directories(dir / "helpers");
        fs::create_directories(dir / "bin");
        if (with_helpers) {
            for (const char* name :
                 {"zip", "unzip", "arj", "rar", "lha", "edit", "hex", "label", "format", "open"}) {
                std::ofstream(dir / "helpers" / name) << "#!/bin/sh\n";
            }
        }
        // Desktop programs the lists can name, first on the PATH.
        for (const char* name : {"feh", "mpv", "evince"}) {
            std::ofstream(dir / "bin" / name) << "#!/bin/sh\n";
            // Only these PATH programs are made executable; the helper files are written with
            // default permissions.
            fs::permissions(dir / "bin" / name, fs::perms::owner_all);
        }
        // The script runs with the fake bin folder ahead of the system PATH and with HELPERS_DIR
        // and SHELL fixed, and it writes HALCYON.CFG into the scratch folder.
        const std::string command = "PATH='" + (dir / "bin").string() +
                                    ":/usr/bin:/bin' HELPERS_DIR='" + (dir / "helpers").string() +
                                    "' SHELL=/bin/sh bash '" + script.string() + "' '" +
                                    (dir / "HALCYON.CFG").string() + "'";
        // A non-zero exit from the script stops this test before the reader runs.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;

        platform::keyboard_clear();
        // One key is pushed so that a pause would consume it, which the room check below detects.
        platform::keyboard_host_push('k');
        Configuration c;
        ::testing::internal::CaptureStdout();
        ASSERT_EQ(read_configuration(dir.string() + "/", c), READ_DONE);
        const std::string output = ::testing::internal::GetCapturedStdout();

        EXPECT_TRUE(output.starts_with("Reading configuration file:\n")) << output;
        EXPECT_TRUE(output.ends_with(" PLAY types\n")) << output;
        // Room 14 means the pushed key is still buffered, so no helper was reported missing in
        // either pass.
        EXPECT_EQ(platform::bios_buffer_room(), 14) << "no key awaited";
        platform::keyboard_clear();

        // The generated file leaves every setting at its start value.
        EXPECT_TRUE(c.settings == Settings{});
        EXPECT_EQ(c.helpers.SHELL, "/bin/sh");
        // When a helper is absent, the script writes "none", which the reader accepts without a
        // warning.
        const Helper edit = with_helpers ? Helper((dir / "helpers" / "edit").string()) : "none";
        EXPECT_EQ(c.helpers.TEXT_EDIT, edit);
        EXPECT_EQ(c.helpers.PKUNZIP,
                  with_helpers ? Helper((dir / "helpers" / "unzip").string()) : "none");
        ASSERT_TRUE(find_extension(c.FILETYPES, "lzh"));
        EXPECT_EQ(find_extension(c.FILETYPES, "lzh")->action, "LIST_LHA");
        // Programs are named through the opener only when it was built.
        EXPECT_EQ(bool(find_extension(c.SHOW, "gif")), with_helpers);
        EXPECT_EQ(bool(find_extension(c.PLAY, "mp3")), with_helpers);
        EXPECT_EQ(find_extension(c.FILETYPES, "md")->action, "READ");
        EXPECT_EQ(find_extension(c.FILETYPES, "cpp")->action, "READ");
        if (with_helpers) {
            EXPECT_EQ(find_extension(c.FILETYPES, "jpe")->action,
                      (dir / "helpers" / "with" / "feh").string());
            // The per-program entries under helpers/with are links to the opener one folder up.
            EXPECT_EQ(fs::read_symlink(dir / "helpers" / "with" / "mpv"), "../open");
        }
        // Every SHOW and PLAY type has a program, never a keyword, in FILETYPES.
        for (const FileTypeList* list : {&c.SHOW, &c.PLAY}) {
            // Walks a list that has no actions: skip the leading zero at index 0, step over each
            // NUL-terminated extension, and stop at LIST_END.
            for (size_t i = 1; list->bytes[i] != LIST_END; i += std::strlen(&list->bytes[i]) + 1) {
                auto type = find_extension(c.FILETYPES, &list->bytes[i]);
                ASSERT_TRUE(type) << &list->bytes[i];
                // A path under the scratch folder shows that the action names a program rather
                // than a keyword such as READ.
                EXPECT_TRUE(type->action.starts_with(dir.string())) << type->action;
            }
        }
    }
    // This runs only after both passes. A failed ASSERT returns early and leaves the folder
    // behind.
    fs::remove_all(dir);
}

}  // namespace
}  // namespace config
