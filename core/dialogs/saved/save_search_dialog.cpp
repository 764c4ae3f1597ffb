/*
 * Asks the user for a name under which to save a search, and for when to ask in future.
 * runSaveSearchDialog keeps a context on its stack and passes its address to the dialog procedure,
 * which stores it in the window and finds it again for each command. Save, Enter and Don't Save
 * meet in acceptName, which judges the name; finish puts the answer into the context before it
 * closes the dialog, and the caller reads it there.
 */
#include "core/dialogs/saved/save_search_dialog.h"

#include "core/dialogs/about/about_box.h"
#include "core/config/options.h"
#include "core/saved_search/save_decision.h"
#include "core/dialogs/saved/dialog_controls.h"
#include "core/dialogs/saved/saved_search_ids.h"
#include "core/session/centring.h"
#include "core/session/error_box.h"
#include "core/text/format_text.h"
#include "platform/shell/ctl3d.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

namespace core::saved {

namespace {

// Holds references and a plain pointer, so what they refer to must outlive the dialog. It does,
// because the dialog is modal and the function that owns the context waits for it.
struct SaveDialogContext {
    HINSTANCE module;
    MonitorState& monitor;
    SessionSlot& slot;
    const std::string& proposedName;
    int mode;
    const SavedSearchStore& store;
    const char* file;
    SaveDialogResult result;
};

SaveDialogContext* contextOf(HWND dialog)
{
    return reinterpret_cast<SaveDialogContext*>(GetWindowLong(dialog, DWL_USER));
}

int modeFromRadios(HWND dialog)
{
    if (isChecked(dialog, kAutomaticallyRadio))
        return kSaveAutomatically;
    // Ask each time is the answer when neither of the other two buttons is checked.
    return isChecked(dialog, kNeverRadio) ? kSaveNever : kSaveAskEachTime;
}

void writeModeFromRadios(const SaveDialogContext& context, HWND dialog)
{
    config::writeOptionNumber(config::kSaveSearchModeKey, static_cast<int16_t>(modeFromRadios(dialog)), context.file);
}

int ask(SaveDialogContext& context, HWND dialog, const std::string& text, UINT style)
{
    const std::string caption = resourceString(context.module, kTessalineCaption);
    return showMessage(context.module, context.monitor, context.slot, dialog, text.c_str(), caption.c_str(), style);
}

void finish(SaveDialogContext& context, HWND dialog, SaveAnswer answer, std::string name = {})
{
    context.result = {answer, std::move(name)};
    EndDialog(dialog, static_cast<int>(answer));
}

// Enter and Save.
void acceptName(SaveDialogContext& context, HWND dialog)
{
    const std::string name = controlText(dialog, kNameField);
    const EnteredName verdict = judgeEnteredName(name, context.store.has(name));
    // A refused name leaves the dialog open for another try, and the mode is not written yet.
    if (verdict == EnteredName::Refused) {
        ask(context, dialog, resourceString(context.module, kBadSearchName), MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Written before the question about replacing, so a No there still stores the chosen mode
    // although the dialog stays open.
    writeModeFromRadios(context, dialog);
    if (verdict == EnteredName::DontSave) {
        finish(context, dialog, SaveAnswer::DontSave);
        return;
    }
    if (verdict == EnteredName::AskToReplace) {
        const std::string format = resourceString(context.module, kReplaceSearch);
        char question[kErrorMessageSize] = {};
        formatText(question, sizeof question, format.c_str(), name.c_str());
        // Anything but Yes returns to the dialog with the name still in the field, so the user can
        // change it.
        if (ask(context, dialog, question, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
    }
    finish(context, dialog, SaveAnswer::Save, name);
}

void initialise(SaveDialogContext& context, HWND dialog)
{
    Ctl3dSubclassDlg(dialog, CTL3D_ALL);
    centreWindow(dialog, 0);
    // The limit holds for what the user types. Text set by the program, as on the next line, is
    // not cut by it.
    SendDlgItemMessage(dialog, kNameField, EM_LIMITTEXT, kSearchNameMaxChars, 0);
    setControlText(dialog, kNameField, context.proposedName);
    // Any mode other than automatic opens on Ask each time, kSaveNever included, and leaving the
    // dialog then stores that unless the user picks another. The ids from the first radio button
    // to the last must be consecutive, since CheckRadioButton clears that whole range.
    CheckRadioButton(dialog, kAutomaticallyRadio, kNeverRadio,
                     context.mode == kSaveAutomatically ? kAutomaticallyRadio : kAskEachTimeRadio);
    enableControl(dialog, kSaveButton, !context.proposedName.empty());
}

BOOL command(SaveDialogContext& context, HWND dialog, WORD id, WORD code)
{
    switch (id) {
    case kNameField:
        if (code == EN_CHANGE)
            enableControl(dialog, kSaveButton, !controlText(dialog, kNameField).empty());
        return TRUE;
    case IDOK:
    case kSaveButton: acceptName(context, dialog); return TRUE;
    case kDontSaveButton:
        // Don't Save empties the field and takes the same path as Save, so the verdict on an empty
        // name decides the outcome and the mode is stored in one place.
        setControlText(dialog, kNameField, "");
        acceptName(context, dialog);
        return TRUE;
    case IDCANCEL:
        // Cancel gives up the save but still keeps the chosen mode.
        writeModeFromRadios(context, dialog);
        finish(context, dialog, SaveAnswer::Cancel);
        return TRUE;
    case kHelpButton: showHelpContext(dialog, kSaveSearchHelpContext); return TRUE;
    default: return FALSE;
    }
}

BOOL saveSearchDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLong(dialog, DWL_USER, lParam);
        initialise(*reinterpret_cast<SaveDialogContext*>(lParam), dialog);
        return TRUE;
    }
    SaveDialogContext* context = contextOf(dialog);
    // Some messages arrive before WM_INITDIALOG has stored the context; the pointer is null then
    // and they get the default handling.
    if (!context || message != WM_COMMAND)
        return FALSE;
    // The notification code is in the high word of lParam, as in 16-bit WM_COMMAND messages.
    return command(*context, dialog, static_cast<WORD>(wParam), HIWORD(lParam));
}

}  // namespace

SaveDialogResult runSaveSearchDialog(HINSTANCE module, MonitorState& monitor, SessionSlot& slot, HWND owner,
                                     const std::string& proposedName, int saveSearchMode, const SavedSearchStore& store,
                                     const char* file)
{
    SaveDialogContext context{module, monitor, slot, proposedName, saveSearchMode, store, file, {}};
    // The return value serves just to detect a dialog that could not be opened; the answer itself
    // comes from the context.
    if (DialogBoxParam(module, MAKEINTRESOURCE(kSaveSearchDialog), owner, saveSearchDialogProc,
                       reinterpret_cast<LPARAM>(&context)) < 0)
        return {SaveAnswer::DontSave, {}};  // no dialog to ask with: the search still runs
    return context.result;
}

}  // namespace core::saved
