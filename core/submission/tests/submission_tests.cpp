// The submission against the research client stand-in, through the
// platform: the library and file step, the refusal prompt and its three
// answers, the ten lines examined, the search sent and the research client
// brought forward, the Update search, and communication failures.
//
// The session starts with the research client already online and its
// client entered, so the sign-on inside the submission only checks the link
// and sends nothing.
#include "core/submission/search_submission.h"
#include "core/submission/tests/submission_test_support.h"
#include "core/session/status_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;
using namespace core::tests;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using standin::research::CommandReply;
using standin::research::Handlers;
using Strings = std::vector<std::string>;

namespace {

// Brackets keep item boundaries visible in one comparable text: "a" and "b" give "[a][b]", while
// "ab" gives "[ab]". An empty list gives an empty text.
std::string joined(const Strings& items)
{
    std::string text;
    for (const auto& item : items)
        text += "[" + item + "]";
    return text;
}

// Builds the prompt's whole text, so a comparison with it covers the refusal, the blank line after
// it and both instruction lines at once.
std::string prompt(const std::string& refusal)
{
    return refusal +
           "\n\nSelect 'Retry' to return to search dialog.\nSelect 'Ignore' to switch to QUIRA-MERVA research "
           "software now.";
}

// The source goes in unchanged, spaces and commas included: "ARDLAW;CASES" gives
// "[EXECUTE(.cl;ARDLAW;CASES)]".
std::string chooseSource(const std::string& source) { return "[EXECUTE(.cl;" + source + ")]"; }

// Expected first in the tests that go through submitSearch and get past the sign-on: the running
// search is ended before a source is chosen.
constexpr const char kEndSearch[] = "[EXECUTE(.ss;.es)]";
constexpr int kAbortRetryIgnoreError = 0x0002 | 0x0010;  // MB_ABORTRETRYIGNORE | MB_ICONHAND

class Submission : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so the commands and boxes one test
    // counts are not carried into another.
    SubmissionMachine s;
};

TEST_F(Submission, ASubmittedSearchIsSentAndLeavesTheResearchClientMaximised)
{
    s.withOnlineSession([&](LibraryState& state, SessionRecord& session) {
        BlockValues cite;
        // Differs from the default ".kw", so the ".ci" at the end of the last expected command
        // shows that the view is taken from the block.
        cite.view = ".ci";
        // The block has to be filled before Search is pressed, because the submission runs inside
        // that click. Only the source is added then, from the dialog's field.
        SubmissionMachine::fillBlock(session, cite);
        SearchRun run(&submitSearch);
        s.runDialog(state, session, run, [](ScriptedUser&, DialogSteps& steps, HWND dialog) {
            steps.typeInto(dialog, kSourceField, "ARDLAW;CASES");
            steps.click(dialog, kSearchButton);
        });
        // Guards the index below: if Search never reached the submission, results is empty and
        // results[0] would be out of range.
        ASSERT_EQ(run.results.size(), 1u);
        EXPECT_EQ(run.results[0], SubmitResult::Sent);
        EXPECT_EQ(run.dialogResult, 3);
        EXPECT_EQ(run.statusAfterSubmit, "Boolean: Performing Search...");
        // The order counts as well as the content: end the running search, choose the source, then
        // send request and view joined by a semicolon.
        EXPECT_EQ(joined(s.commandsSinceOnline()),
                  joined({kEndSearch, chooseSource("ARDLAW;CASES"), "[EXECUTE(.ns;.BO;WATER;.ci)]"}));
        EXPECT_TRUE(s.boxesSinceOnline().empty());
        EXPECT_TRUE(researchClientInFront(s.client()));
        EXPECT_TRUE(state.call.operationStarted);
        const Strings screen = s.client().screen();
        EXPECT_NE(screen[0].find("Source: ARDLAW;CASES"), std::string::npos) << screen[0];
        EXPECT_NE(screen[1].find("Request: WATER"), std::string::npos) << screen[1];
    });
}

struct RefusalRow {
    const char* name;
    std::string source;   // typed into the source field
    std::string refusal;  // the prompt's first paragraph
    std::string answer;   // the button pressed
    SubmitResult result;
    int dialogResult;  // 2 (Cancel pressed afterwards) when the dialog stays open
};

TEST_F(Submission, ARefusedLibraryOrFileIsPutToTheUserWithAbortRetryIgnore)
{
    // A library refusal names only the part before the semicolon. A file refusal names the part
    // after it, with the library in parentheses. In the last row that part starts with a space,
    // which the expected text keeps.
    const RefusalRow rows[] = {
        {"a library the account may not use, Retry", "TAXLIB;RULES",
         "TAXLIB is not a correct library for this account.", "Retry", SubmitResult::Retry, 0},
        {"an unknown library, Abort", "NOLIB;CASES", "NOLIB is not a correct library name.", "Abort",
         SubmitResult::Failed, -1},
        {"an unknown file, Retry", "ARDLAW;NOSUCH", "NOSUCH is not a correct file for the selected library (ARDLAW).",
         "Retry", SubmitResult::Retry, 0},
        // The file list shows again; the file is named exactly as typed after the semicolon.
        {"a file list with the file as typed, Abort", "ARDLAW; CASES,,CODE",
         " CASES,,CODE is not a correct file for the selected library (ARDLAW).", "Abort", SubmitResult::Failed, -1},
    };
    for (const auto& row : rows) {
        // A machine for each row keeps the counts exact: with a shared one, the commands and boxes
        // of earlier rows could be counted again.
        SubmissionMachine machine;
        machine.withOnlineSession([&](LibraryState& state, SessionRecord& session) {
            SearchRun run(&submitSearch);
            // Filled by the user script while the dialog and the box exist, and checked once
            // runDialog has returned and the windows can no longer be read.
            std::string seenText, seenCaption, sourceAfter, statusAfter;
            bool openAfter = false;
            machine.runDialog(state, session, run, [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
                steps.typeInto(dialog, kSourceField, row.source);
                steps.click(dialog, kSearchButton);
                // The submission is still inside the Search click while the prompt is up. The
                // answer lets it go on, so the lines below see the dialog after the submission has
                // dealt with it.
                const auto box = steps.answerMessageBox(row.answer);
                seenText = box.text;
                seenCaption = box.caption;
                // After Retry the dialog is still running, so the script reads it first and then
                // presses Cancel; without that the modal runDialog would not come back. After
                // Abort the submission ends the dialog itself, and the script leaves it alone.
                if (row.result == SubmitResult::Retry) {
                    openAfter = IsWindow(dialog) && IsWindowVisible(dialog);
                    sourceAfter = steps.text(dialog, kSourceField);
                    statusAfter = steps.text(dialog, kStatusLineControl);
                    steps.click(dialog, IDCANCEL);
                }
            });
            EXPECT_EQ(seenCaption, "QUIRA-MERVA") << row.name;
            EXPECT_EQ(seenText, prompt(row.refusal)) << row.name;
            // A failed ASSERT leaves only this lambda, so the loop still goes on to the remaining
            // rows.
            ASSERT_EQ(run.results.size(), 1u) << row.name;
            EXPECT_EQ(static_cast<int>(run.results[0]), static_cast<int>(row.result)) << row.name;
            EXPECT_EQ(run.dialogResult, row.dialogResult) << row.name;
            // The list stops at the choice of source. A search sent in spite of the refusal would
            // add a third command beginning "[EXECUTE(.ns;".
            EXPECT_EQ(joined(machine.commandsSinceOnline()), joined({kEndSearch, chooseSource(row.source)}))
                << row.name << ": nothing is searched";
            const auto boxes = machine.boxesSinceOnline();
            ASSERT_EQ(boxes.size(), 1u) << row.name << ": no error follows the prompt";
            // The low byte holds the button set and the icon; the mask drops higher flags such as
            // modality. A style of 8210 (0x2012) gives 0x12, which is 0x0002 | 0x0010.
            EXPECT_EQ(std::stoi(boxes[0].get("style")) & 0xFF, kAbortRetryIgnoreError) << row.name;
            if (row.result == SubmitResult::Retry) {
                EXPECT_TRUE(openAfter) << row.name << ": the dialog stays open";
                EXPECT_EQ(sourceAfter, row.source) << row.name << ": the field as typed";
                EXPECT_EQ(statusAfter, "Boolean: Setting library and file.....") << row.name;
            }
        });
    }
}

// Ignore gives the same result and dialog value as a search that was sent, although only two
// commands go out: the one carrying the request is left out and the research client is brought
// forward as it stands.
TEST_F(Submission, IgnoreSwitchesToTheResearchClientAsIfTheSearchWasSent)
{
    s.withOnlineSession([&](LibraryState& state, SessionRecord& session) {
        SearchRun run(&submitSearch);
        s.runDialog(state, session, run, [](ScriptedUser&, DialogSteps& steps, HWND dialog) {
            steps.typeInto(dialog, kSourceField, "TAXLIB;RULES");
            steps.click(dialog, kSearchButton);
            steps.answerMessageBox("Ignore");
        });
        ASSERT_EQ(run.results.size(), 1u);
        EXPECT_EQ(run.results[0], SubmitResult::Sent);
        EXPECT_EQ(run.dialogResult, 3);
        EXPECT_EQ(joined(s.commandsSinceOnline()), joined({kEndSearch, chooseSource("TAXLIB;RULES")}));
        EXPECT_TRUE(researchClientInFront(s.client()));
    });
}

// The answer to the library and file is a screen the test shows: a refusal
// on line `refusalLine` (0: none) of a screen of `lines` lines.
void showAnswerScreen(standin::research::ResearchClientControl& client, int refusalLine, int lines)
{
    Handlers handlers;
    // The handler runs long after this function has returned, so both numbers are captured by
    // value. The client is captured by reference and must outlive the handler.
    handlers.execute = [&client, refusalLine, lines](const std::string& command) {
        if (command.rfind("[EXECUTE(.cl;", 0) != 0)
            return CommandReply::builtin();
        Strings screen(static_cast<size_t>(lines), "");
        screen[0] = "QUIRA-MERVA";
        if (refusalLine > 0)
            screen[static_cast<size_t>(refusalLine - 1)] = "ARDLAW is not a correct library for this account.";
        // The screen is set before the command is acknowledged, so it is in place when the
        // submission starts asking for lines.
        client.setScreen(screen);
        return CommandReply::acknowledge();
    };
    client.handle(handlers);
}

Strings lineItems(int count)
{
    // The item names count from 1: a count of 3 gives "line1", "line2", "line3".
    Strings items;
    for (int n = 1; n <= count; ++n)
        items.push_back("line" + std::to_string(n));
    return items;
}

TEST_F(Submission, OnlyTheFirstTenLinesAreExaminedAndAMissingLineAccepts)
{
    struct Row {
        const char* name;
        int refusalLine;
        int screenLines;
        bool prompted;
        int linesAsked;
    };
    const Row rows[] = {
        {"a refusal on line 10 is seen", 10, 24, true, 10},
        {"a refusal on line 11 goes unnoticed", 11, 24, false, 10},
        {"no refusal on a full screen", 0, 24, false, 10},
        {"a refusal on line 1 ends the reading", 1, 24, true, 1},
        {"a screen of four lines: line 5 is missing", 0, 4, false, 5},
    };
    for (const auto& row : rows) {
        SubmissionMachine machine;
        machine.withOnlineSession([&](LibraryState& state, SessionRecord& session) {
            // Has to be in place before the dialog runs, because the source is chosen during the
            // Search click.
            showAnswerScreen(machine.client(), row.refusalLine, row.screenLines);
            SearchRun run(&submitSearch);
            machine.runDialog(state, session, run, [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
                steps.typeInto(dialog, kSourceField, "ARDLAW;CASES");
                steps.click(dialog, kSearchButton);
                // Without a prompt the submission ends the dialog itself, so the script must not
                // wait for a box in those rows.
                if (row.prompted)
                    steps.answerMessageBox("Abort");
            });
            EXPECT_EQ(machine.boxesSinceOnline().size(), row.prompted ? 1u : 0u) << row.name;
            ASSERT_EQ(run.results.size(), 1u) << row.name;
            EXPECT_EQ(run.results[0], row.prompted ? SubmitResult::Failed : SubmitResult::Sent) << row.name;
            EXPECT_EQ(joined(machine.linesAskedSinceOnline()), joined(lineItems(row.linesAsked))) << row.name;
            const Strings commands = machine.commandsSinceOnline();
            // Two commands are the end of the old search and the choice of source; the third, sent
            // only when no refusal was seen, is the search.
            EXPECT_EQ(commands.size(), row.prompted ? 2u : 3u) << row.name << ": " << joined(commands);
        });
    }
}

TEST_F(Submission, CommunicationFailuresShowTheErrorWithTheSearchsTitleUnlessCancelled)
{
    struct Row {
        const char* name;
        std::string refusedCommandPrefix;  // commands beginning with it are refused; "" none
        bool cancelledDuringSearch;        // Cancel in the progress window as the search arrives
        uint16_t titleId;
        std::string secondParagraph;
        size_t commandsSent;
    };
    // A refused command still counts as received, so commandsSent is the position of the one that
    // fails: 1, 2 or 3. The cancelled row also has 3, because the flag is set only when the search
    // itself arrives.
    const Row rows[] = {
        {"ending the running search fails", "[EXECUTE(.ss;.es)]", false, 374, "(Boolean Search)", 1},
        {"choosing the source fails", "[EXECUTE(.cl;", false, 323, "(QUIRACITE Search)", 2},
        {"the search fails", "[EXECUTE(.ns;", false, 378, "(PROSA Search)", 3},
        // Cancel makes the wait for READY fail, and nothing is shown.
        {"Cancel while the search runs", "", true, 374, "", 3},
    };
    for (const auto& row : rows) {
        SubmissionMachine machine;
        machine.withOnlineSession([&](LibraryState& state, SessionRecord& session) {
            Handlers handlers;
            // Captures row and state by reference, which holds because the handler is used only
            // while this row's session runs.
            handlers.execute = [&row, &state](const std::string& command) {
                if (row.cancelledDuringSearch && command.rfind("[EXECUTE(.ns;", 0) == 0)
                    state.call.cancelRequested = true;
                const std::string& prefix = row.refusedCommandPrefix;
                // The empty prefix must be ruled out first: rfind with an empty text at position 0
                // answers 0, which would refuse every command in the Cancel row.
                return !prefix.empty() && command.rfind(prefix, 0) == 0 ? CommandReply::refuse()
                                                                        : CommandReply::builtin();
            };
            machine.client().handle(handlers);
            BlockValues values;
            // The title differs between rows, so the box's second paragraph shows that it follows
            // the block's titleId and not a fixed text.
            values.titleId = row.titleId;
            SubmissionMachine::fillBlock(session, values);
            SearchRun run(&submitSearch);
            std::string boxText;
            machine.runDialog(state, session, run, [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
                steps.typeInto(dialog, kSourceField, "ARDLAW;CASES");
                steps.click(dialog, kSearchButton);
                // A cancelled search shows no box, so waiting for one here would fail the row.
                if (!row.cancelledDuringSearch)
                    boxText = steps.answerMessageBox("OK").text;
            });
            // The handler set this flag on the session's shared call state; it is cleared so that
            // nothing running later in this session takes it for a new Cancel.
            state.call.cancelRequested = false;
            ASSERT_EQ(run.results.size(), 1u) << row.name;
            EXPECT_EQ(run.results[0], SubmitResult::Failed) << row.name;
            EXPECT_EQ(run.dialogResult, -1) << row.name;
            EXPECT_EQ(machine.commandsSinceOnline().size(), row.commandsSent) << row.name;
            EXPECT_EQ(machine.boxesSinceOnline().size(), row.cancelledDuringSearch ? 0u : 1u) << row.name;
            if (!row.cancelledDuringSearch) {
                EXPECT_EQ(boxText, "Error Communicating with QUIRA-MERVA.\n\n" + row.secondParagraph) << row.name;
            }
        });
    }
}

TEST_F(Submission, AnUpdateSearchNeverSetsTheLibraryAndFile)
{
    s.withOnlineSession([&](LibraryState& state, SessionRecord& session) {
        BlockValues update;
        update.titleId = 387;
        update.typeName = "Update";
        // The request carries library and file itself, between colons, which is why one command is
        // enough and no source is chosen beforehand.
        update.request = ".BO;=CU:ARDLAW:CASES:WATER";
        SubmissionMachine::fillBlock(session, update);
        SearchRun run;  // the Update submission, which ends the dialog itself
        s.runDialog(state, session, run, [](ScriptedUser&, DialogSteps& steps, HWND dialog) {
            steps.typeInto(dialog, kSourceField, "ARDLAW:CASES");
            steps.click(dialog, kSearchButton);
        });
        EXPECT_EQ(run.dialogResult, kUpdateSent);
        EXPECT_STREQ(session.texts->statusLine, "Update: Performing Search...");
        // Request and view follow "=CL;" in a single command. No command ends a running search
        // first, unlike in submitSearch.
        EXPECT_EQ(joined(s.commandsSinceOnline()), joined({"[EXECUTE(=CL;.BO;=CU:ARDLAW:CASES:WATER;.kw)]"}));
        EXPECT_TRUE(s.linesAskedSinceOnline().empty()) << "no answer screen is read";
        EXPECT_TRUE(s.boxesSinceOnline().empty());
        EXPECT_TRUE(researchClientInFront(s.client()));
        // The KWIC view of what the request found in the source it named.
        const Strings screen = s.client().screen();
        EXPECT_EQ(screen[0].rfind("DOCUMENT 1 OF 2", 0), 0u) << screen[0];
        EXPECT_NE(screen[4].find("water"), std::string::npos) << screen[4];
    });
}

TEST_F(Submission, AFailedUpdateSearchShowsItsTitle)
{
    s.withOnlineSession([&](LibraryState& state, SessionRecord& session) {
        Handlers handlers;
        // Refuses whatever arrives, so the count of one below also shows that the refused command
        // is neither repeated nor followed by another.
        handlers.execute = [](const std::string&) { return CommandReply::refuse(); };
        s.client().handle(handlers);
        BlockValues update;
        update.titleId = 387;
        update.typeName = "Update";
        update.request = ".BO;=CU:ARDLAW:CASES:WATER";
        SubmissionMachine::fillBlock(session, update);
        SearchRun run;  // the Update submission, which ends the dialog itself
        std::string boxText;
        s.runDialog(state, session, run, [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
            // Nothing is typed into the source field here, since the Update request names its own
            // source.
            steps.click(dialog, kSearchButton);
            boxText = steps.answerMessageBox("OK").text;
        });
        EXPECT_EQ(boxText, "Error Communicating with QUIRA-MERVA.\n\n(Update)");
        EXPECT_EQ(run.dialogResult, kUpdateFailed);
        EXPECT_EQ(s.commandsSinceOnline().size(), 1u);
    });
}

}  // namespace

namespace {

TEST_F(Submission, AFailedSignOnEndsTheSubmissionWithItsOwnMessageOnly)
{
    struct Row {
        const char* name;
        bool update;
        int dialogResult;
    };
    const Row rows[] = {
        {"a search", false, -1},
        {"an Update search", true, kUpdateFailed},
    };
    for (const auto& row : rows) {
        SubmissionMachine machine;
        machine.withOnlineSession([&](LibraryState& state, SessionRecord& session) {
            // The research client stops answering the liveness probe, so the
            // sign-on's link check fails and says so.
            Handlers handlers;
            handlers.request = [](const std::string& item) {
                return item == "QUIRADDE" ? standin::research::RequestReply::noAnswer()
                                          : standin::research::RequestReply::builtin();
            };
            machine.client().handle(handlers);
            // An empty SearchRun selects the Update submission, so both kinds go through the same
            // failure and differ only in the dialog's result.
            SearchRun run = row.update ? SearchRun() : SearchRun(&submitSearch);
            std::string boxText;
            machine.runDialog(state, session, run, [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
                steps.typeInto(dialog, kSourceField, "ARDLAW;CASES");
                steps.click(dialog, kSearchButton);
                boxText = steps.answerMessageBox("OK", 120000).text;
            });
            EXPECT_EQ(boxText, "Unable to initiate DDE link with QUIRA-MERVA research software.") << row.name;
            EXPECT_EQ(machine.boxesSinceOnline().size(), 1u) << row.name << ": no error of the submission follows";
            // The sign-on comes before the first command, so its failure must leave the research
            // client's running search untouched.
            EXPECT_TRUE(machine.commandsSinceOnline().empty()) << row.name;
            EXPECT_EQ(run.dialogResult, row.dialogResult) << row.name;
            // submitUpdateSearch returns nothing, so for an Update the dialog's result is the only
            // outcome to check.
            if (!row.update) {
                ASSERT_EQ(run.results.size(), 1u) << row.name;
                EXPECT_EQ(run.results[0], SubmitResult::Failed) << row.name;
            }
        });
    }
}

}  // namespace
