/*
 * Tests the find command's report: the status text find_message gives for each FindResult, and a
 * search from a panel on a drive with no disk, which must fail as not ready before any swap file
 * exists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "panels/panel_state.h"
#include "platform/dos_test_tree.h"
#include "viewer/find_search.h"

namespace {

using viewer::FindResult;

TEST(FindMessage, EveryResult) {
    const viewer::SwapFile swap;
    // Only the first three counts show, in the completed message, as files, directories and hits.
    const viewer::FindCounts counts{12, 3, 2, 0};
    struct Case {
        FindResult result;
        char drive;
        const char* message;
    } cases[] = {
        {FindResult::completed, 'C', "Scanned 12 files and 3 dirs -> Result: 2 hits."},
        {FindResult::aborted, 'C', "Aborted by user."},
        {FindResult::listing_failed, 'C', "System error: Unexpected end of dir!"},
        {FindResult::not_ready, 'A', "Error: Drive not ready! Check disk and try again."},
        {FindResult::not_ready, 'B', "Error: Drive not ready! Check disk and try again."},
        {FindResult::not_ready, 'D', "Error: Drive not ready!"},
        {FindResult::write_failed, 'C', "Error: Write error C:\\fswap.tmp! Out of free space?"},
        {FindResult::not_created, 'C', "Error: Can't open swapfile C:\\fswap.tmp!"},
    };
    // A swap file never made is named by its first name.
    for (const Case& c : cases) {
        // Only drives A and B get the advice to check the disk; both write errors name the swap
        // file's path.
        EXPECT_EQ(viewer::find_message(c.result, counts, swap, c.drive), c.message);
    }
}

using FindSearch = DosTree;

// A panel left on a floppy drive whose disk is gone: no swap file is made.
TEST_F(FindSearch, EmptyFloppyMakesNoSwapFile) {
    // The panels and the active index are shared globals, saved here and put back at the end for
    // the tests that follow.
    panels::PanelState saved = panels::panel[1];
    int saved_active = panels::active_panel;
    panels::panel[1].path = "A:\\";
    panels::panel[1].count = 1;
    panels::active_panel = 1;
    viewer::SwapFile swap;
    viewer::FindCounts counts;
    EXPECT_EQ(viewer::find_in_active_panel("*.TXT", swap, counts), FindResult::not_ready);
    EXPECT_FALSE(swap.is_open());
    EXPECT_TRUE(std::filesystem::is_empty(path("c")));
    panels::panel[1] = saved;
    panels::active_panel = saved_active;
}

}  // namespace
