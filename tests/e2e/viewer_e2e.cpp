// The text viewer through READ: the text test, the page, scrolling by button and key, the
// position text, the ways out, and files longer than a table of lines would hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/file_command_kit.h"

namespace {

using namespace e2e;

const std::string READ = click_on(place::READ, 6);
const std::string POSITION = "read 272 444 24\n";
const std::string EXIT_VIEWER = click_on(place::VIEW_EXIT, 4);
const std::string CLOSE_BOX = click_on(place::CLOSE_BOX, 10);

// Row n of the page, all 79 characters.
std::string page_row(int n) {
    return "read 5 " + std::to_string(23 + 12 * n) + " 79\n";
}
// The text padded to 79 characters (UTF-8, as the screen is read back).
std::string pad79(const std::string& text) {
    size_t chars = 0;
    for (char c : text) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return text + std::string(79 - chars, ' ');
}
std::string position(const std::string& text) {
    return text + std::string(24 - text.size(), ' ');
}
std::string key(const std::string& name) {
    return "key " + name + "\nwait 3\n";
}

std::string crlf(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "\r\n";
    return text;
}

std::string numbered_lines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\n";
    return text;
}

// A sandbox whose C: holds the one file `name`; the script selects it and starts READ.
struct OneFile {
    Sandbox box;
    OneFile(const std::string& name, const std::string& content) {
        use_settings(box, "");
        box.write_file("c/" + name, content);
    }
    Result view(const std::string& then) {
        return box.run("wait 3\n" + click_row(0) + READ + AWAY + then);
    }
};

TEST(Viewer, ShowsTheFileWithItsNameAndPosition) {
    OneFile f("notes.txt", "first line\nsecond line\n");
    auto r = f.view(READ_STATUS + POSITION + page_row(0) + page_row(1) + page_row(2) + "shot " +
                    f.box.root() + "/viewer.png\n" + EXIT_VIEWER + READ_STATUS + read_row(0));
    auto reads = r.reads();
    ASSERT_GE(reads.size(), 7u) << r.output;
    EXPECT_EQ(reads[0], line70("File name: notes.txt"));
    EXPECT_EQ(reads[1], position("Position: 0/2"));
    EXPECT_EQ(reads[2], pad79("first line"));
    EXPECT_EQ(reads[3], pad79("second line"));
    EXPECT_EQ(reads[4], pad79(""));
    // Exit puts the main screen back as it was.
    EXPECT_EQ(r.read_at(4, 52).substr(0, 9), "notes.txt");
}

// The text test looks at the first 999 characters, a line break of two bytes being one.
TEST(Viewer, TextTestEndsAtTheCharacter999) {
    struct Case {
        std::string content;
        bool shown;
    };
    const std::vector<Case> cases = {
        {std::string(998, 'a') + '\x01', false},
        {std::string(999, 'a') + '\x01', true},
        {"\x08", false},
        {"\x09\x0c\x1b\xe9\xff", true},
        {crlf(499) + std::string(499, 'a') + '\x01', false},
        {crlf(500) + std::string(499, 'a') + '\x01', true},
    };
    for (const Case& c : cases) {
        OneFile f("data.txt", c.content);
        auto r = f.view(READ_STATUS + POSITION);
        if (c.shown) {
            EXPECT_EQ(r.read_at(23, 3), line70("File name: data.txt")) << c.content.size();
        } else {
            EXPECT_EQ(r.read_at(23, 3), line70("Error: File data.txt is not a text file."))
                << c.content.size();
        }
    }
}

TEST(Viewer, EmptyFileShowsAnEmptyPage) {
    OneFile f("empty.txt", "");
    auto r = f.view(POSITION + page_row(0) + key("End") + key("Down") + POSITION);
    EXPECT_EQ(r.read_at(272, 444), position("Position: 0/0")) << r.output;
    EXPECT_EQ(r.reads()[1], pad79(""));
}

// Exactly one page cannot move; one line more moves by that line.
TEST(Viewer, ThirtyFourAndThirtyFiveLines) {
    OneFile page("page.txt", numbered_lines(34));
    auto r =
        page.view(key("End") + key("PgDn") + key("Down") + POSITION + page_row(0) + page_row(33));
    auto reads = r.reads();
    ASSERT_EQ(reads.size(), 3u) << r.output;
    EXPECT_EQ(reads[0], position("Position: 0/34"));
    EXPECT_EQ(reads[1], pad79("line 1"));
    EXPECT_EQ(reads[2], pad79("line 34"));

    OneFile more("more.txt", numbered_lines(35));
    r = more.view(key("End") + POSITION + page_row(0) + page_row(33) + key("Home") + POSITION +
                  page_row(0));
    reads = r.reads();
    ASSERT_EQ(reads.size(), 5u) << r.output;
    EXPECT_EQ(reads[0], position("Position: 1/35"));
    EXPECT_EQ(reads[1], pad79("line 2"));
    EXPECT_EQ(reads[2], pad79("line 35"));
    EXPECT_EQ(reads[3], position("Position: 0/35"));
    EXPECT_EQ(reads[4], pad79("line 1"));
}

TEST(Viewer, LinesAsShown) {
    struct Case {
        std::string content;
        std::vector<std::string> rows;
    };
    std::string hundred;
    for (int i = 0; i < 100; ++i) hundred += static_cast<char>('0' + i % 10);
    const std::vector<Case> cases = {
        // The last line without a line break shows every character.
        {"one\ntwo words", {"one", "two words"}},
        {"dos\r\nlines\r\n", {"dos", "lines"}},
        {std::string(79, 'x') + "\n", {std::string(79, 'x')}},
        {hundred + "\n", {hundred.substr(0, 79)}},
        // A tab is four blanks wherever it stands.
        {"\tA\nab\tc\nabc\t\td\n", {"    A", "ab    c", "abc        d"}},
        // UTF-8 text shows as its characters; a byte outside UTF-8 as the font's own.
        {"caf\xc3\xa9 \xe2\x94\x80\n\xe9t\xe9\n",
         {"caf\xc3\xa9 \xe2\x94\x80", "\xce\x98t\xce\x98"}},
    };
    for (const Case& c : cases) {
        OneFile f("text.txt", c.content);
        std::string script;
        for (size_t i = 0; i < c.rows.size(); ++i) script += page_row(static_cast<int>(i));
        auto reads = f.view(script).reads();
        ASSERT_EQ(reads.size(), c.rows.size()) << c.content;
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(reads[i], pad79(c.rows[i])) << c.content;
    }
}

// A line of 3000 characters is read as 1999 and the rest.
TEST(Viewer, LongLineIsTwoLines) {
    OneFile f("long.txt", std::string(1999, 'a') + std::string(1001, 'b') + "\nend\n");
    auto r = f.view(POSITION + page_row(0) + page_row(1) + page_row(2));
    auto reads = r.reads();
    ASSERT_EQ(reads.size(), 4u) << r.output;
    EXPECT_EQ(reads[0], position("Position: 0/3"));
    EXPECT_EQ(reads[1], std::string(79, 'a'));
    EXPECT_EQ(reads[2], std::string(79, 'b'));
    EXPECT_EQ(reads[3], pad79("end"));
}

TEST(Viewer, ButtonsAndKeysScroll) {
    OneFile f("many.txt", numbered_lines(100));
    const std::string line_down = click_on(place::VIEW_LINE_DOWN);
    const std::string line_up = click_on(place::VIEW_LINE_UP);
    const std::string page_down = click_on(place::VIEW_PAGE_DOWN);
    const std::string page_up = click_on(place::VIEW_PAGE_UP);
    const std::string last = click_on(place::VIEW_LAST_PAGE);
    const std::string first = click_on(place::VIEW_FIRST_PAGE);
    auto r =
        f.view(line_down + line_down + POSITION + page_row(0) + line_up + POSITION + page_down +
               POSITION + page_row(33) + page_up + POSITION + last + POSITION + page_row(33) +
               first + POSITION + key("PgDn") + key("PgDn") + POSITION + key("Up") + POSITION +
               key("PgUp") + POSITION + key("End") + key("Down") + POSITION);
    std::vector<std::string> expected = {
        position("Position: 2/100"),
        pad79("line 3"),
        position("Position: 1/100"),
        position("Position: 35/100"),
        pad79("line 69"),
        position("Position: 1/100"),
        position("Position: 66/100"),
        pad79("line 100"),
        position("Position: 0/100"),
        position("Position: 66/100"),
        position("Position: 65/100"),
        position("Position: 31/100"),
        position("Position: 66/100"),
    };
    EXPECT_EQ(r.reads(), expected) << r.output;
}

// A held line button scrolls a line a pass; a held page button with the left button pages once.
TEST(Viewer, HeldButtons) {
    OneFile f("many.txt", numbered_lines(200));
    auto r = f.view(move_to(place::VIEW_LINE_DOWN) + "down left\nwait 10\nup\nwait 3\n" + POSITION +
                    move_to(place::VIEW_PAGE_DOWN) + "down left\nwait 10\nup\nwait 3\n" + POSITION +
                    move_to(place::VIEW_PAGE_DOWN) + "down right\nwait 3\nup\nwait 3\n" + POSITION);
    auto reads = r.reads();
    ASSERT_EQ(reads.size(), 3u) << r.output;
    int after_lines = std::stoi(reads[0].substr(10));
    EXPECT_GE(after_lines, 4);
    EXPECT_EQ(std::stoi(reads[1].substr(10)), after_lines + 34);
    EXPECT_GT(std::stoi(reads[2].substr(10)), after_lines + 68);
}

TEST(Viewer, PageDownKeyWithThePointerOnExit) {
    OneFile f("many.txt", numbered_lines(100));
    auto r = f.box.run("wait 3\n" + click_row(0) + READ + move_to(place::VIEW_EXIT) + "wait 3\n" +
                       key("PgDn") + POSITION + page_row(0));
    auto reads = r.reads();
    ASSERT_EQ(reads.size(), 2u) << r.output;
    EXPECT_EQ(reads[0], position("Position: 34/100"));
    EXPECT_EQ(reads[1], pad79("line 35"));
}

// Escape leaves READ with its message; so does Escape while the lines are counted.
TEST(Viewer, EscapeAbortsRead) {
    Sandbox box;
    use_settings(box, "");
    box.write_file("c/a.txt", "a\n");
    box.write_file("c/b.txt", "b\n");
    auto r = box.run("wait 3\n" + click_row(0) + click_row(1) + READ + "key Esc\nwait 6\n" + AWAY +
                     READ_STATUS + read_row(0));
    EXPECT_EQ(r.read_at(23, 3), line70("Aborted by user... ")) << r.output;
    EXPECT_EQ(r.read_at(4, 52).substr(0, 5), "a.txt");
}

// READ goes through the selected files; a binary one in the middle asks whether to go on.
TEST(Viewer, ReadWithABinaryFileInTheMiddle) {
    struct Case {
        std::string answer;
        bool third_shown;
    };
    for (const Case& c : {Case{"c", true}, Case{"a", false}, Case{"Esc", false}}) {
        Sandbox box;
        use_settings(box, "");
        box.write_file("c/a.txt", "first file\n");
        box.write_file("c/b.bin", std::string("\x00\x01\x02", 3));
        box.write_file("c/c.txt", "third file\n");
        auto r =
            box.run("wait 3\n" + click_row(0) + click_row(1) + click_row(2) + READ + page_row(0) +
                    EXIT_VIEWER + READ_STATUS + key(c.answer) + AWAY + READ_STATUS + page_row(0));
        auto reads = r.reads();
        ASSERT_EQ(reads.size(), 4u) << r.output;
        EXPECT_EQ(reads[0], pad79("first file"));
        EXPECT_EQ(reads[1],
                  line70("Error: File b.bin is not a text file. Press <A>bort/<C>ontinue."));
        if (c.third_shown) {
            EXPECT_EQ(reads[2], line70("File name: c.txt")) << c.answer;
            EXPECT_EQ(reads[3], pad79("third file"));
        } else {
            EXPECT_EQ(reads[2], line70("")) << c.answer;
        }
    }
}

// The close box leaves the viewer and the whole system.
TEST(Viewer, CloseBoxEndsTheSystem) {
    OneFile f("a.txt", "a\n");
    auto r = f.view(CLOSE_BOX + "read 23 3 10\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.reads().size(), 0u) << r.output;
}

// A double-clicked text file opens in the viewer; its close box ends the system as well.
TEST(Viewer, CloseBoxOfADoubleClickedFileEndsTheSystem) {
    OneFile f("a.txt", "a\n");
    auto r = f.box.run("wait 3\n" + click_row(0, 1, 6, "dclick") + AWAY + READ_STATUS + CLOSE_BOX +
                       "read 23 3 10\n");
    EXPECT_EQ(r.status, 0);
    auto reads = r.reads();
    ASSERT_EQ(reads.size(), 1u) << r.output;
    EXPECT_EQ(reads[0], line70("File name: a.txt"));
    EXPECT_NE(r.output.find("Thank You for using Kestrel Manager."), std::string::npos);
}

// More lines than a fixed table of 24000 would hold are counted and paged to the last one.
TEST(Viewer, FileLargerThanATablePagedToItsEnd) {
    OneFile f("big.txt", numbered_lines(60000));
    auto r = f.view(key("End") + POSITION + page_row(33) + key("PgUp") + page_row(0) + key("Up") +
                    page_row(0));
    auto reads = r.reads();
    ASSERT_EQ(reads.size(), 4u) << r.output;
    EXPECT_EQ(reads[0], position("Position: 59966/60000"));
    EXPECT_EQ(reads[1], pad79("line 60000"));
    EXPECT_EQ(reads[2], pad79("line 59933"));
    EXPECT_EQ(reads[3], pad79("line 59932"));
}

}  // namespace
