/*
 * Turns the client's answer screen into a step result. checkAnswerScreen cuts the source once,
 * passes each line to refusalInLine and stops at the first text that comes back, which it wraps
 * into the prompt whose button decides the result. Both the phrases searched for and the sentences
 * built are string resources, so changing one of those strings can change what counts as a
 * refusal.
 */
#include "core/submission/answer_screen.h"

#include "core/client/client_link.h"
#include "core/submission/submission_strings.h"
#include "core/session/error_box.h"
#include "core/text/format_text.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/ansi/blanks.h"
#include "platform/kernel/resources_api.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <cstring>

namespace core {
namespace {

std::string loaded(HINSTANCE module, UINT id)
{
    char text[kErrorMessageSize] = {};
    LoadString(module, id, text, sizeof text);
    return text;
}

std::string filled(HINSTANCE module, UINT id, const char* first, const char* second = nullptr)
{
    char text[kErrorMessageSize] = {};
    formatText(text, sizeof text, loaded(module, id).c_str(), first, second);
    return text;
}

bool contains(const char* line, const std::string& pattern)
{
    return findText(line, pattern.c_str(), Anchor::Anywhere) >= 0;
}

}  // namespace

SourceParts splitSource(const char* source)
{
    // The length is capped at the field's size, so a source that fills the field without a
    // terminator is not read past its end. Null gives two empty parts.
    const std::string text = source ? std::string(source, strnlen(source, search::kSourceBytes)) : std::string();
    const auto semicolon = text.find(';');
    if (semicolon == std::string::npos)
        return {text, {}};
    // Only the first semicolon cuts: "LIB;F1;F2" gives library "LIB" and file "F1;F2".
    return {text.substr(0, semicolon), text.substr(semicolon + 1)};
}

std::string refusalInLine(HINSTANCE module, const char* line, const SourceParts& source)
{
    if (line == nullptr)
        return {};
    const char* library = source.library.c_str();
    if (contains(line, loaded(module, strings::kNotACorrect))) {
        const std::string correctFile = loaded(module, strings::kCorrectFile);
        const int at = findText(line, correctFile.c_str(), Anchor::Anywhere);
        // The line refuses something other than a file, so it is passed on whole, less its
        // trailing blanks.
        if (at < 0)
            return std::string(platform::ansi::trimmedRight(line));
        // Cuts the line right after "correct file": in "ABC is not a correct file name" the phrase
        // starts at 13 and is 12 long, so the first 25 characters stay and the library is added
        // behind them.
        const std::string refusedFile(line, static_cast<size_t>(at) + correctFile.size());
        return filled(module, strings::kForSelectedLibrary, refusedFile.c_str(), library);
    }
    if (contains(line, loaded(module, strings::kLibraryList)))
        return filled(module, strings::kNotACorrectLibrary, library);
    if (contains(line, loaded(module, strings::kFileList))) {
        // Built in two steps, because the finished first sentence is itself the first argument of
        // the second template.
        const std::string notAFile = filled(module, strings::kNotACorrectFile, source.file.c_str());
        return filled(module, strings::kForSelectedLibrary, notAFile.c_str(), library);
    }
    return {};
}

SourceStepResult checkAnswerScreen(LibraryState& state, SessionRecord& session)
{
    const SourceParts source = splitSource(session.searchBlock ? session.searchBlock->source : nullptr);
    std::string refusal;
    for (int n = 1; n <= kAnswerLinesChecked && refusal.empty(); ++n) {
        const char* line = screenLine(state, session, n);
        if (line == nullptr)
            return SourceStepResult::Accepted;
        refusal = refusalInLine(state.module, line, source);
    }
    if (refusal.empty())
        return SourceStepResult::Accepted;

    const std::string prompt = filled(state.module, strings::kRefusalPrompt, refusal.c_str());
    switch (showMessage(state.module, state.monitor, state.session, session.dialogWindow, prompt.c_str(),
                        kErrorBoxCaption, MB_ABORTRETRYIGNORE | MB_ICONHAND)) {
    case IDRETRY: return SourceStepResult::Retry;
    case IDIGNORE: return SourceStepResult::Ignore;
    // Anything but Retry and Ignore counts as giving up, so an unexpected return value never lets
    // the search go on.
    default: return SourceStepResult::Abort;
    }
}

}  // namespace core
