// The research dialog's runs: Retrieve (a citation check or a Get, which
// ends the dialog with the retrieval's result) and the three searches
// (composed, offered to the saved searches, submitted).
#include "core/client/retrieval/citation_retrieval.h"
#include "core/dialogs/checks/research_checks.h"
#include "core/config/config_files.h"
#include "core/config/options.h"
#include "core/dialogs/research/research_controls.h"
#include "core/dialogs/research/research_dialog.h"
#include "core/dialogs/saved/saved_search_steps.h"
#include "core/search/search_composition.h"
#include "core/submission/search_submission.h"
#include "core/session/error_box.h"
#include "core/session/status_display.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/resources_api.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

namespace core::research {

namespace {

// Module names for GetModuleHandle, which targetAllowsDownload uses to learn whether the other
// viewer is present.
constexpr const char kFolioViewsModule[] = "VIEWS";
constexpr const char kBoundViewsModule[] = "BVIEWS";
constexpr const char kBoundWhileFolioRuns[] = "Cannot download to Bound VIEWS if Folio VIEWS is running!";
constexpr const char kFolioWhileBoundRuns[] = "Cannot download to Folio VIEWS if Bound VIEWS is running!";
constexpr const char kBoundWithoutInfobase[] =
    "Cannot download to Bound VIEWS unless application is running with an active infobase.";
constexpr int kStringBytes = 301;

// The library's string table, for the composition.
class ModuleStrings : public search::StringResources {
public:
    explicit ModuleStrings(HINSTANCE module) : module_(module) {}
    std::string load(uint16_t id) const override
    {
        // The zeroed buffer makes an id that is not in the table come back as an empty string.
        // Longer texts are cut at 300 characters, leaving room for the terminating zero.
        char text[kStringBytes] = {};
        LoadString(module_, id, text, sizeof text);
        return text;
    }

private:
    HINSTANCE module_;
};

// The sign-on code's client and request checks, run on the dialog.
class DialogChecks : public search::RequestChecks {
public:
    // Only references to the state and the session are kept, so the object must not outlive them;
    // composeRequest builds one on its stack for a single composition.
    DialogChecks(LibraryState& state, HWND dialog, SessionRecord& session)
        : state_(state), dialog_(dialog), session_(session)
    {}
    bool checkClient() override { return clientCheck(state_, dialog_, session_); }
    bool checkRequest(uint16_t control, search::RequestSubject subject) override
    {
        return requestCheck(state_.module, state_.monitor, state_.session, dialog_, control, true, session_,
                            subject == search::RequestSubject::Search);
    }

private:
    LibraryState& state_;
    HWND dialog_;
    SessionRecord& session_;
};

// Update mode changes the Boolean kind alone: Boolean gives Update with it and Boolean without it,
// while Quiracite and Prosa stay what they are.
search::SearchKind kindOf(SearchFunction function, bool updateMode)
{
    switch (function) {
    case SearchFunction::Quiracite: return search::SearchKind::Quiracite;
    case SearchFunction::Prosa: return search::SearchKind::Prosa;
    default: return updateMode ? search::SearchKind::Update : search::SearchKind::Boolean;
    }
}

}  // namespace

// The first reason that applies is the one shown. The infobase test reads the enabled state of
// Create New and Append, which onTargetChosen sets from the extension's answer, so the target must
// have been applied before a run.
bool ResearchDialog::targetAllowsDownload()
{
    const config::AppType type = session_.appType;
    const char* refusal = nullptr;
    if (type == config::AppType::BoundViews && GetModuleHandle(kFolioViewsModule) != 0)
        refusal = kBoundWhileFolioRuns;
    else if (type == config::AppType::FolioViews && GetModuleHandle(kBoundViewsModule) != 0)
        refusal = kFolioWhileBoundRuns;
    else if (type == config::AppType::BoundViews && !IsWindowEnabled(item(id::kCreateNew)) &&
             !IsWindowEnabled(item(id::kAppend)))
        refusal = kBoundWithoutInfobase;
    if (!refusal)
        return true;
    showMessage(state_.module, state_.monitor, state_.session, hwnd(), refusal, kDialogCaption, MB_OK);
    return false;
}

// Each run calls this after its checks and the save step, so a refused or cancelled run leaves the
// stored client as it was.
void ResearchDialog::writeLastClient()
{
    config::writeOptionText(config::kLastClientKey, text(id::kClient).c_str(), configurationFile(state_));
}

// Every early return leaves the dialog open for another try. Only a run that gets as far as
// startCitationRetrieval ends it, whatever the result.
void ResearchDialog::runRetrieve()
{
    if (!targetAllowsDownload())
        return;
    if (current_ == SearchFunction::Get) {
        // A Get uses exactly one service: QUIRASEE when its box is checked, otherwise QUIRASTAT.
        const uint16_t service = checked(id::kQuirasee) ? kQuirasee : kQuirastat;
        session_.serviceMask = service;
        session_.functionCode = static_cast<int16_t>(service);
        session_.selectiveDisplay = FALSE;
    } else {
        // A citation check may ask several services at once, one bit each; with no box checked
        // nothing is run and no message appears.
        uint16_t mask = 0;
        if (checked(id::kRiruViva))
            mask |= kRiruViva;
        if (checked(id::kRuzaruvu))
            mask |= kRuzaruvu;
        if (checked(id::kQuirasee))
            mask |= kQuirasee;
        if (mask == 0)
            return;
        session_.serviceMask = mask;
        // The mask keeps all chosen services, the function code just one, in the order RIRUVIVA,
        // RUZARUVU, QUIRASEE. With RUZARUVU and QUIRASEE checked the mask holds both bits and the
        // code is kRuzaruvu.
        session_.functionCode = static_cast<int16_t>((mask & kRiruViva)   ? kRiruViva
                                                     : (mask & kRuzaruvu) ? kRuzaruvu
                                                                          : kQuirasee);
        session_.selectiveDisplay = checked(id::kSelectiveDisplay) ? TRUE : FALSE;
    }
    if (!citationFieldChecks(state_, hwnd(), session_))
        return;
    const char* file = configurationFile(state_);
    config::writeOptionText(config::kRuzaruvuLastOptionsKey, state_.config.settings.ruzaruvuSelection.c_str(), file);
    // A replayed run is not offered for saving again. Otherwise a false answer from the step stops
    // the run before the client is stored or the operation is marked as started.
    if (!replayMode_ &&
        !runSaveSearchStep(state_.module, state_.config, state_.monitor, state_.session, session_, hwnd(), current_))
        return;
    writeLastClient();
    // Marked before the call, so that the retrieval already runs with the flag set.
    state_.call.operationStarted = true;
    const int result = startCitationRetrieval(state_, session_);
    // The insert-at-cursor choice is remembered only for a retrieval that is ready, and its box is
    // read while the dialog still exists.
    if (result == kRetrievalReady)
        config::writeFolioInsert(checked(id::kInsertAtCursor), file);
    endDialog(result);
}

void ResearchDialog::runBooleanOrQuiracite(SearchFunction function)
{
    const bool update = function == SearchFunction::Boolean && opening_.updateMode;
    // The code is stored before composeRequest, whose checks are handed the session. Boolean in
    // update mode gives kUpdateSearch; Quiracite gives kQuiraciteSearch in either mode.
    session_.functionCode = update                                ? kUpdateSearch
                            : function == SearchFunction::Boolean ? kBooleanSearch
                                                                  : kQuiraciteSearch;
    if (!composeRequest(kindOf(function, opening_.updateMode)))
        return;
    // An update search leaves here: it is not offered to the saved searches, does not store the
    // client and does not go through submitComposed.
    if (update) {
        // The Update submission ends the dialog itself.
        submitUpdateSearch(state_, session_);
        return;
    }
    if (!replayMode_ &&
        !runSaveSearchStep(state_.module, state_.config, state_.monitor, state_.session, session_, hwnd(), function))
        return;
    writeLastClient();
    submitComposed();
}

void ResearchDialog::runProsa()
{
    if (!composeRequest(search::SearchKind::Prosa))
        return;
    if (!replayMode_ && !runSaveSearchStep(state_.module, state_.config, state_.monitor, state_.session, session_,
                                           hwnd(), SearchFunction::Prosa))
        return;
    writeLastClient();
    // composeRequest returns false without a search block, so a missing one has already ended the
    // run. The title and type name are added after composing and before submitting.
    search::SearchRequestBlock& block = *session_.searchBlock;
    block.titleId = search::string_id::kProsaTitle;
    LoadString(state_.module, search::string_id::kProsaTypeName, block.typeName, sizeof block.typeName);
    submitComposed();
}

// Reads the fields of all search pages and leaves it to composeSearch to use those that fit the
// kind. The request is written into the session's search block; false means that the dialog stays
// open and nothing may be submitted.
bool ResearchDialog::composeRequest(search::SearchKind kind)
{
    if (!session_.searchBlock)
        return false;
    search::SearchFields fields;
    fields.source = text(id::kSource);
    fields.citation = text(id::kQuiraciteCitation);
    fields.additionalTerms = text(id::kAdditionalTerms);
    fields.booleanRequest = text(id::kBooleanRequest);
    fields.prosaRequest = text(id::kProsaRequest);
    fields.mandatoryTerms = text(id::kMandatoryTerms);
    fields.dateChoice = static_cast<search::DateChoice>(
        static_cast<int16_t>(SendDlgItemMessage(hwnd(), id::kDateList, CB_GETCURSEL, 0, 0)));
    fields.firstDate = text(id::kFirstDate);
    fields.secondDate = text(id::kSecondDate);
    fields.viewPosition = static_cast<int>(SendDlgItemMessage(hwnd(), id::kViewList, CB_GETCURSEL, 0, 0));
    // isNumber tells an empty or non-numeric field from a typed 0: the first becomes nullopt, the
    // second stays 0.
    BOOL isNumber = FALSE;
    const auto documents = static_cast<int16_t>(GetDlgItemInt(hwnd(), id::kMaxDocuments, &isNumber, TRUE));
    fields.maxDocuments = isNumber ? std::optional<int>(documents) : std::nullopt;

    DialogChecks checks(state_, hwnd(), session_);
    const ModuleStrings strings(state_.module);
    const search::SearchStepResult result = search::composeSearch(kind, fields, checks, strings, *session_.searchBlock);
    // Done before the result is tested, so the reworked terms appear in the field even when the
    // composition is refused.
    if (result.additionalTermsShown)
        setText(id::kAdditionalTerms, *result.additionalTermsShown);
    if (result.passed)
        return true;
    // A refusal can come without a notice; then nothing is shown here and the focus stays where it
    // is.
    if (const auto& notice = result.notice) {
        if (notice->place == search::NoticePlace::StatusLine)
            showStatus(state_.module, state_.session, nullptr, notice->messageId, Beep::Yes);
        else
            showError(state_.module, state_.monitor, state_.session, hwnd(), notice->messageId);
        // The focus is moved after the notice is shown, to the field it concerns, unless the
        // notice asks for no change.
        if (notice->focusControl != search::kNoFocusChange)
            SetFocus(item(notice->focusControl));
    }
    return false;
}

// Retry keeps the dialog and its fields for another attempt. Any result other than Sent or Retry
// ends the dialog as failed.
void ResearchDialog::submitComposed()
{
    switch (submitSearch(state_, session_)) {
    case SubmitResult::Sent: endDialog(kResultSearchSubmitted); break;
    case SubmitResult::Retry: break;
    default: endDialog(kResultSearchFailed); break;
    }
}

}  // namespace core::research
