// The HALCYON.CFG the build writes must read cleanly, with or without the helpers built.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "config/configuration_reader.h"
#include "platform/bios.h"

namespace config {
namespace {

namespace fs = std::filesystem;

const fs::path script =
    fs::path(__FILE__).parent_path().parent_path().parent_path() / "cmake" / "make_config.sh";

TEST(DefaultConfiguration, ReadsWithoutPause) {
    const fs::path dir = fs::temp_directory_path() / ("kestrel_defcfg_" + std::to_string(getpid()));
    for (bool with_helpers : {true, false}) {
        fs::remove_all(dir);
        fs::create_directories(dir / "helpers");
        if (with_helpers) {
            for (const char* name :
                 {"zip", "unzip", "arj", "rar", "lha", "edit", "hex", "label", "format"}) {
                std::ofstream(dir / "helpers" / name) << "#!/bin/sh\n";
            }
        }
        const std::string command = "HELPERS_DIR='" + (dir / "helpers").string() +
                                    "' SHELL=/bin/sh bash '" + script.string() + "' '" +
                                    (dir / "HALCYON.CFG").string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;

        platform::keyboard_clear();
        platform::keyboard_host_push('k');
        Configuration c;
        ::testing::internal::CaptureStdout();
        ASSERT_EQ(read_configuration(dir.string() + "/", c), READ_DONE);
        const std::string output = ::testing::internal::GetCapturedStdout();

        EXPECT_TRUE(output.starts_with("Reading configuration file:\n")) << output;
        EXPECT_TRUE(output.ends_with(" SHOW types\n6 PLAY types\n")) << output;
        EXPECT_EQ(platform::bios_buffer_room(), 14) << "no key awaited";
        platform::keyboard_clear();

        EXPECT_TRUE(c.settings == Settings{});
        EXPECT_EQ(c.helpers.SHELL, "/bin/sh");
        const Helper edit = with_helpers ? Helper((dir / "helpers" / "edit").string()) : "none";
        EXPECT_EQ(c.helpers.TEXT_EDIT, edit);
        EXPECT_EQ(c.helpers.PKUNZIP,
                  with_helpers ? Helper((dir / "helpers" / "unzip").string()) : "none");
        ASSERT_TRUE(find_extension(c.FILETYPES, "lzh"));
        EXPECT_EQ(find_extension(c.FILETYPES, "lzh")->action, "LIST_LHA");
        EXPECT_TRUE(find_extension(c.SHOW, "gif"));
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace config
