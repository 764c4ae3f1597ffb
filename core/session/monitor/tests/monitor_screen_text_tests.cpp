// The research client's screen as the message window shows it, line by
// line: which lines end it, which become empty, how empty lines collapse.
#include "core/session/monitor/monitor_screen_text.h"
#include "core/session/tests/core_test_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;
using namespace core::tests;

namespace {

struct Shown {
    std::string text;
    int linesTaken = 0;  // lines added before one ended the text
};

Shown show(HINSTANCE module, const std::vector<std::string>& lines, int size = kScreenTextBytes)
{
    std::vector<char> buffer(static_cast<size_t>(size), 'x');
    ScreenText text(module, buffer.data(), size);
    Shown shown;
    for (const auto& line : lines) {
        if (!text.add(line.c_str()))
            break;
        ++shown.linesTaken;
    }
    shown.text = buffer.data();
    return shown;
}

}  // namespace

TEST(ScreenText, EndsAtTheFirstHelpLineAndCollapsesEmptyLines)
{
    struct Row {
        const char* name;
        std::vector<std::string> lines;
        const char* text;
        int linesTaken;
    };
    const Row rows[] = {
        {"trailing blanks go", {"Two  ", "lines   "}, "Two\r\nlines\r\n", 2},
        {"empty lines collapse to one", {"A", "", "   ", "", "B"}, "A\r\n\r\nB\r\n", 5},
        {"a leading empty line stays", {"", "", "A"}, "\r\nA\r\n", 3},
        {"the PAGES hint becomes empty",
         {"A", "Note the use of the PAGES key in response to prompts.", "B"},
         "A\r\n\r\nB\r\n",
         3},
        {"the hint without regard to case", {"A", "USE OF THE PAGES KEY IN RESPONSE", "", "B"}, "A\r\n\r\nB\r\n", 4},
        {"You may edit the", {"A", "You may edit the citation", "B"}, "A\r\n", 1},
        {"To return to QUIRA", {"A", "To return to QUIRA, press ENTER.", "B"}, "A\r\n", 1},
        {"To search a different", {"A", "To search a different file", "B"}, "A\r\n", 1},
        {"To see a different case", {"A", "To see a different case, type", "B"}, "A\r\n", 1},
        {"To see examples of", {"A", "To see examples of citations", "B"}, "A\r\n", 1},
        {"To see a list of", {"A", "To see a list of libraries", "B"}, "A\r\n", 1},
        {"Please edit the", {"A", "Please edit the request", "B"}, "A\r\n", 1},
        {"For further explanation", {"A", "For further explanation, press", "B"}, "A\r\n", 1},
        {"H key (for HELP)", {"A", "H key (for HELP) explains", "B"}, "A\r\n", 1},
        {"a help line without regard to case", {"A", "TO RETURN TO quira", "B"}, "A\r\n", 1},
        {"a help text inside a line is text",
         {"A", "Press the H key (for HELP)", "B"},
         "A\r\nPress the H key (for HELP)\r\nB\r\n",
         3},
        {"a help line first shows nothing", {"To return to QUIRA", "A"}, "", 0},
        {"an empty line before the help line stays", {"A", "", "To return to QUIRA"}, "A\r\n\r\n", 2},
    };
    CoreTestMachine m;
    m.run([&](HINSTANCE module) {
        for (const auto& row : rows) {
            const Shown shown = show(module, row.lines);
            EXPECT_EQ(shown.text, row.text) << row.name;
            EXPECT_EQ(shown.linesTaken, row.linesTaken) << row.name;
        }
    });
}

TEST(ScreenText, NeverWritesPastItsBuffer)
{
    CoreTestMachine m;
    m.run([&](HINSTANCE module) {
        std::vector<char> buffer(16, 'x');
        buffer.push_back('#');  // a guard byte past the end
        ScreenText text(module, buffer.data(), 16);
        EXPECT_TRUE(text.add("A line that does not fit"));
        EXPECT_TRUE(text.add("nor does this"));
        EXPECT_EQ(std::string(buffer.data()), "A line that doe");
        EXPECT_EQ(buffer.back(), '#');

        // A whole screen of full lines fits the window's buffer.
        const std::string full(80, 'W');
        std::vector<std::string> screen(kLastScreenTextLine - kFirstScreenTextLine + 1, full);
        const Shown shown = show(module, screen);
        EXPECT_EQ(shown.text.size(), screen.size() * 82);
    });
}
