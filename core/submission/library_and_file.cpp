/*
 * Runs the source step as two commands, each built in session.command and sent with execute. A
 * zero from either ends the step as CommunicationFailed, so the source is not typed unless the
 * running search was ended first. The screen is read only after the second command, since only
 * then does it hold the answer.
 */
#include "core/submission/library_and_file.h"

#include "core/client/client_link.h"
#include "core/submission/answer_screen.h"
#include "core/submission/status_text.h"
#include "core/submission/submission_strings.h"
#include "core/text/format_text.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/resources_api.h"

namespace core {

SourceStepResult setLibraryAndFile(LibraryState& state, SessionRecord& session)
{
    if (session.searchBlock == nullptr)
        return SourceStepResult::CommunicationFailed;
    showSubmissionStatus(state.module, state.session, session, strings::kSettingLibraryAndFile);

    LoadString(state.module, strings::kEndRunningSearch, session.command, kCommandBytes);
    if (execute(state, session, ExecuteMode::WaitForReady) == 0)
        return SourceStepResult::CommunicationFailed;
    extendSubmissionStatus(state.module, state.session, session, "..");

    char format[kTextBytes] = {};
    LoadString(state.module, strings::kChooseSource, format, sizeof format);
    // The extra zeroed byte keeps the copy terminated even when the stored source fills all its
    // bytes.
    char source[search::kSourceBytes + 1] = {};
    copyText(source, session.searchBlock->source, search::kSourceBytes);
    formatText(session.command, kCommandBytes, format, static_cast<const char*>(source));
    if (execute(state, session, ExecuteMode::WaitForReady) == 0)
        return SourceStepResult::CommunicationFailed;

    return checkAnswerScreen(state, session);
}

}  // namespace core
