// DGETAPPWINDOW and its enumeration callback CHECKWINDOWNAME as a macro
// calls them.
#include "core/delivery/macro_functions/tests/macro_library.h"

#include <gtest/gtest.h>

#include <string>

using namespace core::tests;
using namespace core::macro::tests;

namespace {

constexpr const char kWordTitle[] = "Microsoft Word - BRIEF.DOC";
constexpr const char kClientTitle[] = "QUIRA-MERVA Research Software Version 4.0";
constexpr const char kNotepadTitle[] = "Notepad - LETTER.TXT";

}  // namespace

TEST(AppWindow, FindsTheFirstWindowWhoseTitleBeginsWithOrHoldsThePattern)
{
    // With its 407 characters this title is longer than the callback takes, so the answer holds
    // the first 299.
    const std::string longTitle = "Long - " + std::string(400, 'L');
    // No title begins with this run of "L", and without a leading star it may not match further
    // in.
    const std::string longPattern(300, 'L');
    struct Row {
        const char* pattern;
        std::string title;
    };
    // A leading star lets the pattern match anywhere, and without it the title has to begin with
    // the pattern. "*Research Software" therefore finds the client window and "Research Software*"
    // does not. A trailing star makes no difference.
    const Row rows[] = {
        {"Microsoft Word*", kWordTitle},
        {"Microsoft Word", kWordTitle},
        {"microsoft WORD - brief", kWordTitle},
        {"*BRIEF", kWordTitle},
        {"*brief.doc*", kWordTitle},
        {"*Research Software", kClientTitle},
        {"Research Software*", ""},
        {"Notepad - LETTER.TXT", kNotepadTitle},
        {"Notepad - LETTER.TXT and more", ""},
        {"Nothing*", ""},
        {"Long*", longTitle.substr(0, 299)},
        {longPattern.c_str(), ""},
        {nullptr, ""},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        // All four windows stay up for all rows, so each pattern has to pick its own among them.
        const HWND windows[] = {makeCallerWindow(kWordTitle), makeCallerWindow(kClientTitle),
                                makeCallerWindow(kNotepadTitle), makeCallerWindow(longTitle.c_str())};
        for (const auto& row : rows)
            EXPECT_EQ(macro.appWindow(row.pattern), row.title) << "pattern \"" << textOf(row.pattern) << "\"";
        for (HWND window : windows)
            DestroyWindow(window);
    });
}

TEST(AppWindow, TakesTheFirstMatchInTheOrderOfTheWindows)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        const HWND older = makeCallerWindow("Microsoft Word - OLD.DOC");
        const HWND newer = makeCallerWindow("Microsoft Word - NEW.DOC");
        // Windows are enumerated from the top down, so raising one makes it the first match,
        // whichever was created first.
        BringWindowToTop(older);
        EXPECT_EQ(macro.appWindow("Microsoft Word*"), "Microsoft Word - OLD.DOC");
        BringWindowToTop(newer);
        EXPECT_EQ(macro.appWindow("Microsoft Word*"), "Microsoft Word - NEW.DOC");
        // With the top match gone, the search has to go on to the window below it.
        DestroyWindow(newer);
        EXPECT_EQ(macro.appWindow("Microsoft Word*"), "Microsoft Word - OLD.DOC");
        DestroyWindow(older);
        EXPECT_EQ(macro.appWindow("Microsoft Word*"), "");
    });
}

TEST(AppWindow, ItsCallbackStopsAtAMatchOfTheLastPattern)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        const HWND word = makeCallerWindow(kWordTitle);
        const HWND client = makeCallerWindow(kClientTitle);
        // This call leaves "Research" as the stored pattern, without its star. The direct calls of
        // the callback below compare with it, so the test cannot go on if the search fails.
        ASSERT_EQ(macro.appWindow("*Research"), kClientTitle);
        struct Row {
            HWND window;
            LPARAM matchAtStart;
            BOOL result;
        };
        // A result of 0 ends the enumeration and 1 continues it. The client title holds "Research"
        // but does not begin with it, so it stops the search only when matching anywhere. A window
        // handle of 0 has no title to match and also continues.
        const Row rows[] = {{client, 0, 0}, {client, 1, 1}, {word, 0, 1}, {word, 1, 1}, {0, 0, 1}};
        for (const auto& row : rows)
            EXPECT_EQ(macro.checkWindowName(row.window, row.matchAtStart), row.result)
                << "window " << row.window << ", at start " << row.matchAtStart;
        DestroyWindow(word);
        DestroyWindow(client);
    });
}
