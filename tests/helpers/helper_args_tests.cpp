/*
 * Checks that parse_arguments gathers switch letters only up to the archive name, and keeps every
 * later word as it is.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/archive/helper_args.h"

namespace {

// leading counts the words up to and including the archive name. "--" ends switches, a lone "-" is
// a word, "-vb" gives "vb", and "-P" gives "p".
TEST(HelperArguments, NamesAfterTheArchiveAreNeverSwitches) {
    struct Case {
        std::vector<std::string> args;
        size_t leading;
        const char* switches;
        std::vector<std::string> words;
    } cases[] = {
        {{"-P", "-r", "C:\\A.ZIP", "-rf", "-P"}, 1, "pr", {"C:\\A.ZIP", "-rf", "-P"}},
        {{"C:\\ARCHIVE", "-rf"}, 1, "", {"C:\\ARCHIVE", "-rf"}},
        {{"-d", "-o", "--", "-X.ZIP", "-T"}, 1, "do", {"-X.ZIP", "-T"}},
        {{"-vb", "B.ZIP"}, 1, "vb", {"B.ZIP"}},
        {{"x", "-y", "A.RAR", "-y"}, 2, "y", {"x", "A.RAR", "-y"}},
        {{"a", "-r", "-y", "S.ARJ", "-rf", "--"}, 2, "ry", {"a", "S.ARJ", "-rf", "--"}},
        {{"-", "x"}, 1, "", {"-", "x"}},
    };
    for (const Case& c : cases) {
        // argv[0] is a placeholder, and copy provides writable char buffers for the char** the
        // parser takes.
        std::vector<char*> argv{const_cast<char*>("helper")};
        std::vector<std::string> copy = c.args;
        for (std::string& a : copy) argv.push_back(a.data());
        archive_kit::Arguments a =
            archive_kit::parse_arguments(static_cast<int>(argv.size()), argv.data(), c.leading);
        EXPECT_EQ(a.switches, c.switches) << c.args.back();
        EXPECT_EQ(a.words, c.words) << c.args.back();
    }
}

}  // namespace
