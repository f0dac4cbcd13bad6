/*
 * Checks how the layer starts host programs: parse_command_line splits a DOS command line into
 * words plus input and output redirection, dos_exec starts a program with its arguments as given,
 * and dos_command parses a line and runs it with its redirections. Programs run in the host
 * directory behind the current DOS directory and see the drive mapping and DOS directory in the
 * environment, and shell syntax in arguments or file names stays plain text.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "dos_test_tree.h"
#include "platform/command_line.h"

using namespace platform;

TEST(CommandLine, WordsAndRedirections) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
        const char* input;
        const char* output;
        bool append;
    } cases[] = {
        {"pkunzip>c:\\fswap.tmp -vb NAME.ZIP",
         {"pkunzip", "-vb", "NAME.ZIP"},
         "",
         "c:\\fswap.tmp",
         false},
        {"arj  >c:\\fswap.tmp l X.ARJ", {"arj", "l", "X.ARJ"}, "", "c:\\fswap.tmp", false},
        {"sort<IN.TXT>>OUT.TXT", {"sort"}, "IN.TXT", "OUT.TXT", true},
        {"a > b < c", {"a"}, "c", "b", false},
        {"echo \"quoted words\" $(x) `y` ;z |w &&v",
         {"echo", "\"quoted", "words\"", "$(x)", "`y`", ";z", "|w", "&&v"},
         "",
         "",
         false},
        {"FORMAT A: /q /v:LABEL", {"FORMAT", "A:", "/q", "/v:LABEL"}, "", "", false},
    };
    // Redirections are found with or without blanks around them; ">>" sets append; quotes and
    // shell operators are not interpreted and stay as words.
    for (const Case& c : cases) {
        CommandLine parsed;
        ASSERT_TRUE(parse_command_line(c.line, parsed)) << c.line;
        EXPECT_EQ(parsed.words, c.words) << c.line;
        EXPECT_EQ(parsed.input, c.input) << c.line;
        EXPECT_EQ(parsed.output, c.output) << c.line;
        EXPECT_EQ(parsed.append, c.append) << c.line;
    }
    CommandLine parsed;
    // A redirection with no target, or one followed directly by another redirection, makes parsing
    // fail.
    EXPECT_FALSE(parse_command_line("cat >", parsed));
    EXPECT_FALSE(parse_command_line("cat < >x", parsed));
}

TEST_F(DosTree, DirectStartPassesTheArgumentsUnchanged) {
    make_dir("c/work");
    ASSERT_EQ(dos_change_dir("C:\\WORK"), 0);
    // Each argument reaches the program as one word, with no shell expansion, so touch creates
    // files with these exact names.
    EXPECT_EQ(dos_exec("touch", {"a b", "$(touch PWNED)", "semi;colon", "`touch PWNED`"}), 0);
    for (const char* name : {"a b", "$(touch PWNED)", "semi;colon", "`touch PWNED`"})
        EXPECT_TRUE(exists(std::string("c/work/") + name)) << name;
    EXPECT_FALSE(exists("c/work/PWNED"));
    EXPECT_FALSE(exists("PWNED"));
}

TEST_F(DosTree, StartFailuresAndExitStatus) {
    write_file("c/plain", "not a program");
    write_file("c/script", "touch PWNED\n");
    chmod(path("c/script").c_str(), 0755);
    EXPECT_EQ(dos_exec("no-such-program-anywhere", {}), -1);
    EXPECT_EQ(dos_exec("C:\\PLAIN", {}), -1);
    // The file is executable but lacks an interpreter line, so starting it fails.
    EXPECT_EQ(dos_exec("C:\\SCRIPT", {}), -1);  // no interpreter line: never handed to a shell
    EXPECT_FALSE(exists("c/PWNED"));
    EXPECT_EQ(dos_exec("true", {}), 0);
    // The exit status comes back as the result.
    EXPECT_EQ(dos_exec("FALSE", {}), 1);  // found on PATH in lower case
    EXPECT_EQ(dos_exec("/usr/bin/true", {}), 0);
    EXPECT_EQ(dos_command(""), -1);
}

TEST_F(DosTree, ProgramsRunInTheCurrentDirectoryWithTheDosEnvironment) {
    make_dir("c/Sub Dir");
    // "Sub Dir" is reached through its alias.
    ASSERT_EQ(dos_change_dir("C:\\SUBDIR~1"), 0);
    EXPECT_EQ(dos_command("pwd >WHERE.TXT"), 0);
    // The program runs in the host directory behind the current DOS directory, and WHERE.TXT is
    // written there.
    EXPECT_EQ(read_file("c/Sub Dir/WHERE.TXT"), path("c/Sub Dir") + "\n");
    EXPECT_EQ(dos_command("env >C:\\ENV.TXT"), 0);
    std::string env = read_file("c/ENV.TXT");
    // The environment carries the drive mapping and the current DOS directory.
    EXPECT_NE(env.find("\nHALCYON_DRIVES=" + dos_drive_mapping() + "\n"), std::string::npos);
    EXPECT_NE(env.find("\nHALCYON_CWD=C:\\SUBDIR~1\n"), std::string::npos);
}

TEST_F(DosTree, InterpreterRedirectsAndNothingElse) {
    write_file("c/IN.TXT", "b\na\n");
    EXPECT_EQ(dos_command("sort<IN.TXT>OUT.TXT"), 0);
    EXPECT_EQ(read_file("c/OUT.TXT"), "a\nb\n");
    EXPECT_EQ(dos_command("cat IN.TXT >>OUT.TXT"), 0);
    // ">>" appends to the earlier output instead of replacing it.
    EXPECT_EQ(read_file("c/OUT.TXT"), "a\nb\nb\na\n");
    EXPECT_EQ(
        dos_command("printf %s\\n $(touch PWNED) ;touch `touch PWNED` |touch &&touch >OUT.TXT"), 0);
    // printf gets each operator and substitution as a literal argument and prints one per line;
    // nothing else runs.
    EXPECT_EQ(read_file("c/OUT.TXT"), "$(touch\nPWNED)\n;touch\n`touch\nPWNED`\n|touch\n&&touch\n");
    EXPECT_FALSE(exists("c/PWNED"));
    // A missing input file makes the command fail.
    EXPECT_EQ(dos_command("cat <MISSING.TXT"), -1);
}

TEST_F(DosTree, HostileFileNamesReachProgramsAsData) {
    write_file("c/x; touch PWNED", "payload");
    // The host name, shell characters included, is listed under a single 8.3 alias.
    std::vector<std::string> names = list_names("C:\\X*.*");
    ASSERT_EQ(names.size(), 1u);
    // Host programs take their arguments as they are; the interpreter's own redirection
    // is where a DOS name meets the host.
    EXPECT_EQ(dos_command(("cat <" + names[0] + " >OUT.TXT").c_str()), 0);
    EXPECT_EQ(read_file("c/OUT.TXT"), "payload");
    EXPECT_FALSE(exists("c/PWNED"));
}

TEST_F(DosTree, RedirectionToAReadOnlyDriveStartsNothing) {
    make_dir("d");
    map("D=" + path("d") + ":ro");
    // The output target lies on a drive mapped read-only, so the command fails before touch runs.
    EXPECT_EQ(dos_command("touch C:\\RAN >D:\\OUT.TXT"), -1);
    EXPECT_FALSE(exists("c/RAN"));
    EXPECT_FALSE(exists("d/OUT.TXT"));
}
