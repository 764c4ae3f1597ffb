// The session entry points as callers use them: QUIRADIALOG, QUIRADATA,
// QUIRAINFO, QUIRAENDSESSION, QUIRAGETAPPTYPE and QUIRASETOWNERWINDOW.
#include "core/client/dde_link.h"
#include "core/session/session_clock.h"
#include "core/session/session_entry.h"
#include "core/session/session_record.h"
#include "core/session/tests/quira_vk_test_machine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace core;
using namespace core::tests;

namespace {

// A session as a finished QUIRADIALOG leaves it after result 4: the record
// with its texts, the DDE instance and the periodic timer.
void openSessionAsAfterRetrievalStart(LibraryState& state, HWND caller, const char* request, const char* client)
{
    ASSERT_TRUE(createSessionRecord(state.session, caller));
    ASSERT_TRUE(createSessionTexts(*state.session.record));
    ASSERT_TRUE(replaceSessionText(*state.session.record, SessionText::Request, request));
    ASSERT_TRUE(replaceSessionText(*state.session.record, SessionText::Client, client));
    ASSERT_TRUE(replaceSessionText(*state.session.record, SessionText::CallerTitle, "Microsoft Word"));
    ASSERT_TRUE(initialiseDde(state.link));
    ASSERT_TRUE(startSessionClock(state.call, state.monitor));
}

// Gives the session a retrieval state block, as starting a service does.
ServiceFlow& addFlow(SessionRecord& session)
{
    // A moveable block has no address until it is locked, so the handle and the locked pointer are
    // both kept in the session. Freeing the session needs them to release the block.
    session.flowHandle = GlobalAlloc(GMEM_SHARE | GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(ServiceFlow));
    // Placement new starts the object's life in the locked block and gives its members their
    // initial values; the memory still belongs to the global handle, so it must not be deleted.
    session.flow = new (GlobalLock(session.flowHandle)) ServiceFlow{};
    return *session.flow;
}

const char* const kInfoTypeNames[] = {"end session", "request",        "client",  "documents",   "current document",
                                      "screens",     "current screen", "service", "description", "status line",
                                      "client file", "reserved",       "version", "version text"};

}  // namespace

// Types 12 and 13 are answered even for window 0. The others, including 14 and -1 outside the
// known range, give an empty string and not an error.
TEST(QuiraInfo, TheVersionNeedsNoSession)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        EXPECT_EQ(lib.info(caller, 12), "4.0");
        EXPECT_EQ(lib.info(caller, 13), "QUIRA-MERVA Tessaline Version 4.0");
        EXPECT_EQ(lib.info(0, 13), "QUIRA-MERVA Tessaline Version 4.0");
        for (int16_t type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, -1})
            EXPECT_EQ(lib.info(caller, type), "") << "type " << type << " without a session";
        DestroyWindow(caller);
    });
}

TEST(QuiraInfo, AnswersTheSessionsCallerOnly)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        const HWND other = makeCallerWindow("WordPerfect - Memo");
        LibraryState& state = lib.state();
        openSessionAsAfterRetrievalStart(state, caller, "214 ARD 771", "SMITH");
        state.config.settings.clientIniPath = "quira.ini";
        SessionRecord& session = *state.session.record;
        std::strcpy(session.texts->statusLine, "Riru-Viva: Retrieving document 1, page 2 of 3...");
        std::strcpy(session.texts->description, "Lindqvist v. Marrow");

        struct Row {
            int16_t type;
            std::string withoutFlow;  // before a service has started
            std::string withFlow;     // with documents found
        };
        const Row rows[] = {
            {1, "214 ARD 771", "214 ARD 771"},
            {2, "SMITH", "SMITH"},
            {3, "", "7"},
            {4, "", "1"},  // documents found, none opened yet: the first is next
            {5, "", "3"},
            {6, "", "3"},  // screen 3 of 3 delivered: never above the count
            {7, "", "Riru-Viva"},
            {8, "", "Lindqvist v. Marrow"},
            {9, "", "Riru-Viva: Retrieving document 1, page 2 of 3..."},
            {10, "quira.ini", "quira.ini"},
            {11, "", ""},
            {12, "4.0", "4.0"},
            {14, "", ""},
        };
        for (const auto& row : rows) {
            EXPECT_EQ(lib.info(caller, row.type), row.withoutFlow) << kInfoTypeNames[row.type < 14 ? row.type : 11];
            const std::string foreign = lib.info(other, row.type);
            EXPECT_EQ(foreign, row.type == 12 ? "4.0" : "") << "type " << row.type << " asked by another window";
        }
        ServiceFlow& flow = addFlow(session);
        flow.documentsFound = 7;
        flow.screenCount = 3;
        flow.screensDone = 3;
        std::strcpy(flow.displayName, "Riru-Viva");
        for (const auto& row : rows)
            EXPECT_EQ(lib.info(caller, row.type), row.withFlow) << kInfoTypeNames[row.type < 14 ? row.type : 11];

        flow.currentDocument = 2;
        flow.screensDone = 1;
        EXPECT_EQ(lib.info(caller, 4), "2");
        EXPECT_EQ(lib.info(caller, 6), "2");
        flow.documentsFound = 0;
        flow.currentDocument = 0;
        EXPECT_EQ(lib.info(caller, 4), "0") << "nothing found: no first document";

        // The answer lives in the library's buffer until the next call.
        const char* first = lib.proc<InfoProc>("QUIRAINFO")(caller, 1);
        lib.proc<InfoProc>("QUIRAINFO")(caller, 2);
        EXPECT_STREQ(first, "SMITH");

        EXPECT_EQ(lib.info(other, 0), "");
        EXPECT_TRUE(state.session.exists()) << "another window's type 0 ended the session";
        EXPECT_EQ(lib.info(caller, 0), "");
        EXPECT_FALSE(state.session.exists());
        EXPECT_EQ(lib.info(caller, 1), "");
        DestroyWindow(other);
        DestroyWindow(caller);
    });
}

TEST(QuiraDialog, ASessionTheUserCancelledLeavesNothingBehind)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        const auto before = m.resources();
        m.cancelResearchDialog();
        const int16_t result = lib.dialog(caller, "214 ARD 771;\r\n", "SMITH");
        m.finishUsers();
        EXPECT_EQ(result, kDialogClosed) << "the user cancelled the research dialog";
        EXPECT_EQ(withoutTabLibraryObjects(m.resources(), before), before);
        EXPECT_FALSE(lib.state().session.exists());
        EXPECT_FALSE(lib.state().call.busy);
        EXPECT_EQ(lib.state().call.callerTitle, nullptr);
        EXPECT_EQ(lib.state().link.ddeInstance, 0u);
        EXPECT_EQ(lib.state().monitor.clockTimer, 0);
        EXPECT_EQ(lib.info(caller, 1), "");
        EXPECT_EQ(lib.appType(), 0);
        // The session settings were loaded for the session.
        EXPECT_EQ(lib.state().config.settings.clientIniPath, "quira.ini");
        EXPECT_EQ(lib.state().config.file, std::string("QUIRA-VK.INI"));
        EXPECT_TRUE(m.machine.events().ofKind("msgbox").empty());
        DestroyWindow(caller);
    });
}

TEST(QuiraDialog, IsRefusedWhileACallRunsAndChangesNothing)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        const HWND other = makeCallerWindow("WordPerfect - Memo");
        LibraryState& state = lib.state();
        openSessionAsAfterRetrievalStart(state, caller, "214 ARD 771", "SMITH");
        state.call.cancelRequested = true;
        state.link.signedOn = true;
        state.call.busy = true;  // a QUIRADATA call of the session is waiting
        const auto before = m.resources();

        EXPECT_EQ(lib.dialog(other, "101 NVR 88", "JONES", "WordPerfect"), kDialogRefused);
        EXPECT_EQ(lib.endSession(), 0);
        EXPECT_EQ(lib.info(caller, 0), "");

        EXPECT_TRUE(state.session.exists());
        EXPECT_EQ(state.session.record->callerWindow, caller);
        EXPECT_EQ(lib.info(caller, 1), "214 ARD 771");
        EXPECT_EQ(lib.info(caller, 2), "SMITH");
        EXPECT_TRUE(state.call.cancelRequested);
        EXPECT_TRUE(state.link.signedOn);
        EXPECT_NE(state.monitor.clockTimer, 0);
        EXPECT_NE(state.link.ddeInstance, 0u);
        EXPECT_EQ(m.resources(), before);

        state.call.busy = false;
        lib.endSession();
        EXPECT_FALSE(state.session.exists());
        DestroyWindow(other);
        DestroyWindow(caller);
    });
}

namespace {

// A window of the dialog class, as the research dialog and the research
// client's own dialogs are.
HWND makeDialogClassWindow(const char* title)
{
    // The class is registered only if it is not known yet. The helper runs several times in one
    // test, and registering the same name again would fail.
    WNDCLASS wc{};
    if (!GetClassInfo(0, "#32770", &wc)) {
        wc.lpfnWndProc = &DefWindowProc;
        wc.lpszClassName = "#32770";
        RegisterClass(&wc);
    }
    return CreateWindow("#32770", title, WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, 0, 0, 0, nullptr);
}

}  // namespace

TEST(QuiraDialog, ARefusalBringsAnEnabledResearchDialogToTheFront)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        const HWND other = makeCallerWindow("WordPerfect - Memo");
        const HWND researchDialog = makeDialogClassWindow("QUIRA-MERVA Tessaline");
        lib.state().call.busy = true;  // the research dialog's QUIRADIALOG is running

        SetActiveWindow(other);
        EnableWindow(researchDialog, FALSE);
        EXPECT_EQ(lib.dialog(other, "101 NVR 88"), kDialogRefused);
        EXPECT_EQ(GetActiveWindow(), other) << "a disabled research dialog stays where it is";

        EnableWindow(researchDialog, TRUE);
        EXPECT_EQ(lib.dialog(other, "101 NVR 88"), kDialogRefused);
        EXPECT_EQ(GetActiveWindow(), researchDialog);
        EXPECT_FALSE(lib.state().session.exists());

        lib.state().call.busy = false;
        DestroyWindow(researchDialog);
        DestroyWindow(other);
        DestroyWindow(caller);
    });
}

TEST(QuiraDialog, IsRefusedWhileTheResearchClientsOwnDialogsAreOpen)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        for (const char* title : {"Download to File", "QUIRA-MERVA Customize Toolbar"}) {
            const HWND clientDialog = makeDialogClassWindow(title);
            const auto before = m.resources();
            EXPECT_EQ(lib.dialog(caller, "214 ARD 771"), kDialogRefused) << title;
            EXPECT_EQ(m.resources(), before) << title;
            EXPECT_FALSE(lib.state().call.busy);
            DestroyWindow(clientDialog);
        }
        m.cancelResearchDialog();
        EXPECT_EQ(lib.dialog(caller, "214 ARD 771"), kDialogClosed);
        m.finishUsers();
        DestroyWindow(caller);
    });
}

TEST(QuiraEndSession, FreesEverythingOfTheSession)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        const auto before = m.resources();
        LibraryState& state = lib.state();
        openSessionAsAfterRetrievalStart(state, caller, "214 ARD 771", "SMITH");
        addFlow(*state.session.record);
        const HWND progress = makeCallerWindow("QUIRA-MERVA Tessaline");
        state.session.record->progressWindow = progress;
        state.call.progressWindow = progress;
        EXPECT_NE(m.resources(), before);

        EXPECT_EQ(lib.endSession(), 0);
        EXPECT_EQ(m.resources(), before);
        EXPECT_FALSE(IsWindow(progress));
        EXPECT_EQ(state.call.progressWindow, 0);
        EXPECT_EQ(lib.appType(), 0);
        EXPECT_EQ(lib.endSession(), 0) << "ending twice";
        DestroyWindow(caller);
    });
}

TEST(QuiraGetAppType, AnswersTheSessionsTarget)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        EXPECT_EQ(lib.appType(), 0);
        openSessionAsAfterRetrievalStart(lib.state(), caller, "214 ARD 771", "SMITH");
        EXPECT_EQ(lib.appType(), 0);
        lib.state().session.record->appType = config::AppType::Word6;
        EXPECT_EQ(lib.appType(), 2);
        lib.endSession();
        EXPECT_EQ(lib.appType(), 0);
        DestroyWindow(caller);
    });
}

TEST(QuiraSetOwnerWindow, MovesTheSessionToTheNewWindowAndTellsIt)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        const HWND toolbar = makeCallerWindow("QUIRA-MERVA Office");
        auto pendingOwnerMessages = [](HWND window) {
            int count = 0;
            MSG msg;
            while (PeekMessage(&msg, window, kOwnerWindowMessage, kOwnerWindowMessage, PM_REMOVE)) {
                EXPECT_EQ(msg.wParam, 0);
                EXPECT_EQ(msg.lParam, 0);
                ++count;
            }
            return count;
        };
        EXPECT_EQ(lib.setOwnerWindow(toolbar), 0) << "without a session";
        EXPECT_EQ(pendingOwnerMessages(toolbar), 0);

        openSessionAsAfterRetrievalStart(lib.state(), caller, "214 ARD 771", "SMITH");
        EXPECT_EQ(lib.setOwnerWindow(toolbar), caller);
        EXPECT_EQ(pendingOwnerMessages(toolbar), 1);
        EXPECT_EQ(pendingOwnerMessages(caller), 0);
        EXPECT_EQ(lib.info(toolbar, 1), "214 ARD 771");
        EXPECT_EQ(lib.info(caller, 1), "");
        EXPECT_EQ(lib.setOwnerWindow(caller), toolbar);
        lib.endSession();
        DestroyWindow(toolbar);
        DestroyWindow(caller);
    });
}

TEST(QuiraData, ChecksTheSessionBeforeAnything)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        const HWND other = makeCallerWindow("WordPerfect - Memo");
        EXPECT_EQ(lib.data(caller), kDataFailed) << "without a session";

        LibraryState& state = lib.state();
        openSessionAsAfterRetrievalStart(state, caller, "214 ARD 771", "SMITH");
        SessionRecord& session = *state.session.record;
        const HWND progress = makeCallerWindow("QUIRA-MERVA Tessaline");
        session.progressWindow = progress;
        state.call.progressWindow = progress;

        EXPECT_EQ(lib.data(other), kDataWrongCaller);
        EXPECT_TRUE(IsWindow(progress)) << "a wrong caller leaves the progress window";
        EXPECT_EQ(session.progressWindow, progress);

        session.functionCode = kRiruViva;
        state.call.cancelRequested = true;
        EXPECT_EQ(lib.data(caller), kDataCancelled);
        EXPECT_FALSE(IsWindow(progress)) << "a cancelled retrieval closes the progress window";
        EXPECT_EQ(session.progressWindow, 0);
        EXPECT_EQ(state.call.progressWindow, 0);
        EXPECT_EQ(lib.data(caller), kDataCancelled) << "cancel holds until the next QUIRADIALOG";

        for (int16_t code : {0, 16, 32, 64}) {
            session.functionCode = code;
            EXPECT_EQ(lib.data(caller), kDataNothingMore) << "function " << code;
        }
        EXPECT_FALSE(state.call.busy);
        EXPECT_TRUE(state.session.exists()) << "QUIRADATA never ends the session";
        lib.endSession();
        DestroyWindow(other);
        DestroyWindow(caller);
    });
}
