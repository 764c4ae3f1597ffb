// A machine for the submission's tests: QUIRA-VK, the research client
// stand-in, and a small test dialog standing in for the research dialog
// (a source field, a status line, a Search button and Cancel) whose Search
// hands the source as typed to the search request block and submits it the
// way the research dialog does.
//
// Each test runs with a session whose research client is started and
// already online with the session's client entered, so the sign-on finds
// nothing to do; afterwards everything is released and the machine must
// hold what it held before.
#pragma once

#include "core/submission/search_submission.h"
#include "core/session/tests/quira_vk_test_machine.h"
#include "platform/kernel/image.h"
#include "standins/research/control.h"

#include <functional>
#include <string>
#include <vector>

namespace core::tests {

inline constexpr int kTestDialog = 500;
inline constexpr int kSourceField = 1015;
inline constexpr int kSearchButton = 201;
inline constexpr const char kTestDialogCaption[] = "QUIRA-MERVA Tessaline";
inline constexpr const char kOnlineLogonId[] = "QMV100A";  // may not use library TAXLIB
inline constexpr const char kOnlineClient[] = "BRIEF-7";

// What the test dialog's Search does and what it saw.
struct SearchRun {
    using Submit = std::function<SubmitResult(LibraryState&, SessionRecord&)>;
    explicit SearchRun(Submit submitStep = {}) : submit(std::move(submitStep)) {}

    // Runs when Search is pressed, after the source field went into the
    // block; answers the submission's result. Empty: the Update
    // submission, which ends the dialog itself.
    Submit submit;
    std::vector<SubmitResult> results;
    std::string statusAfterSubmit;  // the status line when the submission returned
    int dialogResult = 0;
};

// The search request block's fields a test sets; the source comes from the
// dialog's field when Search is pressed.
struct BlockValues {
    uint16_t titleId = 374;  // "(Boolean Search)"
    std::string typeName = "Boolean";
    std::string request = ".BO;WATER";
    std::string view = ".kw";
};

class SubmissionMachine {
public:
    SubmissionMachine();

    standin::research::ResearchClientControl& client();

    // The body runs in the caller's task with the session ready and the
    // research client online.
    void withOnlineSession(const std::function<void(LibraryState&, SessionRecord&)>& body);

    // Runs the test dialog modally (in the body of withOnlineSession);
    // `user` acts meanwhile with the dialog's window.
    void runDialog(LibraryState& state, SessionRecord& session, SearchRun& run,
                   std::function<void(platform::user::ScriptedUser&, platform::user::DialogSteps&, HWND)> user);

    // The commands the research client received since the session went
    // online, in order.
    std::vector<std::string> commandsSinceOnline();
    // The screen line items it was asked for since the session went online.
    std::vector<std::string> linesAskedSinceOnline();
    // The message boxes shown since the session went online.
    std::vector<platform::LoggedEvent> boxesSinceOnline();

    static void fillBlock(SessionRecord& session, const BlockValues& values);

    platform::Image dialogs;  // before the machine, which keeps a pointer to it
    QuiraVkMachine m;

private:
    size_t transcriptMark_ = 0;
    size_t eventMark_ = 0;
};

// The research client's window is the active one, shown maximised.
::testing::AssertionResult researchClientInFront(standin::research::ResearchClientControl& client);

}  // namespace core::tests
