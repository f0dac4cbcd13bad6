/*
 * Checks the long-name calls: lfn_find_names finds an entry by alias, by long name in any case, or
 * by pattern, and gives its long name and its alias, which is empty when the long name is itself a
 * valid 8.3 name. It returns a handle that lfn_find_close releases. lfn_make_dir, lfn_rename and
 * lfn_delete_file accept long names and aliases mixed in one path.
 */
#include <cstring>

#include "dos_test_tree.h"
#include "platform/lfn.h"

using namespace platform;

TEST_F(DosTree, LongNamesAndTheirAliases) {
    write_file("c/Long File Name.text");
    write_file("c/README.TXT");
    write_file("c/notes.txt");
    write_file("c/NOTES.TXT");
    struct Case {
        const char* pattern;
        const char* long_name;
        const char* alias;
    } cases[] = {
        {"C:\\LONGFI~1.TEX", "Long File Name.text", "LONGFI~1.TEX"},
        {"C:\\long file name.text", "Long File Name.text", "LONGFI~1.TEX"},
        {"C:\\README.TXT", "README.TXT", ""},
        {"C:\\readme.txt", "README.TXT", ""},
        {"C:\\NOTES.TXT", "NOTES.TXT", ""},
        {"C:\\NOTES~1.TXT", "notes.txt", "NOTES~1.TXT"},
        {"C:\\*.text", "Long File Name.text", "LONGFI~1.TEX"},
    };
    for (const Case& c : cases) {
        char long_name[260] = {}, alias[14] = {};
        // The handle is released after each lookup; any negative value is a failure.
        int h = lfn_find_names(c.pattern, long_name, alias);
        ASSERT_GE(h, 0) << c.pattern;
        EXPECT_STREQ(long_name, c.long_name) << c.pattern;
        EXPECT_STREQ(alias, c.alias) << c.pattern;
        // "notes.txt" only has an alias because "NOTES.TXT" already holds the name NOTES.TXT.
        EXPECT_EQ(lfn_find_close(h), 0);
    }
}

TEST_F(DosTree, MissingNameLeavesTheOutputsAlone) {
    char long_name[260], alias[14];
    std::strcpy(long_name, "untouched");
    std::strcpy(alias, "same");
    // When nothing is found, neither output buffer is written.
    EXPECT_EQ(lfn_find_names("C:\\NOTHERE.TXT", long_name, alias), -1);
    EXPECT_STREQ(long_name, "untouched");
    EXPECT_STREQ(alias, "same");
    EXPECT_EQ(lfn_find_names("C:\\NODIR\\X", long_name, alias), -1);
}

TEST_F(DosTree, LongNameOperations) {
    EXPECT_EQ(lfn_probe(), 0);
    ASSERT_EQ(lfn_make_dir("C:\\My Documents"), 0);
    EXPECT_TRUE(exists("c/My Documents"));
    write_file("c/My Documents/aswap_x.tmp", "copy");
    // The source is named through the directory's alias and the file's short name; the target gets
    // a long name.
    ASSERT_EQ(lfn_rename("C:\\MYDOCU~1\\ASWAP_X.TMP", "C:\\MYDOCU~1\\Quarterly Report.text"), 0);
    EXPECT_EQ(read_file("c/My Documents/Quarterly Report.text"), "copy");
    ASSERT_EQ(dos_change_dir("C:\\My Documents"), 0);
    // The long name is matched in any case, relative to the current DOS directory.
    EXPECT_EQ(lfn_delete_file("quarterly report.text"), 0);
    EXPECT_FALSE(exists("c/My Documents/Quarterly Report.text"));
    EXPECT_EQ(lfn_delete_file("quarterly report.text"), -1);
    EXPECT_EQ(lfn_find_close(-1), -1);
}
