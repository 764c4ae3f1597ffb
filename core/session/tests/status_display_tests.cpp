// Show status, the status panel and centring.
#include "core/resources/string_ids.h"
#include "core/session/centring.h"
#include "core/session/status_display.h"
#include "core/session/tests/quira_vk_test_machine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace core;
using namespace core::tests;

namespace {

// A window with the children the status functions write to.
HWND makeStatusTarget(const char* title)
{
    const HWND window = makeCallerWindow(title);
    // For a child window the menu argument carries the control id, and that id is what GetDlgItem
    // looks up in controlText.
    for (int id : {kStatusLineControl, kClientOnlineControl, kClientOpenControl})
        CreateWindow("TestCaller", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 10, window, static_cast<HMENU>(id), 0, nullptr);
    return window;
}

// The buffer starts empty, so a control nothing was written to reads as "".
std::string controlText(HWND window, int id)
{
    char text[400] = "";
    GetWindowText(GetDlgItem(window, id), text, sizeof text);
    return text;
}

}  // namespace

// Takes one session through its stages in order: no record, a record without windows, a progress
// window, then a research dialog beside it. Each stage relies on what the one before left, above
// all the contents of text and of the progress window.
TEST(ShowStatus, WritesToTheResearchDialogElseTheProgressWindow)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        char text[kTextBytes];
        // A writable array and not a literal, because showStatus may rewrite the text it is given
        // in place.
        std::strcpy(text, "Riru-Viva: Retrieving document 1, page 1 of 3...");
        showStatus(state.module, state.session, text, 0, Beep::No);  // no session: nothing happens
        ASSERT_TRUE(createSessionRecord(state.session, caller));
        // Asks for a beep on purpose: that no beep event follows shows that the sound depends on
        // having a window to show the text in.
        showStatus(state.module, state.session, text, 0, Beep::Yes);  // no window to show it in
        EXPECT_TRUE(m.machine.events().ofKind("beep").empty());
        EXPECT_STREQ(text, "Riru-Viva: Retrieving document 1, page 1 of 3...");

        SessionRecord& session = *state.session.record;
        const HWND progress = makeStatusTarget("QUIRA-MERVA Tessaline");
        session.progressWindow = progress;
        showStatus(state.module, state.session, text, 0, Beep::No);
        // In the progress window the colon and blank after the leading name become two line
        // breaks, so the name stands as a heading over the message.
        EXPECT_EQ(controlText(progress, kStatusLineControl), "Riru-Viva\n\nRetrieving document 1, page 1 of 3...");
        EXPECT_STREQ(text, "Riru-Viva\n\nRetrieving document 1, page 1 of 3...") << "the text itself changes";

        // Only the colon after Time is split off. Those in 10:30 and a:b have no blank after them
        // and must stay as they are.
        std::strcpy(text, "Time: 10:30 and a:b");
        showStatus(state.module, state.session, text, 0, Beep::No);
        EXPECT_EQ(controlText(progress, kStatusLineControl), "Time\n\n10:30 and a:b");

        const HWND dialog = makeStatusTarget("QUIRA-MERVA Tessaline Research");
        session.dialogWindow = dialog;
        // Both windows are set now. The dialog wins, and its text keeps the colon on one line.
        std::strcpy(text, "Riru-Viva: signing on");
        showStatus(state.module, state.session, text, 0, Beep::Yes);
        EXPECT_EQ(controlText(dialog, kStatusLineControl), "Riru-Viva: signing on");
        // Counts the beeps since the machine started, so the earlier Beep::Yes without a window
        // must not have added one.
        EXPECT_EQ(m.machine.events().ofKind("beep").size(), 1u);
        // With no text given, the message is loaded from the string table by its id.
        showStatus(state.module, state.session, nullptr, strings::kOutOfMemory, Beep::No);
        EXPECT_EQ(controlText(dialog, kStatusLineControl), "Out of memory.");
        // The progress window still holds its older text, which proves the last two messages went
        // to the dialog alone.
        EXPECT_EQ(controlText(progress, kStatusLineControl), "Time\n\n10:30 and a:b");

        freeSession(state.session);
        DestroyWindow(dialog);
        DestroyWindow(progress);
        DestroyWindow(caller);
    });
}

// One dialog is reused for all the rows, so each refresh must overwrite both controls and not rely
// on them being empty.
TEST(StatusPanel, ShowsWhetherTheResearchClientIsOpenAndOnline)
{
    struct Row {
        bool running;
        bool signedOn;
        const char* open;
        const char* online;
    };
    // Signed on counts only while the client runs: the last row has signedOn set without
    // clientRunning and still expects Offline.
    const Row rows[] = {
        {false, false, "Closed", "Offline"},
        {true, false, "Open", "Offline"},
        {true, true, "Open", "Online"},
        {false, true, "Closed", "Offline"},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        ASSERT_TRUE(createSessionRecord(state.session, caller));
        const HWND dialog = makeStatusTarget("QUIRA-MERVA Tessaline Research");
        refreshStatusPanel(state.module, state.link, state.session);  // the research dialog is not open
        EXPECT_EQ(controlText(dialog, kClientOpenControl), "");
        state.session.record->dialogWindow = dialog;
        for (const auto& row : rows) {
            state.link.clientRunning = row.running;
            state.link.signedOn = row.signedOn;
            refreshStatusPanel(state.module, state.link, state.session);
            // The two flags print as digits, so a failure marked 01 is the row with running false
            // and signedOn true.
            EXPECT_EQ(controlText(dialog, kClientOpenControl), row.open) << row.running << row.signedOn;
            EXPECT_EQ(controlText(dialog, kClientOnlineControl), row.online) << row.running << row.signedOn;
        }
        freeSession(state.session);
        DestroyWindow(dialog);
        DestroyWindow(caller);
    });
}

TEST(Centring, PutsAWindowOverAnotherWithinTheScreen)
{
    struct Row {
        RECT base;  // the window centred over; empty: the desktop
        int width, height;
        int left, top;
    };
    // The base's middle less half the window's size gives the position, and negatives become 0.
    // First row: (100 + 500) / 2 - 100 = 200 across and (100 + 400) / 2 - 50 = 200 down. Third
    // row: 550 - 150 = 400 across, but 25 - 100 = -75 down, so 0.
    const Row rows[] = {
        {{100, 100, 500, 400}, 200, 100, 200, 200},
        {{0, 0, 100, 60}, 300, 200, 0, 0},  // larger than the base: kept at 0, 0
        {{500, 0, 600, 50}, 300, 200, 400, 0},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary&) {
        for (const auto& row : rows) {
            HWND base = 0;
            if (row.base.right != 0) {
                base = makeCallerWindow("Base");
                // MoveWindow takes a width and a height, so the rectangle's edges are subtracted
                // first.
                MoveWindow(base, row.base.left, row.base.top, row.base.right - row.base.left,
                           row.base.bottom - row.base.top, TRUE);
            }
            const HWND window = makeCallerWindow("Centred");
            // 7, 9 matches none of the expected positions, so a centreWindow that did nothing
            // would fail the row.
            MoveWindow(window, 7, 9, row.width, row.height, TRUE);
            centreWindow(window, base);
            RECT r{};
            GetWindowRect(window, &r);
            EXPECT_EQ(r.left, row.left) << "over " << row.base.left << "," << row.base.top;
            EXPECT_EQ(r.top, row.top) << "over " << row.base.left << "," << row.base.top;
            // Centring may move the window but must not resize it.
            EXPECT_EQ(r.right - r.left, row.width);
            DestroyWindow(window);
            if (base)
                DestroyWindow(base);
        }
        // The desktop's size is read at run time, so the expected position follows the screen in
        // use: 640 pixels across would give (640 - 200) / 2 = 220.
        RECT screen{};
        GetWindowRect(GetDesktopWindow(), &screen);
        const HWND window = makeCallerWindow("Centred");
        MoveWindow(window, 7, 9, 200, 100, TRUE);
        centreWindow(window, 0);
        RECT centred{};
        GetWindowRect(window, &centred);
        EXPECT_EQ(centred.left, (screen.right - screen.left - 200) / 2) << "over the desktop";
        EXPECT_EQ(centred.top, (screen.bottom - screen.top - 100) / 2) << "over the desktop";

        // Moved off the centre again, so that centring by mistake would show. A bad handle in
        // either place must leave the window at 7, 9.
        MoveWindow(window, 7, 9, 100, 100, TRUE);
        centreWindow(window, 0x7777);  // not a window
        centreWindow(0x7777, 0);
        RECT r{};
        GetWindowRect(window, &r);
        EXPECT_EQ(r.left, 7);
        EXPECT_EQ(r.top, 9);
        DestroyWindow(window);
    });
}
