// The research dialog's checks as the user meets them: fields typed into a
// dialog holding the research dialog's controls, the check run by a button,
// and what the user then sees (the status line, a beep, the error box, the
// focus) and what the session keeps.
#include "core/dialogs/checks/research_checks.h"
#include "core/session/session_record.h"
#include "core/session/tests/quira_vk_test_machine.h"
#include "platform/user/window_query.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace core;
using namespace core::tests;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

// 112, 114, 123 and 124 must equal the control ids that the checks use themselves. 904 is free of
// that: requestCheck is given its control id by the caller.
constexpr int kStatus = 101;
constexpr int kClient = 112;
constexpr int kCitation = 114;
constexpr int kSearchRequest = 904;
constexpr int kSignOff = 123;
constexpr int kCloseClient = 124;
constexpr int kRunCheck = IDOK;

// Runs `check` each time the user presses the dialog's Check button.
struct CheckHarness {
    std::function<bool(HWND)> check;
    // Grows by one with each press, so its size also shows whether the check ran at all.
    std::vector<bool> results;
};

// Builds the dialog in memory with just the controls that the checks read or write, plus one
// button to run the check and one to close.
DialogTemplate researchFields()
{
    DialogTemplate t;
    t.id = ResourceId(uint16_t{7});
    t.style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME;
    t.caption = "Checks";
    t.rect = {10, 10, 220, 110};
    const DWORD edit = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
    // An automatic check box changes its own state when clicked, so the dialog procedure needs no
    // code for it and the checks can simply ask for the state.
    const DWORD box = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
    t.controls.push_back({"STATIC", "", kStatus, WS_CHILD | WS_VISIBLE | SS_LEFT, 0, {4, 96, 210, 10}, 0});
    t.controls.push_back({"EDIT", "", kClient, edit, 0, {4, 4, 120, 12}, 0});
    t.controls.push_back({"EDIT", "", kCitation, edit, 0, {4, 20, 120, 12}, 0});
    t.controls.push_back({"EDIT", "", kSearchRequest, edit, 0, {4, 36, 120, 12}, 0});
    t.controls.push_back({"BUTTON", "Si&gn Off When Done", kSignOff, box, 0, {4, 52, 100, 10}, 0});
    t.controls.push_back({"BUTTON", "Close QUIRA &When Done", kCloseClient, box, 0, {4, 64, 100, 10}, 0});
    t.controls.push_back({"BUTTON", "Check", kRunCheck, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, {160, 4, 50, 14}, 0});
    t.controls.push_back({"BUTTON", "Close", IDCANCEL, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, {160, 22, 50, 14}, 0});
    return t;
}

// Connects the Check button to the harness: the pointer arrives with WM_INITDIALOG, is kept in the
// window, and is fetched again on each press. A session record must exist before the dialog opens,
// because its dialogWindow is set here.
BOOL checksDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        // The pointer is only borrowed; the harness has to outlive the dialog.
        SetWindowLong(dialog, DWL_USER, lParam);
        libraryState().session.record->dialogWindow = dialog;
        // TRUE leaves the first focus to the dialog manager.
        return TRUE;
    }
    if (message == WM_COMMAND && wParam == kRunCheck) {
        auto* harness = reinterpret_cast<CheckHarness*>(GetWindowLong(dialog, DWL_USER));
        // The result is added only when the check returns, which for a refused mask is after the
        // error box has been answered.
        harness->results.push_back(harness->check(dialog));
        return TRUE;
    }
    if (message == WM_COMMAND && wParam == IDCANCEL) {
        // Cleared before the dialog ends, so the record does not keep the handle of a closed
        // window.
        libraryState().session.record->dialogWindow = 0;
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

// What a run of the checks dialog leaves behind.
struct Outcome {
    std::vector<bool> results;  // one per press of Check
    // "(none)" stands for a text that was never stored (a null pointer), which keeps it apart from
    // a stored empty text.
    std::string clientText, requestText;
    BOOL signOffWhenDone = FALSE, closeClientWhenDone = FALSE;
    // Counted over the whole run, not per press.
    int beeps = 0;
};

using Check = std::function<bool(LibraryState&, HWND, SessionRecord&)>;
using Script = std::function<void(ScriptedUser&, DialogSteps&, HWND)>;

// A fresh machine and session with the research dialog's fields open; the
// user's script runs while the dialog is shown and closes it at the end.
Outcome runChecksDialog(const Check& check, const Script& script, const std::function<void(LibraryState&)>& prepare)
{
    // These three live outside the run below: the dialog holds the address of the harness, and its
    // results are read after the run has ended.
    QuiraVkMachine m;
    CheckHarness harness;
    Outcome out;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        // A failed ASSERT leaves only this lambda, not the test. The outcome then has no results,
        // which the callers catch by checking the results.
        ASSERT_TRUE(createSessionRecord(state.session, caller));
        ASSERT_TRUE(createSessionTexts(*state.session.record));
        // Comes after the record is created, because some callers set the function code in it, and
        // before the dialog opens, so that the check sees the settings.
        if (prepare)
            prepare(state);
        // The script is handed over before the dialog is opened, since the call that opens it does
        // not return until the dialog has ended.
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            const HWND dialog = u.waitActive(WindowQuery::parse("[CLASS:#32770; TITLE:Checks]"));
            script(u, steps, dialog);
            // Ends the dialog for every script, so scripts must not close it themselves.
            steps.click(dialog, IDCANCEL);
        });
        // Binds the state and the session, leaving the dialog handle as the one argument that the
        // procedure has to supply.
        harness.check = [&](HWND dialog) { return check(state, dialog, *state.session.record); };
        const int ended =
            platform::user::dialogBoxFromTemplate(state.module, researchFields(), caller, &checksDialogProc,
                                                  reinterpret_cast<LPARAM>(&harness), MSGF_DIALOGBOX);
        EXPECT_EQ(ended, IDCANCEL) << platform::user::lastDialogError();
        m.finishUsers();
        const SessionRecord& session = *state.session.record;
        // Copied into strings while the session still exists; freeSession comes a few lines
        // further down.
        out.clientText = session.clientText ? session.clientText : "(none)";
        out.requestText = session.requestText ? session.requestText : "(none)";
        out.signOffWhenDone = session.signOffWhenDone;
        out.closeClientWhenDone = session.closeClientWhenDone;
        freeSession(state.session);
        DestroyWindow(caller);
    });
    out.results = harness.results;
    // The beeps come from the machine's event log, which can still be read after the run.
    out.beeps = static_cast<int>(m.machine.events().ofKind("beep").size());
    return out;
}

// A snapshot after one press. The box fields keep their defaults when no box was expected, and
// `focus` holds a control id.
struct Seen {
    bool boxShown = false;
    std::string boxCaption, boxText, status;
    int focus = 0;
};

// Types the fields, presses Check and records what the user sees.
Seen typeAndCheck(DialogSteps& steps, HWND dialog, const std::vector<std::pair<int, std::string>>& fields,
                  bool expectBox)
{
    // Fields that are not listed keep their present text, so a later press can build on what an
    // earlier one typed.
    for (const auto& [id, text] : fields)
        steps.typeInto(dialog, id, text);
    steps.click(dialog, kRunCheck);
    Seen seen;
    if (expectBox) {
        // The box has to be answered first: clientCheck moves the focus only after matchClient has
        // returned, so reading the focus earlier would miss it.
        const platform::user::MessageBoxSeen box = steps.answerMessageBox("OK");
        seen.boxShown = true;
        seen.boxCaption = box.caption;
        seen.boxText = box.text;
    }
    seen.status = steps.text(dialog, kStatus);
    seen.focus = steps.focusedControl(dialog);
    return seen;
}

}  // namespace

// Runs clientCheck alone, with a new machine and session for each row. The rows show that a
// refused client is kept as well, that blanks at the ends are trimmed before the comparison, and
// that the client's own case is left alone: "  ab1-2345 " is kept as ab1-2345.
TEST(RequestChecks, TheClientAgainstTheMaskAsTheUserTypesIt)
{
    struct Row {
        std::string mask;
        std::string typed;
        bool passes;
        std::string box;     // the error box's text, "" for none
        std::string status;  // the status line afterwards
        std::string kept;    // clientText afterwards
    };
    const std::vector<Row> rows = {
        {"AAN-NNNN", "AB1-2345", true, "", "", "AB1-2345"},
        {"AAN-NNNN", "  ab1-2345 ", true, "", "", "ab1-2345"},
        {"AAN-NNNN", "AB1 2345", false, "Format of Client:\nAB1 2345\ndoes not match client ID mask:\nAAN-NNNN", "",
         "AB1 2345"},
        // The mask is upper-cased only once the lengths agree.
        {"aan-nnnn", "AB1 2345", false, "Format of Client:\nAB1 2345\ndoes not match client ID mask:\nAAN-NNNN", "",
         "AB1 2345"},
        {"aan-nnnn", "AB12345", false, "Format of Client:\nAB12345\ndoes not match client ID mask:\naan-nnnn", "",
         "AB12345"},
        {"ABBN", "a  1", false, "Client ID mask ABBN is invalid.  Change at Configuration dialog before proceeding.",
         "", "a  1"},
        {std::string(33, 'N'), std::string(33, '1'), false,
         "Client ID mask " + std::string(33, 'N') + " is invalid.  Change at Configuration dialog before proceeding.",
         "", std::string(33, '1')},
        {"", "anything at all", true, "", "", "anything at all"},
        {"AAN-NNNN", "   ", false, "", "Client must be entered.", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("mask \"" + row.mask + "\" client \"" + row.typed + "\"");
        Seen seen;
        const Outcome out =
            runChecksDialog([](LibraryState& s, HWND d, SessionRecord& r) { return clientCheck(s, d, r); },
                            [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
                                // clientCheck does not read this field; it is filled so that the
                                // dialog holds more than the client.
                                steps.typeInto(dialog, kCitation, "214 ARD 771");
                                // A row with a box text tells the script to answer a box; in the
                                // other rows none is awaited.
                                seen = typeAndCheck(steps, dialog, {{kClient, row.typed}}, !row.box.empty());
                            },
                            [&](LibraryState& s) { s.config.settings.clientIdMask = row.mask; });
        ASSERT_EQ(out.results.size(), 1u);
        EXPECT_EQ(out.results[0], row.passes);
        EXPECT_EQ(seen.boxText, row.box);
        if (seen.boxShown) {
            EXPECT_EQ(seen.boxCaption, "QUIRA-MERVA");
        }
        EXPECT_EQ(seen.status, row.status);
        // A status message comes with exactly one beep, while the rows with an error box expect
        // none to be logged.
        EXPECT_EQ(out.beeps, row.status.empty() ? 0 : 1);
        EXPECT_EQ(out.clientText, row.kept);
        if (!row.passes) {
            EXPECT_EQ(seen.focus, kClient) << "the Client field gets the focus";
        }
    }
}

// The typed client has 12 characters and the mask NNN three, so it would be refused if it were
// compared. Passing without a message shows that clientCheck returns before it reads the field or
// the mask.
TEST(RequestChecks, TheResearchClientAsksForTheClientItselfInValidationMode)
{
    Seen seen;
    const Outcome out = runChecksDialog([](LibraryState& s, HWND d, SessionRecord& r) { return clientCheck(s, d, r); },
                                        [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
                                            seen = typeAndCheck(steps, dialog, {{kClient, "does not fit"}}, false);
                                        },
                                        [](LibraryState& s) {
                                            s.config.settings.clientIdMask = "NNN";
                                            s.config.settings.validationMode = 1;
                                        });
    EXPECT_EQ(out.results, std::vector<bool>{true});
    EXPECT_EQ(out.clientText, "(none)") << "the field is not read";
    EXPECT_EQ(seen.status, "");
}

// Each row calls requestCheck directly with its own function code, `force` and `search`. The first
// rows need a request because of their function code, the kBooleanSearch rows with `force` because
// of that flag, and the last two need none.
TEST(RequestChecks, TheCitationAndTheSearchRequest)
{
    struct Row {
        int16_t functionCode;
        bool force;
        bool search;
        std::string typed;
        bool passes;
        std::string status;
        // Stays "(none)" in refused rows, because the request is stored only after it has passed.
        std::string kept;       // requestText afterwards
        // Shows that trimming and upper-casing touch only the stored text: " 214 ard 771 " stays
        // in the field as typed. The row with the vertical tab is the one whose typed text is
        // wiped.
        std::string fieldLeft;  // the field afterwards
    };
    const std::vector<Row> rows = {
        {kRiruViva, false, false, " 214 ard 771 ", true, "", "214 ARD 771", " 214 ard 771 "},
        {kRuzaruvu, false, false, "", false, "A valid citation must be entered.", "(none)", ""},
        {kQuirasee, false, false, "(None Selected)", false, "A valid citation must be entered.", "(none)",
         "(None Selected)"},
        {kQuirastat, false, false, "(invalid selection)", false, "A valid citation must be entered.", "(none)",
         "(invalid selection)"},
        {kRiruViva, false, false, "214\vARD", false, "A valid citation must be entered.", "(none)", ""},
        {kBooleanSearch, true, true, "  ", false, "Please enter a search request.", "(none)", "  "},
        {kBooleanSearch, true, true, "damages w/5 contract", true, "", "DAMAGES W/5 CONTRACT", "damages w/5 contract"},
        // Without a function that needs it, an empty or placeholder text passes as it is.
        {kBooleanSearch, false, true, "", true, "", "", ""},
        {kQuiraciteSearch, false, true, "(none selected)", true, "", "(none selected)", "(none selected)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("function " + std::to_string(row.functionCode) + " text \"" + row.typed + "\"");
        Seen seen;
        std::string fieldLeft;
        // `search` picks the field here and the wording of the refusal inside requestCheck.
        const int control = row.search ? kSearchRequest : kCitation;
        const Outcome out = runChecksDialog(
            [&](LibraryState& s, HWND d, SessionRecord& r) {
                return requestCheck(s.module, s.monitor, s.session, d, control, row.force, r, row.search);
            },
            [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
                // Nobody can type a vertical tab: it comes with a request text
                // the caller handed over.
                if (row.typed.find('\v') != std::string::npos) {
                    // The text is set directly, so the press and the reading of status and focus
                    // are repeated here instead of going through typeAndCheck.
                    SetDlgItemText(dialog, control, row.typed.c_str());
                    steps.click(dialog, kRunCheck);
                    seen.status = steps.text(dialog, kStatus);
                    seen.focus = steps.focusedControl(dialog);
                } else {
                    seen = typeAndCheck(steps, dialog, {{control, row.typed}}, false);
                }
                // Read inside the script, because the field is gone once the dialog has closed.
                fieldLeft = steps.text(dialog, control);
            },
            [&](LibraryState& s) { s.session.record->functionCode = row.functionCode; });
        ASSERT_EQ(out.results.size(), 1u);
        EXPECT_EQ(out.results[0], row.passes);
        EXPECT_EQ(seen.status, row.status);
        EXPECT_EQ(out.beeps, row.passes ? 0 : 1);
        EXPECT_EQ(out.requestText, row.kept);
        EXPECT_EQ(fieldLeft, row.fieldLeft);
        if (!row.passes) {
            EXPECT_EQ(seen.focus, control) << "the field gets the focus";
        }
    }
}

// Three presses on one open dialog, each getting one step further: refused at the client, refused
// at the citation, then passed. What an earlier press left in the fields and in the session
// carries over.
TEST(RequestChecks, CitationFieldChecksReadTheChoicesThenTheClientThenTheCitation)
{
    std::vector<Seen> seen;
    const Outcome out =
        runChecksDialog([](LibraryState& s, HWND d, SessionRecord& r) { return citationFieldChecks(s, d, r); },
                        [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
                            // Set for the first two presses and taken back before the third, to
                            // show that the choices are read again each time.
                            steps.check(dialog, kSignOff, true);
                            // No client: the citation is not looked at.
                            seen.push_back(typeAndCheck(steps, dialog, {{kClient, ""}, {kCitation, ""}}, false));
                            // A client, but no citation.
                            seen.push_back(typeAndCheck(steps, dialog, {{kClient, "Smith v. Jones"}}, false));
                            steps.check(dialog, kCloseClient, true);
                            steps.check(dialog, kSignOff, false);
                            seen.push_back(typeAndCheck(steps, dialog, {{kCitation, "214 ard 771"}}, false));
                        },
                        [](LibraryState& s) { s.session.record->functionCode = kRiruViva; });
    // The first press has both fields empty, yet reports only the client: the citation is checked
    // only after the client has passed.
    EXPECT_EQ(out.results, (std::vector<bool>{false, false, true}));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].status, "Client must be entered.");
    EXPECT_EQ(seen[0].focus, kClient);
    EXPECT_EQ(seen[1].status, "A valid citation must be entered.");
    EXPECT_EQ(seen[1].focus, kCitation);
    // Typed for the second press and not again, so the third press read it from the field once
    // more.
    EXPECT_EQ(out.clientText, "Smith v. Jones");
    EXPECT_EQ(out.requestText, "214 ARD 771");
    // The earlier TRUE has been overwritten by the last press.
    EXPECT_FALSE(out.signOffWhenDone);
    EXPECT_TRUE(out.closeClientWhenDone);
}

// Calls checkClientMask without a dialog of fields. ANZ appears twice, with and without `show`, to
// prove that the result is the same and only the box is left out; the mask of 33 letters returns
// 220 without a box even with `show`.
TEST(ClientMaskCheck, TheOptionsDialogsMaskCheckShowsTheBrokenRule)
{
    struct Row {
        std::string mask;
        bool show;
        int result;
        std::string box;  // "" for none
    };
    const std::vector<Row> rows = {
        {"AAN-NNNN", true, -1, ""},
        {"A.N", true, -1, ""},
        {"", true, -1, ""},
        {"BAN", true, 216, "The first character of the client ID mask cannot be a blank space specifier."},
        {"ABBN", true, 217, "The client ID mask cannot contain two consecutive blank specifiers."},
        {"A N", true, 218, "The client ID mask cannot contain spaces. Use 'B' to specify a space."},
        {".AN", true, 215, "The first character of the client ID mask cannot be a decimal/period."},
        {"ANZ", true, 219, "The client ID mask contains the invalid character: Z"},
        {"aan", true, 219, "The client ID mask contains the invalid character: a"},
        {std::string(33, 'A'), true, 220, ""},
        {"ANZ", false, 219, ""},
    };
    // Counted beforehand because the answers must be arranged before the first box opens;
    // checkClientMask does not return while its box is up. The table gives six.
    int boxesExpected = 0;
    for (const Row& row : rows)
        boxesExpected += row.box.empty() ? 0 : 1;
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        const HWND options = makeCallerWindow("Options");
        m.answerBoxes(boxesExpected);
        // Collected in the order of the calls, so that box i can be compared with the i-th row
        // that shows one.
        std::vector<std::string> expectedBoxes;
        for (const Row& row : rows) {
            EXPECT_EQ(checkClientMask(lib.state().module, lib.state().monitor, lib.state().session, row.mask.c_str(),
                                      row.show),
                      row.result)
                << "mask " << row.mask;
            if (!row.box.empty())
                expectedBoxes.push_back(row.box);
        }
        m.finishUsers();
        // An ASSERT, because the loop below indexes both lists by the same counter.
        ASSERT_EQ(m.seenBoxes.size(), expectedBoxes.size());
        for (std::size_t i = 0; i < expectedBoxes.size(); ++i) {
            EXPECT_EQ(m.seenBoxes[i].text, expectedBoxes[i]);
            EXPECT_EQ(m.seenBoxes[i].caption, "QUIRA-MERVA");
        }
        DestroyWindow(options);
    });
}

// Starts from a known client so that the two deliveries without text can be seen to leave it
// alone; only the third one replaces it.
TEST(ClientDelivery, ANonEmptyTextReplacesTheClient)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        ASSERT_TRUE(createSessionRecord(state.session, caller));
        SessionRecord& session = *state.session.record;
        ASSERT_TRUE(replaceSessionText(session, SessionText::Client, "Smith v. Jones"));
        deliverClient(session, "");
        EXPECT_STREQ(session.clientText, "Smith v. Jones");
        deliverClient(session, nullptr);
        EXPECT_STREQ(session.clientText, "Smith v. Jones");
        deliverClient(session, "1234-5678");
        EXPECT_STREQ(session.clientText, "1234-5678");
        freeSession(state.session);
        DestroyWindow(caller);
    });
}

// Calls matchClient directly, so a client can be passed without going through a dialog field. The
// mask "." has the same length as the client "1", but a full stop at the first place makes it
// unusable.
TEST(ClientMaskMatch, TheMessagesAreJoinedAndCutAt300Characters)
{
    struct Row {
        std::string client;
        std::string mask;
        int result;
        std::string box;  // before the cut
    };
    // The intro takes 18 characters, so 18 + 290 = 308 is already past the limit: the box shows
    // 282 sevens and nothing of the mask.
    const std::string longClient(290, '7');
    const std::vector<Row> rows = {
        {"AB1-2345", "AAN-NNNN", -1, ""},
        {"anything", "", -1, ""},
        {"AB1 2345", "aan-nnnn", 0, "Format of Client:\nAB1 2345\ndoes not match client ID mask:\nAAN-NNNN"},
        {longClient, "NNNN", 0, "Format of Client:\n" + longClient + "\ndoes not match client ID mask:\nNNNN"},
        {"1", ".", 1, "Client ID mask . is invalid.  Change at Configuration dialog before proceeding."},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        // Three rows expect a box; this number has to follow the table when rows are added.
        m.answerBoxes(3);
        std::vector<std::string> expected;
        for (const Row& row : rows) {
            // matchClient may upper-case the mask, so it needs a writable copy rather than the
            // row's own text.
            std::string mask = row.mask;
            EXPECT_EQ(matchClient(lib.state().module, lib.state().monitor, lib.state().session, row.client.c_str(),
                                  mask.data()),
                      row.result)
                << row.client;
            if (!row.box.empty())
                expected.push_back(row.box.substr(0, 300));
        }
        m.finishUsers();
        ASSERT_EQ(m.seenBoxes.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(m.seenBoxes[i].text, expected[i]) << "box " << i;
        DestroyWindow(caller);
    });
    // The style is read from the event log after the run, for the misfit and the unusable mask
    // alike.
    for (const auto& e : m.machine.events().ofKind("msgbox"))
        EXPECT_EQ(std::stoi(e.get("style")), MB_OK | MB_ICONHAND) << e.get("text");
}
