/*
 * Checks the commands table and the guard rule. Each id appears in one row only, and find_command
 * returns a pointer to that row itself. guards_pass stops only the commands whose guards apply.
 * Its answer for some commands also depends on the global panels::cur_drive, which the test sets
 * for each case and restores at the end.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/command_table.h"
#include "panels/drives.h"

namespace {

using namespace core;

TEST(CommandTable, EachIdHasOneRowAndEveryRowIsFound) {
    std::set<int> ids;
    for (const Command& c : commands) {
        EXPECT_TRUE(ids.insert(c.id).second) << c.id;
        // Comparing pointers shows the lookup returns the table's own row, not a copy.
        EXPECT_EQ(find_command(c.id), &c);
    }
    EXPECT_EQ(find_command(CMD_NONE), nullptr);
}

TEST(CommandTable, GuardsStopTheirCommandsOnly) {
    struct Case {
        int id;
        Guards g;
        char drive;
        bool runs;
    } cases[] = {
        {CMD_COPY, {false, false, false}, 'C', true},
        {CMD_COPY, {true, false, false}, 'C', false},
        {CMD_COPY, {false, true, false}, 'C', false},
        {CMD_COPY, {false, false, true}, 'C', false},
        {CMD_DELETE, {false, false, true}, 'C', true},  // no target needed
        {CMD_DELETE, {false, true, false}, 'C', false},
        {CMD_ALL, {false, true, true}, 'C', true},
        {CMD_ALL, {true, false, false}, 'C', false},
        {CMD_LEFT_LIST, {true, true, true}, 'C', true},  // the list judges E itself
        {CMD_SWAP, {true, true, true}, 'C', true},
        {CMD_MAKE_DIR, {true, false, false}, 'C', false},
        {CMD_MAKE_DIR, {true, false, false}, 'A', true},  // an empty floppy may get one
        {CMD_MAKE_DIR, {true, false, false}, 'B', true},
        {CMD_MAKE_DIR, {false, true, true}, 'C', true},
    };
    // cur_drive is shared by every test, so its value is saved here and restored after the loop.
    const char saved = panels::cur_drive;
    for (const Case& c : cases) {
        panels::cur_drive = c.drive;
        EXPECT_EQ(guards_pass(*find_command(c.id), c.g), c.runs) << c.id << " on " << c.drive;
    }
    panels::cur_drive = saved;
}

}  // namespace
