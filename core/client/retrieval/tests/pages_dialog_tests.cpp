// The pages dialog as the user meets it during a RUZARUV'U retrieval of two
// documents (the first of two screens, the second of one): skipping,
// taking no screens, stepping the number with the arrows, a number out of
// range, and the target choice that comes back.
#include "core/client/retrieval/pages_dialog.h"
#include "core/client/retrieval/tests/retrieval_session.h"
#include "platform/kernel/profile_api.h"
#include "platform/shell/winhelp.h"

using namespace core;
using namespace core::tests;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

// The dialog opens inside lib.data, so each test sets up its user before that call. It calls
// finishUsers afterwards, before it relies on what the user's script has noted down.
class PagesDialog : public RetrievalSession {
protected:
    // The first document has two screens. A threshold of 5 lets it through without a dialog, while
    // 1 brings the dialog up before it. The second document asks in either case.
    CitationRequest ruzaruvu(uint16_t pageThreshold = 5)
    {
        CitationRequest request;
        request.services = kRuzaruvu;
        request.pageThreshold = pageThreshold;
        return request;
    }

    static HWND waitForPages(ScriptedUser& u)
    {
        WindowQuery query;
        query.dialog = kPagesDialog;
        return u.waitWindow(query);
    }

    // Clicks the arrow of the scroll bar 1038: the upper adds one, the lower
    // takes one away.
    static void clickArrow(ScriptedUser& u, DialogSteps& steps, HWND dialog, bool up)
    {
        const HWND bar = steps.control(dialog, kPagesArrows);
        RECT r{};
        GetClientRect(bar, &r);
        // The point is in the bar's client coordinates, halfway across and just inside one end. In
        // a bar 20 high, the upper arrow is clicked at y = 1 and the lower at y = 18.
        u.click(bar, (r.right - r.left) / 2, up ? 1 : r.bottom - r.top - 2);
    }
};

}  // namespace

TEST_F(PagesDialog, SkipOrNoScreensLeaveTheDocumentOut)
{
    struct Row {
        const char* name;
        const char* number;
        int button;
    };
    const Row rows[] = {
        {"Skip", "", kPagesSkip},
        {"0 and OK", "0", IDOK},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The transcript runs on from row to row, so each row counts from its own mark. This one
        // is set before the session starts, to take in the first document's commands as well.
        const size_t start = transcriptMark();
        withCitation(ruzaruvu(), [&](const LoadedLibrary& lib) {
            ASSERT_EQ(startResult, kRetrievalReady);
            // The first document needs no answer from the user: 4 puts its first screen into a new
            // target and 3 adds its second.
            ASSERT_EQ(lib.data(caller), 4);
            ASSERT_EQ(lib.data(caller), 3);
            const size_t beforeSecond = transcriptMark();
            answerPages(row.number, row.button);
            EXPECT_EQ(lib.data(caller), 2) << "the second document is left out, and nothing follows";
            m.finishUsers();
            const auto sent = commandsFrom(beforeSecond);
            // The client has already moved to the second document with .nd when the dialog comes
            // up, so leaving it out means that no .fp follows. The single .fp counted from the
            // start belongs to the first document.
            EXPECT_EQ(countOf(sent, "[EXECUTE(.nd)]"), 1);
            EXPECT_EQ(countOf(sent, "[EXECUTE(.fp)]"), 0) << "nothing of it is read";
            EXPECT_EQ(countOf(commandsFrom(start), "[EXECUTE(.fp)]"), 1);
        });
    }
}

TEST_F(PagesDialog, ArrowsStepTheNumberWithinItsBoundsAndTheChoiceComesBack)
{
    std::vector<std::string> numbers;
    // No check state is -1, so a script that never got as far as reading the button fails the
    // comparison at the end.
    int newTargetChecked = -1;
    withCitation(ruzaruvu(1), [&](const LoadedLibrary& lib) {
        ASSERT_EQ(startResult, kRetrievalReady);
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            const HWND d = waitForPages(u);
            newTargetChecked = steps.checkState(d, kPagesNewTarget);
            // The number is noted once before the first click, so five clicks give six entries.
            // From 2, up stays at 2, three clicks down give 1, 0 and 0 again, and up gives 1,
            // which OK then confirms.
            numbers.push_back(steps.text(d, kPagesNumber));
            for (bool up : {true, false, false, false, true}) {
                clickArrow(u, steps, d, up);
                numbers.push_back(steps.text(d, kPagesNumber));
            }
            steps.click(d, IDOK);
            u.waitClose(WindowQuery::byHandle(d));
        });
        ASSERT_EQ(lib.data(caller), 4) << "above the threshold the first document asks too; a new target";
        m.finishUsers();
        // Item 5 is now the number the user chose and no longer the document's two screens. Item 6
        // stays at 1 after the first screen, because it does not go past item 5.
        EXPECT_EQ(lib.info(caller, 5), "1");
        EXPECT_EQ(lib.info(caller, 6), "1");

        // The second document: the user wants it in a new target after all.
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            const HWND d = waitForPages(u);
            // A later document has "append" checked by default, so the user must pick the new
            // target to get 4 here instead of 5.
            steps.click(d, kPagesNewTarget);
            steps.click(d, IDOK);
            u.waitClose(WindowQuery::byHandle(d));
        });
        EXPECT_EQ(lib.data(caller), 4) << "the first screen of document 1 was its last; document 2 in a new target";
        m.finishUsers();
        // This reference appears only in the second document of the test corpus, so the clipboard
        // cannot still hold text from the first.
        EXPECT_NE(clipboardText().find("12 NVR 400"), std::string::npos);
        EXPECT_EQ(lib.data(caller), 2);
    });
    EXPECT_EQ(newTargetChecked, 1) << "the first document of a new target";
    EXPECT_EQ(numbers, (std::vector<std::string>{"2", "2", "1", "0", "0", "1"}));
}

TEST_F(PagesDialog, ANumberOutOfRangeIsRefusedAndTheDialogStays)
{
    withCitation(ruzaruvu(1), [&](const LoadedLibrary& lib) {
        ASSERT_EQ(startResult, kRetrievalReady);
        std::vector<platform::user::MessageBoxSeen> boxes;
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            const HWND d = waitForPages(u);
            // The edit takes one digit, as many as the number of screens has.
            for (const char* wrong : {"3", ""}) {
                // 3 is one above the document's two screens, and an empty field is no number. Both
                // are typed into the same window, which only works if the dialog stays open after
                // a refusal.
                steps.typeInto(d, kPagesNumber, wrong);
                steps.click(d, IDOK);
                // The box has to be answered before the next attempt, since it stands in front of
                // the dialog.
                boxes.push_back(steps.answerMessageBox("OK"));
            }
            // The highest number allowed is accepted, in the dialog that has just refused twice.
            steps.typeInto(d, kPagesNumber, "2");
            steps.click(d, IDOK);
            u.waitClose(WindowQuery::byHandle(d));
        });
        ASSERT_EQ(lib.data(caller), 4);
        m.finishUsers();
        // One box for each wrong number; the accepted 2 must not bring up a third.
        ASSERT_EQ(boxes.size(), 2u);
        for (const auto& box : boxes) {
            EXPECT_EQ(box.caption, "QUIRA-MERVA");
            EXPECT_EQ(box.text, "Invalid number of pages.  Enter a number from 0 to 2.");
        }
        EXPECT_EQ(lib.info(caller, 5), "2");
    });
}

TEST(PageCountText, OnlyDigitsUpToTheScreens)
{
    struct Row {
        const char* text;
        int screens;
        int expected;
    };
    // Leading zeros are accepted, but blanks on either side, a sign or an empty text are not. The
    // 29 digits must be refused and not wrap round to a number in range. A refusal is -1, which
    // cannot be mistaken for a count because 0 is a valid one.
    const Row rows[] = {
        {"0", 4, 0},   {"4", 4, 4},   {"04", 4, 4},
        {"5", 4, -1},  {"", 4, -1},   {" 3", 4, -1},
        {"3 ", 4, -1}, {"-1", 4, -1}, {"99999999999999999999999999999", 4, -1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(validPageCount(row.text, row.screens), row.expected) << "\"" << row.text << "\"";
}

TEST_F(PagesDialog, TheTargetChoicesNameWhatTheTargetHolds)
{
    struct Row {
        const char* name;
        int16_t appType;
        bool insertAtCursor;
        const char* target;
        const char* create;
        const char* append;
    };
    // The insert option changes the append button for types 1 and 8 only. Type 9 keeps its append
    // text with the option on, and speaks of a document where the others speak of a file.
    const Row rows[] = {
        {"Folio VIEWS", 1, false, "VIEWS 3.1", "C&reate New File", "A&ppend to Active File"},
        {"Folio VIEWS, insert at the cursor", 1, true, "VIEWS 3.1", "C&reate New File", "Insert at Cursor"},
        {"Bound VIEWS, insert at the cursor", 8, true, "Bound VIEWS 3.1", "C&reate New File", "Insert at Cursor"},
        {"WordPerfect 6.1, insert at the cursor", 9, true, "WordPerfect 6.1", "C&reate New Document",
         "A&ppend to Document"},
    };
    for (const Row& row : rows) {
        CitationRequest request = ruzaruvu(1);
        request.appType = row.appType;
        request.insertAtCursor = row.insertAtCursor;
        // Without a new shadow file even the first document goes to the existing target, so the
        // dialog starts with "append" checked and the call answers 5 and not 4.
        request.newShadowFile = false;
        withCitation(request, [&](const LoadedLibrary& lib) {
            ASSERT_EQ(startResult, kRetrievalReady) << row.name;
            char folioInsert[8] = {};
            GetPrivateProfileString("Options", "FolioInsert", "", folioInsert, sizeof folioInsert, "QUIRA-VK.INI");
            // The setting is already in the INI file once the retrieval is ready, before any
            // dialog. It follows the request alone: the WordPerfect row expects "1" too, although
            // its button text does not change.
            EXPECT_STREQ(folioInsert, row.insertAtCursor ? "1" : "0") << row.name;
            PagesSeen seen;
            answerPages("", IDOK, &seen);
            EXPECT_EQ(lib.data(caller), 5) << row.name << ": no new shadow file, so the first document is appended";
            m.finishUsers();
            EXPECT_EQ(seen.target, row.target) << row.name;
            EXPECT_EQ(seen.create, row.create) << row.name;
            EXPECT_EQ(seen.append, row.append) << row.name;
            EXPECT_EQ(seen.appendChecked, 1) << row.name;
        });
    }
}

TEST_F(PagesDialog, HelpOpensItsTopic)
{
    withCitation(ruzaruvu(1), [&](const LoadedLibrary& lib) {
        ASSERT_EQ(startResult, kRetrievalReady);
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            const HWND d = waitForPages(u);
            steps.click(d, kPagesHelp);
            // Skip is clicked in the same window as Help, so asking for help must leave the dialog
            // open.
            steps.click(d, kPagesSkip);
            // Without this wait, the search for the next pages dialog could find the first one
            // again while it is closing. Both dialogs come up within a single call to lib.data, so
            // one script has to answer both.
            u.waitClose(WindowQuery::byHandle(d));
            const HWND next = waitForPages(u);
            steps.click(next, IDOK);
            u.waitClose(WindowQuery::byHandle(next));
        });
        EXPECT_EQ(lib.data(caller), 5) << "Skip moves on to the second document, which asks again";
        m.finishUsers();
        const auto help = m.machine.events().ofKind("help");
        ASSERT_EQ(help.size(), 1u);
        EXPECT_EQ(help[0].get("file"), "quira-vk.hlp");
        EXPECT_EQ(help[0].get("context"), "1700");
        // Closes the help window that the user's click opened, so that it does not outlive the
        // test.
        WinHelp(caller, "quira-vk.hlp", HELP_QUIT, 0);
    });
}

TEST_F(PagesDialog, CancelOrEscStopsEveryRemainingDocument)
{
    struct Row {
        const char* name;
        std::function<void(ScriptedUser&, DialogSteps&, HWND)> stop;
    };
    const Row rows[] = {
        {"Cancel", [](ScriptedUser&, DialogSteps& steps, HWND d) { steps.click(d, IDCANCEL); }},
        {"Esc",
         [](ScriptedUser& u, DialogSteps& steps, HWND d) {
             // The key goes to whatever has the focus, so the focus is first put inside the
             // dialog. Windows dialogs turn Esc into IDCANCEL, which is why both rows expect the
             // same result.
             steps.focus(d, kPagesNumber);
             u.send("{ESC}");
         }},
    };
    for (const Row& row : rows) {
        const size_t start = transcriptMark();
        withCitation(ruzaruvu(1), [&](const LoadedLibrary& lib) {
            ASSERT_EQ(startResult, kRetrievalReady) << row.name;
            m.user([&](ScriptedUser& u, DialogSteps& steps) {
                const HWND d = waitForPages(u);
                row.stop(u, steps, d);
                u.waitClose(WindowQuery::byHandle(d));
            });
            EXPECT_EQ(lib.data(caller), 0) << row.name;
            m.finishUsers();
            // Stopping also clears the number of documents and the current document, items 3 and
            // 4.
            EXPECT_EQ(lib.info(caller, 3), "0") << row.name;
            EXPECT_EQ(lib.info(caller, 4), "0") << row.name;
            EXPECT_EQ(lib.data(caller), 2) << row.name << ": the retrieval has ended";
            // The second call shows that the end is lasting: a caller that keeps asking gets 2
            // again and no new dialog.
            EXPECT_EQ(lib.data(caller), 2) << row.name;
            // With a threshold of 1 the dialog comes before the first document is read, so no .fp
            // may have been sent at all.
            EXPECT_EQ(countOf(commandsFrom(start), "[EXECUTE(.fp)]"), 0) << row.name;
        });
    }
}
