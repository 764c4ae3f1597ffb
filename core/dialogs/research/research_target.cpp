// The research dialog's target application: the list of applications, the
// one the caller suggests, and the download choices each target allows.
#include "core/dialogs/research/research_controls.h"
#include "core/dialogs/research/research_dialog.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/resources_api.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

namespace core::research {

namespace {

constexpr const char kFolioExtensionLibrary[] = "quirafvx.dll";
// The export takes the type number, then pointers for new enabled, new checked, append enabled and
// append checked. askFolioChoices must pass them in this order, since the cast from GetProcAddress
// checks nothing.
constexpr const char kNewAppendFlagsExport[] = "GetNewAppendFlags";
using NewAppendFlagsProc = int16_t (*)(int16_t, int16_t*, int16_t*, int16_t*, int16_t*);
constexpr int kChoiceTextBytes = 64;

}  // namespace

// Guesses the type from the caller's title, fills the list and then lets onTargetChosen set the
// choices as if the user had picked the entry. The names go in table order, because onTargetChosen
// uses the list position as the row number.
void ResearchDialog::initialiseTarget()
{
    const config::ApplicationTable& table = state_.config.applications;
    const config::AppType type =
        appTypeFromCallerTitle(session_.callerTitle, table.rowByType(config::AppType::WordPerfect60) != nullptr);
    session_.appType = type;
    const HWND list = item(id::kTargetApplication);
    SendMessage(list, CB_RESETCONTENT, 0, 0);
    const std::vector<std::string> names = table.names();
    // With an empty table the list holds a single label for the guessed type. onTargetChosen then
    // finds no rows and keeps that type in the session.
    if (names.empty()) {
        SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(fallbackTargetLabel(type)));
        SendMessage(list, CB_SETCURSEL, 0, 0);
    } else {
        for (const std::string& name : names)
            SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        const int16_t number = config::numberOf(type);
        // A type number outside the table's range gives row -1. Nothing is selected then, and
        // onTargetChosen returns without touching the download choices.
        const int16_t row = number >= 0 && number <= config::kHighestAppType
                                ? table.indexByType()[static_cast<size_t>(number)]
                                : int16_t{-1};
        if (row >= 0 && row < static_cast<int16_t>(names.size()))
            SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    }
    // Set before the call below, which compares the chosen type with it.
    openingAppType_ = type;
    onTargetChosen();
}

void ResearchDialog::onTargetChosen()
{
    const auto selected = static_cast<int>(SendDlgItemMessage(hwnd(), id::kTargetApplication, CB_GETCURSEL, 0, 0));
    if (selected < 0)
        return;
    const auto& rows = state_.config.applications.rows();
    if (!rows.empty() && selected < static_cast<int>(rows.size()))
        session_.appType = config::appTypeOf(rows[static_cast<size_t>(selected)].type);
    const config::AppType type = session_.appType;

    const ChoiceTexts texts = choiceTextsFor(type);
    char label[kChoiceTextBytes] = {};
    LoadString(state_.module, texts.createNew, label, sizeof label);
    setText(id::kCreateNew, label);
    LoadString(state_.module, texts.append, label, sizeof label);
    setText(id::kAppend, label);

    // The present state is read back from the controls, so what the user has checked carries over
    // to the new target wherever choicesForTarget keeps it.
    DownloadChoices before;
    before.createNew = {IsWindowEnabled(item(id::kCreateNew)) != 0, checked(id::kCreateNew)};
    before.append = {IsWindowEnabled(item(id::kAppend)) != 0, checked(id::kAppend)};
    before.insertAtCursor = {IsWindowEnabled(item(id::kInsertAtCursor)) != 0, checked(id::kInsertAtCursor)};
    before.signOff = {IsWindowEnabled(item(id::kSignOffWhenDone)) != 0, checked(id::kSignOffWhenDone)};
    before.closeClient = {IsWindowEnabled(item(id::kCloseClientWhenDone)) != 0, checked(id::kCloseClientWhenDone)};
    // The extension is asked for the Folio VIEWS types only; for the others choicesForTarget
    // ignores the flags, so defaults will do.
    const NewAppendFlags folio = config::isFolioViews(type) ? askFolioChoices(type) : NewAppendFlags{};
    const DownloadChoices after = choicesForTarget(type, openingAppType_, before, folio);

    const auto apply = [this](int control, const ChoiceState& choice) {
        enable(control, choice.enabled);
        setChecked(control, choice.checked);
    };
    apply(id::kCreateNew, after.createNew);
    apply(id::kAppend, after.append);
    apply(id::kInsertAtCursor, after.insertAtCursor);
    apply(id::kSignOffWhenDone, after.signOff);
    apply(id::kCloseClientWhenDone, after.closeClient);
}

// The Folio VIEWS extension knows whether its application runs with an
// infobase that can take a download; it is loaded for this one question.
NewAppendFlags ResearchDialog::askFolioChoices(config::AppType appType)
{
    NewAppendFlags flags;
    const HINSTANCE extension = LoadLibrary(kFolioExtensionLibrary);
    // A value below 32 is an error code and not a module handle, so there is nothing to free and
    // the default flags are returned.
    if (extension < 32)
        return flags;
    if (auto ask = reinterpret_cast<NewAppendFlagsProc>(GetProcAddress(extension, kNewAppendFlagsExport)))
        ask(config::numberOf(appType), &flags.newEnabled, &flags.newChecked, &flags.appendEnabled,
            &flags.appendChecked);
    // The answers are in local flags by now, so the library can go; it is also released when the
    // export was not found.
    FreeLibrary(extension);
    return flags;
}

}  // namespace core::research
