// The parts of the research client link the session uses: the DDE instance,
// the callback that takes the research client's answers, and bringing
// windows to the front.
#include "core/client/app_activate.h"
#include "core/client/dde_link.h"
#include "core/client/window_lookup.h"
#include "core/session/tests/quira_vk_test_machine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace core;
using namespace core::tests;

TEST(DdeInstance, IsMadeOnceAndCountedUntilItGoes)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        // The count is compared with this baseline instead of zero, so an instance that already
        // exists on the machine does not disturb the test.
        const int before = m.machine.accounting().live(platform::Counted::DdeInstance);
        ASSERT_TRUE(initialiseDde(state.link));
        const DWORD instance = state.link.ddeInstance;
        EXPECT_NE(instance, 0u);
        ASSERT_TRUE(initialiseDde(state.link)) << "a second session start keeps the instance";
        EXPECT_EQ(state.link.ddeInstance, instance);
        // Two calls raise the count by one, so a single uninitialiseDde is enough to bring it back
        // to the baseline.
        EXPECT_EQ(m.machine.accounting().live(platform::Counted::DdeInstance), before + 1);
        uninitialiseDde(state.link);
        EXPECT_EQ(state.link.ddeInstance, 0u);
        EXPECT_EQ(m.machine.accounting().live(platform::Counted::DdeInstance), before);
    });
}

TEST(DdeCallback, TakesTheAnswerOfThePendingRequest)
{
    struct Row {
        const char* name;
        PendingTransaction pending;
        const char* data;  // null: a completion without data
        TransactionState state;
        const char* lastAnswer;
    };
    // At most two line-end characters come off the end: "READY\r\n" becomes "READY", while
    // "line\r\n\n" loses both line feeds and keeps its "\r". The last two rows leave lastAnswer as
    // it was, one for want of data and the other because a pending command takes no answer text.
    const Row rows[] = {
        {"answered request", PendingTransaction::Request, "READY\r\n", TransactionState::Answered, "READY"},
        {"three line ends", PendingTransaction::Request, "line\r\n\n", TransactionState::Answered, "line\r"},
        {"empty answer", PendingTransaction::Request, "", TransactionState::Answered, ""},
        {"failed request", PendingTransaction::Request, nullptr, TransactionState::Failed, "before"},
        {"data while a command is pending", PendingTransaction::Command, "READY", TransactionState::Pending, "before"},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        ASSERT_TRUE(createSessionRecord(state.session, caller));
        ASSERT_TRUE(initialiseDde(state.link));
        for (const auto& row : rows) {
            // The marker "before" makes an untouched buffer visible; an empty one could not be
            // told from the row with the empty answer.
            std::strcpy(state.link.lastAnswer, "before");
            state.link.pendingTransaction = row.pending;
            state.session.record->transactionState = TransactionState::Pending;
            HDDEDATA data = 0;
            // The length includes the closing zero, so the empty answer still gets a real handle
            // of one byte. A null pointer leaves data at 0, which is how the callback sees a
            // failed request.
            if (row.data)
                data = DdeCreateDataHandle(state.link.ddeInstance, reinterpret_cast<const BYTE*>(row.data),
                                           static_cast<DWORD>(std::strlen(row.data) + 1), 0, 0, 1, 0);
            EXPECT_EQ(QUIRADDECALLBACK(XTYP_XACT_COMPLETE, 1, 0, 0, 0, data, 1, 0), 0u) << row.name;
            EXPECT_EQ(state.session.record->transactionState, row.state) << row.name;
            EXPECT_STREQ(state.link.lastAnswer, row.lastAnswer) << row.name;
            // The test frees just the handles the callback did not take. An accepted one has to be
            // released on the library's side, or the count after the loop is not zero.
            if (row.state == TransactionState::Answered)
                EXPECT_EQ(state.link.lastAnswerData, data) << row.name;
            else if (data)
                DdeFreeDataHandle(data);
        }
        EXPECT_EQ(m.machine.accounting().live(platform::Counted::DataHandle), 0) << "an answer was not freed";
        // Everything else is answered 0 and changes nothing.
        EXPECT_EQ(QUIRADDECALLBACK(XTYP_DISCONNECT, 0, 0, 0, 0, 0, 0, 0), 0u);
        uninitialiseDde(state.link);
        freeSession(state.session);
        DestroyWindow(caller);
    });
}

TEST(WindowLookup, FindsATitleByItsStartOrAnywhere)
{
    struct Row {
        const char* pattern;
        const char* found;  // null: none
    };
    // Without a leading star the pattern must match the start of the title, so "Brief" finds
    // nothing although the word stands in it; "*brief" finds it anywhere. Case does not matter,
    // and a star at the end changes nothing.
    const Row rows[] = {
        {"Microsoft Word", "Microsoft Word - Brief.doc"},
        {"microsoft word*", "Microsoft Word - Brief.doc"},
        {"*brief", "Microsoft Word - Brief.doc"},
        {"Brief", nullptr},
        {"*Research Software", "QUIRA-MERVA Research Software Version 4.0"},
        {"WordPerfect", nullptr},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary&) {
        const HWND word = makeCallerWindow("Microsoft Word - Brief.doc");
        const HWND client = makeCallerWindow(kResearchClientTitle);
        for (const auto& row : rows) {
            const HWND found = findWindowByTitle(row.pattern);
            // Stays empty when no window is found, which is what a row with a null expectation is
            // compared with.
            char title[300] = "";
            if (found)
                GetWindowText(found, title, sizeof title);
            EXPECT_EQ(std::string(title), row.found ? row.found : "") << row.pattern;
        }
        DestroyWindow(client);
        DestroyWindow(word);
    });
}

TEST(AppActivate, TheResearchClientTakesItsActionsOtherWindowsComeForward)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        const HWND word = makeCallerWindow("Microsoft Word - Brief.doc");
        const HWND client = makeCallerWindow(kResearchClientTitle);
        // Word is made active first, so that the research client being active after the next call
        // is the work of that call.
        SetActiveWindow(word);

        QUIRAAPPACTIVATE(kResearchClientTitle, "x");
        EXPECT_TRUE(IsZoomed(client)) << "\"x\" maximises the research client";
        EXPECT_EQ(GetActiveWindow(), client);

        // The title is given in lower case and still finds the client, and "N" minimises the
        // window that "x" has just maximised.
        QUIRAAPPACTIVATE("quira-merva research software version 4.0", "N");
        EXPECT_TRUE(IsIconic(client));

        QUIRAAPPACTIVATE("Microsoft Word", "C");
        EXPECT_TRUE(IsWindow(word)) << "only the research client is closed by \"C\"";
        EXPECT_EQ(GetActiveWindow(), word);
        EXPECT_FALSE(IsZoomed(word));

        EXPECT_EQ(QUIRAAPPACTIVATE("WordPerfect", "X"), 0) << "no such window";

        // Set by hand, because the client here is a plain window that was not started through the
        // library. Otherwise the flag would be false before the close and the check below would
        // prove nothing.
        state.link.clientRunning = true;
        QUIRAAPPACTIVATE(kResearchClientTitle, "close");
        EXPECT_FALSE(IsWindow(client)) << "WM_CLOSE reaches the research client";
        EXPECT_FALSE(state.link.clientRunning);
        DestroyWindow(word);
    });
}
