#include "core/submission/tests/submission_test_support.h"

#include "core/client/app_activate.h"
#include "core/client/client_interface.h"
#include "core/client/client_link.h"
#include "core/client/dde_link.h"
#include "core/client/load_quira.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/installation.h"
#include "standins/research/research_program.h"

#include <cstring>

namespace core::tests {
namespace {

// The caption is what runDialog's scripted user waits for, and control 101 is the text read back
// into statusAfterSubmit, so changes here have to be matched in the code below.
constexpr const char* kScript = R"rc(
500 DIALOG 10, 10, 240, 100
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "QUIRA-MERVA Tessaline"
BEGIN
    LTEXT           "Source (Libr&ary;File):", 909, 8, 8, 80, 8
    EDITTEXT        1015, 90, 6, 120, 12, ES_AUTOHSCROLL
    LTEXT           "Please select a function.", 101, 8, 30, 224, 10
    PUSHBUTTON      "&Search", 201, 8, 80, 50, 14
    PUSHBUTTON      "Cancel", IDCANCEL, 180, 80, 50, 14
END
)rc";

using LoadQuiraProc = int16_t (*)();

// Lives on runDialog's stack and reaches the dialog through DialogBoxParam's last argument. That
// is long enough, because the call returns only when the dialog has ended.
struct DialogContext {
    SearchRun* run;
    SessionRecord* session;
};

std::string dialogText(HWND dialog, int id)
{
    char text[kTextBytes] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

BOOL testDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // This is null until WM_INITDIALOG has stored the context, and a dialog can receive messages
    // before that; hence the test of context before Search is handled.
    auto* context = reinterpret_cast<DialogContext*>(GetWindowLong(dialog, DWL_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLong(dialog, DWL_USER, lParam);
        // Gives the submission the dialog's window; runDialog sets it back to 0 once the dialog is
        // gone.
        reinterpret_cast<DialogContext*>(lParam)->session->dialogWindow = dialog;
        return TRUE;
    case WM_COMMAND:
        // On 16-bit Windows wParam holds the control id alone, with the notification code in
        // lParam, so it can be compared directly.
        if (wParam == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        if (wParam == kSearchButton && context) {
            SessionRecord& session = *context->session;
            // As the composition's Collect: the source as typed, at most 26 characters.
            GetDlgItemText(dialog, kSourceField, session.searchBlock->source, search::kSourceBytes - 1);
            SearchRun& run = *context->run;
            // Without a function of its own the run goes through submitUpdateSearch. This handler
            // then records no result and does not end the dialog itself.
            if (!run.submit) {
                submitUpdateSearch(libraryState(), session);
                return TRUE;
            }
            const SubmitResult result = run.submit(libraryState(), session);
            // A list is kept because Retry leaves the dialog open: Search can be pressed again,
            // and each press adds one result.
            run.results.push_back(result);
            // Read before EndDialog, while the dialog and its text still exist.
            run.statusAfterSubmit = dialogText(dialog, 101);
            // Sent ends the dialog with 3 and Failed with -1; for Retry neither branch applies and
            // the user can go on.
            if (result == SubmitResult::Sent)
                EndDialog(dialog, 3);
            else if (result == SubmitResult::Failed)
                EndDialog(dialog, -1);
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

}  // namespace

SubmissionMachine::SubmissionMachine()
{
    dialogs.name = "SUBMTEST";
    dialogs.moduleName = "SUBMTEST";
    dialogs.resourceScript = kScript;
    dialogs.resourceFile = "submission_test_dialog.rc";
    platform::Manifest manifest;
    manifest.module("C:\\WINDOWS\\SYSTEM\\SUBMTEST.DLL", dialogs);
    manifest.append(standin::research::researchClientManifest());
    platform::install(m.machine, manifest);
}

standin::research::ResearchClientControl& SubmissionMachine::client()
{
    return standin::research::ResearchClientControl::of(m.machine);
}

// The block must already be allocated and locked. The source is left alone, since the dialog
// copies it in when Search is clicked.
void SubmissionMachine::fillBlock(SessionRecord& session, const BlockValues& values)
{
    search::SearchRequestBlock& block = *session.searchBlock;
    block.titleId = values.titleId;
    copyText(block.typeName, values.typeName.c_str(), search::kTypeNameBytes);
    copyText(block.request, values.request.c_str(), search::kRequestBytes);
    copyText(block.view, values.view.c_str(), search::kViewBytes);
}

void SubmissionMachine::withOnlineSession(const std::function<void(LibraryState&, SessionRecord&)>& body)
{
    m.run([&](const LoadedLibrary& lib) {
        // Taken before anything is created, so that the comparison at the end covers the whole
        // session.
        const auto before = m.resources();
        LibraryState& state = lib.state();
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        ASSERT_TRUE(createSessionRecord(state.session, caller));
        SessionRecord& session = *state.session.record;
        ASSERT_TRUE(createSessionTexts(session));
        ASSERT_TRUE(replaceSessionText(session, SessionText::Client, kOnlineClient));
        // Zeroed memory makes the source an empty string until the dialog fills it in.
        session.searchBlockHandle =
            GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, sizeof(search::SearchRequestBlock));
        session.searchBlock = static_cast<search::SearchRequestBlock*>(GlobalLock(session.searchBlockHandle));
        ASSERT_NE(session.searchBlock, nullptr);
        fillBlock(session, BlockValues{});

        // The order matters: DDE is initialised first, then the client is loaded, and only then is
        // there something to connect to.
        ASSERT_TRUE(initialiseDde(state.link));
        ASSERT_EQ(lib.proc<LoadQuiraProc>("QUIRALOADQUIRA")(), 1);
        ASSERT_TRUE(connect(state, session));
        // Online the way the sign-on leaves the client: signed on, the client entered.
        const std::string signOn = std::string("[SIGNON(") + kOnlineLogonId + "," + kOnlineClient + ")]";
        // execute takes no text of its own, so the command is handed over in session.command.
        copyText(session.command, signOn.c_str(), kCommandBytes);
        ASSERT_NE(execute(state, session, ExecuteMode::WaitForReady), 0);
        // The sign-on command was sent directly and not through signOn, so the flag is set by
        // hand.
        state.link.signedOn = true;
        // Both marks are taken last, after the sign-on, and right before the body runs.
        transcriptMark_ = client().transcript().size();
        eventMark_ = m.machine.events().events().size();

        body(state, session);

        // The scripted users finish first, as they may still be working with the client. The rest
        // goes in reverse of its making: link, DDE, client, session, caller window.
        m.finishUsers();
        disconnect(state.link, session);
        uninitialiseDde(state.link);
        m.closeResearchClient(lib);
        freeSession(state.session);
        DestroyWindow(caller);
        EXPECT_EQ(m.resources(), before) << "the submission left something behind";
    });
}

void SubmissionMachine::runDialog(
    LibraryState&, SessionRecord& session, SearchRun& run,
    std::function<void(platform::user::ScriptedUser&, platform::user::DialogSteps&, HWND)> user)
{
    // The user is registered before the dialog is opened, because DialogBoxParam does not return
    // until the dialog ends. The script waits for the caption and then carries out the test's
    // steps.
    m.user([user = std::move(user)](platform::user::ScriptedUser& u, platform::user::DialogSteps& steps) {
        const HWND dialog = u.waitWindow(platform::user::WindowQuery::byTitle(kTestDialogCaption));
        user(u, steps, dialog);
    });
    const HINSTANCE module = LoadLibrary("SUBMTEST.DLL");
    // On 16-bit Windows LoadLibrary reports failure with a value below 32, not with 0 alone.
    ASSERT_GE(module, 32);
    DialogContext context{&run, &session};
    run.dialogResult = DialogBoxParam(module, MAKEINTRESOURCE(kTestDialog), session.callerWindow, &testDialogProc,
                                      reinterpret_cast<LPARAM>(&context));
    session.dialogWindow = 0;
    m.finishUsers();
    FreeLibrary(module);
}

std::vector<std::string> SubmissionMachine::commandsSinceOnline()
{
    std::vector<std::string> commands;
    const auto& entries = client().transcript();
    for (size_t i = transcriptMark_; i < entries.size(); ++i)
        if (entries[i].kind == "execute")
            commands.push_back(entries[i].data);
    return commands;
}

std::vector<std::string> SubmissionMachine::linesAskedSinceOnline()
{
    std::vector<std::string> lines;
    const auto& entries = client().transcript();
    // rfind with position 0 can match only at the start, so this is a prefix test: "line5" is
    // taken, "outline" is not.
    for (size_t i = transcriptMark_; i < entries.size(); ++i)
        if (entries[i].kind == "request" && entries[i].item.rfind("line", 0) == 0)
            lines.push_back(entries[i].item);
    return lines;
}

std::vector<platform::LoggedEvent> SubmissionMachine::boxesSinceOnline()
{
    std::vector<platform::LoggedEvent> boxes;
    const auto& events = m.machine.events().events();
    for (size_t i = eventMark_; i < events.size(); ++i)
        if (events[i].kind == "msgbox")
            boxes.push_back(events[i]);
    return boxes;
}

::testing::AssertionResult researchClientInFront(standin::research::ResearchClientControl& client)
{
    const HWND window = client.window();
    // Checked first because GetActiveWindow may also return 0, which would then pass as a match.
    if (window == 0)
        return ::testing::AssertionFailure() << "the research client has no window";
    if (GetActiveWindow() != window)
        return ::testing::AssertionFailure() << "the research client is not the active window";
    if (!IsZoomed(window))
        return ::testing::AssertionFailure() << "the research client is not maximised";
    return ::testing::AssertionSuccess();
}

}  // namespace core::tests
