// A Boolean search end to end below the research dialog: the fields as a
// user types them, composed into the search request block, submitted to
// the research client stand-in, and left open there.
#include "core/search/search_composition.h"
#include "core/submission/module_strings.h"
#include "core/submission/tests/boolean_search_check.h"
#include "core/submission/tests/submission_test_support.h"

#include <gtest/gtest.h>

using namespace core;
using namespace core::tests;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;

namespace {

// The client and request checks as they pass for a filled-in dialog.
class PassingChecks final : public search::RequestChecks {
public:
    bool checkClient() override { return true; }
    bool checkRequest(uint16_t, search::RequestSubject) override { return true; }
};

// The fields are composed inside the dialog's Search handler, as the source is only known once it
// has been typed. The click copies it into the search block, then calls the function held by
// SearchRun, which composes the request into the same block and submits it.
TEST(BooleanSearchEndToEnd, TypedFieldsReachTheResearchClientAndItsResultsStayOpen)
{
    SubmissionMachine s;
    s.withOnlineSession([&](LibraryState& state, SessionRecord& session) {
        // Taken after the sign-on that withOnlineSession performs, so those commands stay out of
        // the check.
        const std::size_t transcriptFrom = s.client().transcript().size();
        search::SearchFields fields;
        fields.booleanRequest = "riparian";
        fields.dateChoice = search::DateChoice::After;
        fields.firstDate = "1985";
        fields.viewPosition = 0;  // CITE
        SearchRun run([&fields](LibraryState& st, SessionRecord& se) {
            fields.source = se.searchBlock->source;  // the field as typed
            PassingChecks checks;
            const auto composed = search::composeSearch(search::SearchKind::Boolean, fields, checks,
                                                        ModuleStrings(st.module), *se.searchBlock);
            // A failed composition closes the dialog with -1, which the checks on the result and
            // on dialogResult would both show.
            if (!composed.passed)
                return SubmitResult::Failed;
            return submitSearch(st, se);
        });
        s.runDialog(state, session, run, [](ScriptedUser&, DialogSteps& steps, HWND dialog) {
            steps.typeInto(dialog, kSourceField, "ARDLAW;CASES");
            steps.click(dialog, kSearchButton);
        });
        // Stops the body when Search never reached the submission, since results[0] would not
        // exist.
        ASSERT_EQ(run.results.size(), 1u);
        EXPECT_EQ(run.results[0], SubmitResult::Sent);
        // The test dialog ends with 3 only for SubmitResult::Sent.
        EXPECT_EQ(run.dialogResult, 3);
        EXPECT_TRUE(
            booleanSearchLeftOpen(s.client(), transcriptFrom, {"ARDLAW;CASES", ".BO;RIPARIAN AND DATE > 1985", ".ci"}));
        EXPECT_NE(s.client().screen()[2].find("has found 2 documents"), std::string::npos) << s.client().screen()[2];
    });
}

// Shows that booleanSearchLeftOpen can fail, without which its successes elsewhere would prove
// little.
TEST(BooleanSearchEndToEnd, TheCheckSeesASearchThatWasNotLeftOpen)
{
    SubmissionMachine s;
    s.withOnlineSession([&](LibraryState& state, SessionRecord& session) {
        const std::size_t transcriptFrom = s.client().transcript().size();
        // Nothing is composed here: the request and view are those that fillBlock put into the
        // block, and only the source comes from the dialog.
        SearchRun run(&submitSearch);
        s.runDialog(state, session, run, [](ScriptedUser&, DialogSteps& steps, HWND dialog) {
            steps.typeInto(dialog, kSourceField, "TAXLIB;RULES");
            steps.click(dialog, kSearchButton);
            // The answer leads sendSearch to its Ignore case, which brings the client forward and
            // returns Sent without calling performSearch. No search command goes out, so the last
            // three commands cannot match.
            steps.answerMessageBox("Ignore");
        });
        const auto verdict = booleanSearchLeftOpen(s.client(), transcriptFrom, {"TAXLIB;RULES", ".BO;WATER", ".kw"});
        EXPECT_FALSE(verdict) << "a refused library switched to with Ignore is no search left open";
        // The word ties the failure to the comparison of commands; the window and screen checks
        // word their messages differently.
        EXPECT_NE(std::string(verdict.message()).find("commands"), std::string::npos) << verdict.message();
    });
}

}  // namespace
