// The error box as the session's flows show it.
#include "core/resources/string_ids.h"
#include "core/session/error_box.h"
#include "core/session/session_entry.h"
#include "core/session/tests/quira_vk_test_machine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace core;
using namespace core::tests;

namespace {

// The message boxes shown so far: caption and text.
std::vector<std::pair<std::string, std::string>> boxes(platform::Machine& machine)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& e : machine.events().ofKind("msgbox"))
        out.emplace_back(e.get("caption"), e.get("text"));
    return out;
}

}  // namespace

// Five calls go through the choices of showError: one message, two joined by a blank line, a
// number without a message, the pending error, and the plain message again.
TEST(ShowError, ShowsTheMessageASecondOneOrThePendingErrorOnce)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        // One answer for each of the five showError calls below; a call added here needs another.
        m.answerBoxes(5);
        EXPECT_EQ(showError(state.module, state.monitor, state.session, caller, strings::kOutOfMemory), IDOK);
        showError(state.module, state.monitor, state.session, caller, strings::kOutOfMemory, strings::kDdeUnavailable);
        showError(state.module, state.monitor, state.session, caller, 4242);

        // The three calls above ran without a session. The pending error lives in the record, so a
        // record is needed from here on.
        ASSERT_TRUE(createSessionRecord(state.session, caller));
        std::strcpy(state.session.record->pendingError, "The research client dropped the line.");
        // The pending text must replace both messages, not just the first, as the fourth expected
        // row shows.
        showError(state.module, state.monitor, state.session, caller, strings::kOutOfMemory, strings::kDdeUnavailable);
        EXPECT_EQ(state.session.record->pendingError[0], '\0') << "the pending error is shown once";
        // The same message as in the first call: with the pending text used up, the box shows its
        // own again.
        showError(state.module, state.monitor, state.session, caller, strings::kOutOfMemory);

        const std::vector<std::pair<std::string, std::string>> expected = {
            {"QUIRA-MERVA", "Out of memory."},
            {"QUIRA-MERVA", "Out of memory.\n\nUnable to initialize with DDEML.DLL."},
            {"QUIRA-MERVA", "Unknown Error = 4242"},
            {"QUIRA-MERVA", "The research client dropped the line."},
            {"QUIRA-MERVA", "Out of memory."},
        };
        EXPECT_EQ(boxes(m.machine), expected);
        // The style is compared as a whole number, so an extra flag would fail as surely as a
        // missing one.
        for (const auto& e : m.machine.events().ofKind("msgbox"))
            EXPECT_EQ(std::stoi(e.get("style")), MB_OK | MB_ICONHAND) << e.get("text");
        m.finishUsers();
        // Stops here when the counts differ, since the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(m.seenBoxes.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(m.seenBoxes[i].text, expected[i].second) << "box " << i;
        freeSession(state.session);
        DestroyWindow(caller);
    });
}

// Runs the dialog call once for each row with one chosen global allocation failing, then checks
// the result, the boxes and what is left behind.
TEST(SessionFailures, OutOfMemoryAtEachAllocationIsReportedAndLeavesNothing)
{
    struct Row {
        const char* request;
        int failingAllocation;  // of the call; 0: none fails
        int16_t result;
        bool outOfMemory;
    };
    // The numbers follow the order in which the call allocates, so a change to that order must be
    // made here too. An ordinary request takes five blocks before the dialog; an empty or invalid
    // one has its text replaced, which takes a sixth.
    const Row rows[] = {
        {"214 ARD 771", 1, kDialogFailed, true},  // the record
        {"214 ARD 771", 2, kDialogFailed, true},  // its texts block
        {"214 ARD 771", 3, kDialogFailed, true},  // the request
        {"214 ARD 771", 4, kDialogFailed, true},  // the client
        {"214 ARD 771", 5, kDialogFailed, true},  // the caller title
        {"", 6, kDialogFailed, true},             // "(none selected)" in place of the request
        {"214\tARD", 6, kDialogFailed, true},     // "(invalid selection)"
        // Nothing else is allocated before the research dialog, which the
        // user then closes.
        {"214 ARD 771", 6, kDialogClosed, false},
    };
    // A fresh machine for each row keeps the boxes and resources of one failure out of the next.
    for (const auto& row : rows) {
        QuiraVkMachine m;
        m.run([&](const LoadedLibrary& lib) {
            const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
            // Taken after the caller window is made and compared before it is destroyed, so the
            // window counts on both sides.
            const auto before = m.resources();
            if (row.outOfMemory)
                m.answerBoxes(1);
            // Only the row without a failure gets as far as the dialog, so only there must
            // somebody close it.
            if (row.result == kDialogClosed)
                m.cancelResearchDialog();
            // Set just before the call, so that loading the library and making the window do not
            // use up the count.
            m.machine.faults().failGlobalAllocation(row.failingAllocation);
            const int16_t result = lib.dialog(caller, row.request, "SMITH");
            // Switched off again before the checks, so that later allocations are not affected.
            m.machine.faults().failGlobalAllocation(0);
            m.finishUsers();
            EXPECT_EQ(result, row.result) << "allocation " << row.failingAllocation;
            EXPECT_EQ(withoutTabLibraryObjects(m.resources(), before), before)
                << "allocation " << row.failingAllocation;
            // A failed call must also clear its state: neither a half-made session nor the busy
            // mark may remain.
            EXPECT_FALSE(lib.state().session.exists());
            EXPECT_FALSE(lib.state().call.busy);
            const auto shown = boxes(m.machine);
            if (row.outOfMemory) {
                ASSERT_EQ(shown.size(), 1u) << "allocation " << row.failingAllocation;
                EXPECT_EQ(shown[0].first, "QUIRA-MERVA");
                EXPECT_EQ(shown[0].second, "Out of memory.");
            } else {
                // Closing the dialog is the user's choice and not an error, so no box may appear.
                EXPECT_TRUE(shown.empty()) << "allocation " << row.failingAllocation;
            }
            DestroyWindow(caller);
        });
    }
}

// The same demands as for lack of memory, with the DDE start refused instead. No dialog is
// cancelled here, because the call must fail before one opens.
TEST(SessionFailures, DdeThatCannotStartIsReportedAndLeavesNothing)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        const auto before = m.resources();
        m.answerBoxes(1);
        m.machine.faults().refuseDdeInitialize = 1;
        const int16_t result = lib.dialog(caller, "214 ARD 771", "SMITH");
        EXPECT_EQ(result, kDialogFailed);
        EXPECT_EQ(m.resources(), before);
        EXPECT_FALSE(lib.state().session.exists());
        // Zero means that no DDE instance is held.
        EXPECT_EQ(lib.state().link.ddeInstance, 0u);
        const auto shown = boxes(m.machine);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].first, "QUIRA-MERVA");
        EXPECT_EQ(shown[0].second, "Unable to initialize with DDEML.DLL.");
        DestroyWindow(caller);
    });
}
