// The message window against the research client stand-in: what it shows of
// the client's screen, the keys that close it, its frame and system menu,
// the owner it holds modal, and the error box when a line is missing.
#include "core/session/monitor/activity_monitor.h"
#include "core/session/monitor/message_window.h"
#include "core/session/monitor/message_window_layout.h"
#include "core/session/monitor/tests/monitor_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace core;
using namespace core::tests;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

// The service's parenthesised name, for its error boxes.
constexpr UINT kServiceTitleString = 128;  // "(QUIRASEE)"

// A screen whose fifteenth line is the research client's help line.
const std::vector<std::string> kNothingFoundScreen = {
    "QUIRA-MERVA                                               Citation Service",
    "No documents satisfy your request.",
    "",
    "",
    "Your citation: 214 ARD 999",
    "     ",
    "Check the citation and try again.      ",
    "Note the use of the PAGES key in response to prompts.",
    "",
    "QUIRASEE found no cases.",
    "Line eleven",
    "Line twelve",
    "",
    "Line fourteen",
    "To return to QUIRA, press ENTER.",
    "Line sixteen",
    "Line seventeen",
    "",
    "Line nineteen",
    "Line twenty",
    "Line twenty-one",
    "Line twenty-two",
    "Line twenty-three",
    "Line twenty-four",
};

const char kNothingFoundText[] = "No documents satisfy your request.\r\n"
                                 "\r\n"
                                 "Your citation: 214 ARD 999\r\n"
                                 "\r\n"
                                 "Check the citation and try again.\r\n"
                                 "\r\n"
                                 "QUIRASEE found no cases.\r\n"
                                 "Line eleven\r\n"
                                 "Line twelve\r\n"
                                 "\r\n"
                                 "Line fourteen\r\n";

int beeps(platform::Machine& machine) { return static_cast<int>(machine.events().ofKind("beep").size()); }

// session.flow points into this fixture, so flow must last as long as the window runs, and each
// test sets the pointer back to null before its session ends.
class MessageWindow : public MonitorWithClient {
protected:
    // The retrieval state of a QUIRASEE start that found nothing.
    void startService(SessionRecord& session)
    {
        std::memset(&flow, 0, sizeof flow);
        // The name becomes the window's title, while the string id below is used for the error
        // box.
        std::strcpy(flow.displayName, "QUIRASEE");
        flow.titleStringId = kServiceTitleString;
        session.flow = &flow;
    }

    ServiceFlow flow{};
};

}  // namespace

TEST_F(MessageWindow, ShowsTheScreenUpToTheHelpLineModalToTheResearchDialog)
{
    withSession([&](const LoadedLibrary&, LibraryState& state, SessionRecord& session) {
        ASSERT_EQ(client().setScreen(kNothingFoundScreen), "");
        startService(session);
        const HWND dialog = makeWindowWithControls("QUIRA-MERVA Tessaline", {});
        session.dialogWindow = dialog;
        installInputHooks(state.module, state.monitor, session);
        ASSERT_TRUE(inputHooksInstalled(state.monitor));

        struct Seen {
            std::string title, text;
            bool ownerEnabled = true, hooked = true;
            RECT rect{};
            std::vector<UINT> systemMenu;
            int focused = 0;
        } seen;
        m.user([&](ScriptedUser& user, DialogSteps& steps) {
            const HWND window = user.waitActive(WindowQuery::byClass(kMessageWindowClass));
            char title[64] = "";
            GetWindowText(window, title, sizeof title);
            seen.title = title;
            seen.text = steps.text(window, kMessageTextControl);
            seen.ownerEnabled = IsWindowEnabled(dialog) != FALSE;
            seen.hooked = inputHooksInstalled(state.monitor);
            GetWindowRect(window, &seen.rect);
            const HMENU menu = GetSystemMenu(window, FALSE);
            for (int i = 0; i < GetMenuItemCount(menu); ++i)
                seen.systemMenu.push_back(GetMenuItemID(menu, i));
            seen.focused = steps.focusedControl(window);
            user.send("{ENTER}");
            user.waitClose(WindowQuery::byHandle(window));
        });
        showMessageWindow(state, session);
        m.finishUsers();

        EXPECT_EQ(seen.title, "QUIRASEE") << "titled with the service's name";
        EXPECT_EQ(seen.text, kNothingFoundText) << "lines 2 to 14, blank lines collapsed to one";
        EXPECT_FALSE(seen.ownerEnabled) << "the research dialog is disabled while the window stands";
        EXPECT_FALSE(seen.hooked) << "the window takes the user's keys";
        EXPECT_EQ(seen.focused, kMessageTextControl);
        EXPECT_EQ(seen.systemMenu, (std::vector<UINT>{SC_MOVE, SC_CLOSE})) << "only Move and Close remain";
        const Placement expected = messageWindowPlacement(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
        EXPECT_EQ((Placement{seen.rect.left, seen.rect.top, seen.rect.right - seen.rect.left,
                             seen.rect.bottom - seen.rect.top}),
                  expected);

        EXPECT_TRUE(IsWindowEnabled(dialog)) << "the research dialog is enabled again";
        EXPECT_EQ(GetActiveWindow(), dialog) << "and active";
        EXPECT_TRUE(inputHooksInstalled(state.monitor)) << "its task is blocked again";
        EXPECT_EQ(FindWindow(kMessageWindowClass, nullptr), 0);

        removeInputHooks(state.monitor);
        session.dialogWindow = 0;
        session.flow = nullptr;
        DestroyWindow(dialog);
    });
}

TEST(MessageWindowLayout, PlacesTheWindowTheTextAndTheButton)
{
    struct Row {
        const char* name;
        Placement got;
        Placement expected;
    };
    // The divisions drop the remainder. On 640 x 480 the window is 640 * 7 / 8 = 560 wide and 480
    // / 2 = 240 high. In it the text is 560 - 20 = 540 by 240 - 53 = 187, and the button starts at
    // (560 - 79) / 2 = 240, half a pixel left of centre, and 240 - 33 = 207. The last row leaves
    // the button just (81 - 79) / 2 = 1 pixel at each side.
    const Row rows[] = {
        {"window on 640 x 480", messageWindowPlacement(640, 480), {40, 120, 560, 240}},
        {"window on 1024 x 768", messageWindowPlacement(1024, 768), {64, 192, 896, 384}},
        {"text in 560 x 240", messageTextPlacement(560, 240), {10, 10, 540, 187}},
        {"button in 560 x 240", messageButtonPlacement(560, 240), {240, 207, 79, 23}},
        {"button in 81 x 60", messageButtonPlacement(81, 60), {1, 27, 79, 23}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.got, row.expected) << row.name << ": got " << row.got.x << "," << row.got.y << " "
                                         << row.got.width << "x" << row.got.height;
    }
}

namespace {

// A child's place in its parent's client area.
Placement placementInParent(HWND child)
{
    // GetWindowRect answers in screen coordinates, while children are placed in their parent's
    // client area. Only the corner needs converting; width and height are the same in both.
    RECT r{};
    GetWindowRect(child, &r);
    POINT topLeft{r.left, r.top};
    ScreenToClient(GetParent(child), &topLeft);
    return {topLeft.x, topLeft.y, r.right - r.left, r.bottom - r.top};
}

}  // namespace

TEST_F(MessageWindow, ResizedItLaysOutTheTextAndTheButtonAgain)
{
    withSession([&](const LoadedLibrary&, LibraryState& state, SessionRecord& session) {
        ASSERT_EQ(client().setScreen(kNothingFoundScreen), "");
        startService(session);
        RECT client{};
        Placement text{}, button{};
        m.user([&](ScriptedUser& user, DialogSteps&) {
            const HWND window = user.waitActive(WindowQuery::byClass(kMessageWindowClass));
            // MoveWindow sends the size message before it returns, so the controls can be measured
            // on the next lines.
            MoveWindow(window, 20, 30, 500, 320, TRUE);
            GetClientRect(window, &client);
            text = placementInParent(GetDlgItem(window, kMessageTextControl));
            button = placementInParent(GetDlgItem(window, IDOK));
            user.send("{ESC}");
            user.waitClose(WindowQuery::byHandle(window));
        });
        showMessageWindow(state, session);
        m.finishUsers();
        EXPECT_EQ(text, messageTextPlacement(client.right, client.bottom));
        EXPECT_EQ(button, messageButtonPlacement(client.right, client.bottom));
        // Were the client area as wide as the window, the two checks above could not tell which of
        // them the layout uses.
        EXPECT_LT(client.right, 500) << "the layout follows the client area, inside the frame";
        session.flow = nullptr;
    });
}

TEST_F(MessageWindow, ClosesOnEnterEscOrSpaceAndBeepsOnOtherKeys)
{
    struct Row {
        const char* keys;
        bool closes;
        int beeps;
    };
    const Row rows[] = {
        {"{ENTER}", true, 0}, {"{ESC}", true, 0}, {" ", true, 0}, {"a", false, 1}, {"ab", false, 2},
    };
    withSession([&](const LoadedLibrary&, LibraryState& state, SessionRecord& session) {
        ASSERT_EQ(client().setScreen(kNothingFoundScreen), "");
        startService(session);
        for (const auto& row : rows) {
            const int beepsBefore = beeps(m.machine);
            bool closedByKeys = false;
            std::string textAfter;
            m.user([&](ScriptedUser& user, DialogSteps& steps) {
                const HWND window = user.waitActive(WindowQuery::byClass(kMessageWindowClass));
                user.send(row.keys);
                // Long enough for a closing window to have gone.
                user.sleep(500);
                closedByKeys = !IsWindow(window);
                if (!closedByKeys) {
                    textAfter = steps.text(window, kMessageTextControl);
                    steps.click(window, IDOK);
                }
                user.waitClose(WindowQuery::byHandle(window));
            });
            showMessageWindow(state, session);
            m.finishUsers();
            EXPECT_EQ(closedByKeys, row.closes) << row.keys;
            EXPECT_EQ(beeps(m.machine) - beepsBefore, row.beeps) << row.keys;
            if (!row.closes) {
                EXPECT_EQ(textAfter, kNothingFoundText) << row.keys << ": the text cannot be changed";
            }
            EXPECT_TRUE(IsWindowEnabled(caller)) << row.keys << ": the caller's window is enabled again";
        }
        session.flow = nullptr;
    });
}

TEST_F(MessageWindow, AMissingLineLeavesTheTextEmptyAndNamesTheService)
{
    withSession([&](const LoadedLibrary&, LibraryState& state, SessionRecord& session) {
        // The screen ends before any help line.
        ASSERT_EQ(client().setScreen({kNothingFoundScreen.begin(), kNothingFoundScreen.begin() + 9}), "");
        startService(session);
        platform::user::MessageBoxSeen box;
        std::string text = "(not read)";
        m.user([&](ScriptedUser& user, DialogSteps& steps) {
            box = steps.answerMessageBox("OK");
            const HWND window = user.waitActive(WindowQuery::byClass(kMessageWindowClass));
            text = steps.text(window, kMessageTextControl);
            steps.click(window, IDOK);
            user.waitClose(WindowQuery::byHandle(window));
        });
        showMessageWindow(state, session);
        m.finishUsers();
        EXPECT_EQ(box.caption, "QUIRA-MERVA");
        EXPECT_EQ(box.text, "Error Communicating with QUIRA-MERVA.\n\n(QUIRASEE)");
        EXPECT_EQ(text, "") << "nothing of the screen is shown";
        session.flow = nullptr;
    });
}

TEST_F(MessageWindow, NoMemoryForTheTextIsReportedLikeAMissingLine)
{
    withSession([&](const LoadedLibrary&, LibraryState& state, SessionRecord& session) {
        ASSERT_EQ(client().setScreen(kNothingFoundScreen), "");
        startService(session);
        const std::size_t transactions = client().transcript().size();
        platform::user::MessageBoxSeen box;
        std::string text = "(not read)";
        m.user([&](ScriptedUser& user, DialogSteps& steps) {
            box = steps.answerMessageBox("OK");
            const HWND window = user.waitActive(WindowQuery::byClass(kMessageWindowClass));
            text = steps.text(window, kMessageTextControl);
            user.send("{ESC}");
            user.waitClose(WindowQuery::byHandle(window));
        });
        m.machine.faults().failGlobalAllocation(1);
        showMessageWindow(state, session);
        m.machine.faults().failGlobalAllocation(0);
        m.finishUsers();
        EXPECT_EQ(box.text, "Error Communicating with QUIRA-MERVA.\n\n(QUIRASEE)");
        EXPECT_EQ(text, "");
        EXPECT_EQ(client().transcript().size(), transactions) << "without a buffer no line is read";
        session.flow = nullptr;
    });
}

TEST_F(MessageWindow, ShowsNothingOnceTheUserHasCancelled)
{
    withSession([&](const LoadedLibrary&, LibraryState& state, SessionRecord& session) {
        startService(session);
        state.call.cancelRequested = true;
        const std::size_t transactions = client().transcript().size();
        showMessageWindow(state, session);
        EXPECT_EQ(client().transcript().size(), transactions) << "the screen was read";
        EXPECT_EQ(FindWindow(kMessageWindowClass, nullptr), 0);
        state.call.cancelRequested = false;
        session.flow = nullptr;
    });
}

namespace {

void quitFromOutside(HWND, UINT, UINT timer, DWORD)
{
    // A timer goes on firing until it is killed, and a second quit would spoil the count at the
    // end of the test.
    KillTimer(0, timer);
    // The exit code tells this quit from the one the window posts when it is destroyed.
    PostQuitMessage(7);
}

}  // namespace

TEST_F(MessageWindow, AQuitMessageOfTheCallersEndsTheWindowAndReachesTheCallersLoop)
{
    withSession([&](const LoadedLibrary&, LibraryState& state, SessionRecord& session) {
        ASSERT_EQ(client().setScreen(kNothingFoundScreen), "");
        startService(session);
        // The caller quits while the window stands (its own time, not the
        // user's), after the screen has been read.
        ASSERT_NE(SetTimer(0, 0, 5000, &quitFromOutside), 0u);
        // No user closes the window here. Its own loop dispatches the timer, whose procedure posts
        // the quit that ends that loop.
        showMessageWindow(state, session);
        EXPECT_EQ(FindWindow(kMessageWindowClass, nullptr), 0) << "the window went with the loop";
        EXPECT_TRUE(IsWindowEnabled(caller));
        MSG msg{};
        // The filter takes a quit message only. Both the caller and the window post one, and just
        // the caller's may be left.
        ASSERT_TRUE(PeekMessage(&msg, 0, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit was swallowed";
        EXPECT_EQ(msg.wParam, 7) << "the caller's own quit, not the window's";
        EXPECT_FALSE(PeekMessage(&msg, 0, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the window's quit is left over";
        session.flow = nullptr;
    });
}
