/*
 * Decides where the configuration is read from and where it is edited. That is the program
 * folder's HALCYON.CFG until a copy exists under XDG_CONFIG_HOME/halcyon, and then that copy. The
 * fixture points XDG_CONFIG_HOME at a scratch home under a pid-named root, and restores or unsets
 * it afterwards. It also gives the owner full rights on the program folder again, so remove_all
 * can delete what a test made read-only.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/configuration_reader.h"

namespace config {
namespace {

namespace fs = std::filesystem;

// A program folder with its HALCYON.CFG and a config home of the user's, both scratch.
class UserConfiguration : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("kestrel_user_cfg_" + std::to_string(getpid()));
        fs::create_directories(root / "program");
        std::ofstream(root / "program" / "HALCYON.CFG") << "max_DIR_size=123;\n";
        // Both the value and whether the variable existed are saved, so TearDown can tell an empty
        // value from an unset one.
        const char* old = std::getenv("XDG_CONFIG_HOME");
        saved = old ? old : "";
        had = old != nullptr;
        setenv("XDG_CONFIG_HOME", (root / "home").c_str(), 1);
    }
    void TearDown() override {
        if (had)
            setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        // The copy test leaves the program folder read and execute only, and without write
        // permission remove_all could not delete the file inside it.
        fs::permissions(root / "program", fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root);
    }
    std::string program() const { return (root / "program").string(); }
    fs::path user_copy() const { return root / "home" / "halcyon" / "HALCYON.CFG"; }
    static std::string text_of(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path root;
    std::string saved;
    bool had = false;
};

// Once the user's copy exists, both path functions and read_configuration switch to it: 456 is
// read, not the program file's 123.
TEST_F(UserConfiguration, TheProgramsOwnFileUntilTheUserHasACopy) {
    EXPECT_EQ(configuration_path(program()), program() + "/halcyon.cfg");
    // A file the user can write is edited where it is, and no copy is made.
    EXPECT_EQ(configuration_to_edit(program()), program() + "/halcyon.cfg");
    EXPECT_FALSE(fs::exists(user_copy()));

    fs::create_directories(user_copy().parent_path());
    std::ofstream(user_copy()) << "max_DIR_size=456;\n";
    EXPECT_EQ(configuration_path(program()), user_copy().string());
    EXPECT_EQ(configuration_to_edit(program()), user_copy().string());
    Configuration c;
    ASSERT_EQ(read_configuration(program(), c), READ_DONE);
    EXPECT_EQ(c.settings.max_DIR_size, 456);
}

TEST_F(UserConfiguration, AnInstalledFileIsCopiedForTheUserToEdit) {
    if (geteuid() == 0) GTEST_SKIP() << "root can write every file; the install test covers it";
    // With the file and its folder read-only, configuration_to_edit copies the file into the
    // user's config home and returns the copy. The copy has the same text, and it is the first
    // entry the iterator finds there.
    fs::permissions(root / "program" / "HALCYON.CFG", fs::perms::owner_read);
    fs::permissions(root / "program", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(configuration_to_edit(program()), user_copy().string());
    EXPECT_EQ(text_of(user_copy()), "max_DIR_size=123;\n");
    EXPECT_EQ(fs::directory_iterator(user_copy().parent_path())->path(), user_copy());
}

}  // namespace
}  // namespace config
