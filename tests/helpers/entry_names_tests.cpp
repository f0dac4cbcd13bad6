/*
 * Checks check_entry_name and link_stays_inside against tables of stored names and link texts.
 * Each table pairs an input with the outcome expected of it.
 */
#include <gtest/gtest.h>

#include "helpers/archive/entry_names.h"

namespace {

using archive_kit::check_entry_name;
using archive_kit::link_stays_inside;

TEST(EntryNames, NamesThatStayInsideAndNamesThatDoNot) {
    struct Case {
        const char* stored;
        bool refused;
        std::vector<std::string> parts;
    } cases[] = {
        {"a/b.txt", false, {"a", "b.txt"}},
        {"./a//b/", false, {"a", "b"}},
        {"Long Name ü.txt", false, {"Long Name ü.txt"}},
        {"a\\..\\b", false, {"a\\..\\b"}},  // a backslash is part of a host name
        {"..a/b..", false, {"..a", "b.."}},
        {"../evil", true, {}},
        {"a/../../evil", true, {}},
        {"a/..", true, {}},
        {"/etc/passwd", true, {}},
        {"", true, {}},
        {"./", true, {}},
    };
    for (const Case& c : cases) {
        archive_kit::EntryPath e = check_entry_name(c.stored);
        // A name counts as refused when refused holds any text, and parts are compared only for
        // names that are accepted.
        EXPECT_EQ(!e.refused.empty(), c.refused) << c.stored;
        if (!c.refused) EXPECT_EQ(e.parts, c.parts) << c.stored;
    }
}

// From the table: a link at depth d may climb only by leading "..", at most d - 1 of them. For
// example, at {"d", "l"} "../file" passes but "../../file" does not, and any ".." after a name
// fails.
TEST(EntryNames, LinksPointInsideOnlyByLeadingStepsWithinTheirDepth) {
    struct Case {
        std::vector<std::string> at;
        const char* text;
        bool inside;
    } cases[] = {
        {{"l"}, "file", true},
        {{"l"}, "./dir/file", true},
        {{"d", "l"}, "../file", true},
        {{"d", "e", "l"}, "../../x/y", true},
        {{"l"}, "../file", false},
        {{"d", "l"}, "../../file", false},
        {{"l"}, "/etc", false},
        {{"l"}, "", false},
        {{"d", "l"}, "x/../../..", false},  // ".." after a name could climb through a link
        {{"d", "l"}, "x/../y", false},
    };
    for (const Case& c : cases) EXPECT_EQ(link_stays_inside(c.at, c.text), c.inside) << c.text;
}

}  // namespace
