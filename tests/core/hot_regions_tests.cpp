/*
 * Checks ui::hit_test on the main screen's region table and on an empty one. hit_test returns the
 * id of the first region in table order that contains the point, and CMD_NONE where none does.
 * Edges are inclusive: (0,0) and (16,16) both hit the close box, while the single column 357
 * between COPY and COPY AS hits nothing. The table ends at its END_OF_TABLE row.
 */
#include <gtest/gtest.h>

#include "core/command_ids.h"
#include "core/hot_regions.h"

namespace {

using namespace core;

TEST(HitTest, MainTableAnswersInTableOrder) {
    struct Case {
        int x, y, id;
    } cases[] = {
        {599, 17, CMD_RIGHT_PATH},  // the path line wins the shared column
        {599, 36, CMD_RIGHT_PATH},
        {600, 17, CMD_RIGHT_REFRESH},
        {598, 20, CMD_RIGHT_PATH},
        {0, 0, CMD_CLOSE_BOX},
        {16, 16, CMD_CLOSE_BOX},
        {17, 5, CMD_NONE},  // the status line is no region
        {356, 390, CMD_COPY},
        {357, 390, CMD_NONE},
        {358, 390, CMD_COPY_AS},
        {383, 390, CMD_COPY_AS},
        {639, 477, CMD_FORMAT},
        {639, 479, CMD_NONE},
        {127, 470, CMD_NONE},  // the gap between grid columns
        {0, 402, CMD_NONE},    // the gap between grid rows
        {2, 49, CMD_LEFT_LIST},
        {293, 354, CMD_LEFT_LIST},
        {296, 100, CMD_LEFT_SCROLL_BAR},
        {320, 200, CMD_SWAP},
        {320, 150, CMD_CLONE_RIGHT},
        {320, 250, CMD_CLONE_LEFT},
        {320, 330, CMD_CENTRE_CHANGE_DRIVE},
        {610, 5, CMD_ABOUT},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::hit_test(main_hot_regions, c.x, c.y), c.id) << c.x << "," << c.y;
}

TEST(HitTest, TableHasFortyEightRegionsAndNoUnusedIds) {
    int n = 0;
    // Counts rows up to the END_OF_TABLE marker, checking on the way that ids 31 and 38 are never
    // used.
    while (main_hot_regions[n].id != ui::END_OF_TABLE) {
        EXPECT_NE(main_hot_regions[n].id, 31);
        EXPECT_NE(main_hot_regions[n].id, 38);
        ++n;
    }
    EXPECT_EQ(n, 48);
}

TEST(HitTest, EmptyTableAnswersNothing) {
    const ui::HotRegion table[] = {{ui::END_OF_TABLE, 0, 0, 0, 0}};
    // A table holding only the end marker returns 0 for any point.
    EXPECT_EQ(ui::hit_test(table, 0, 0), 0);
}

}  // namespace
