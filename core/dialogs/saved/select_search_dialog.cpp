#include "core/dialogs/saved/select_search_dialog.h"

#include "core/dialogs/about/about_box.h"
#include "core/saved_search/citation_obj.h"
#include "core/saved_search/saved_search_parse.h"
#include "core/saved_search/saved_value_codec.h"
#include "core/saved_search/source_search_obj.h"
#include "core/dialogs/saved/dialog_controls.h"
#include "core/dialogs/saved/saved_search_ids.h"
#include "core/dialogs/saved/saved_search_store.h"
#include "core/dialogs/saved/select_search_display.h"
#include "core/session/centring.h"
#include "core/session/error_box.h"
#include "platform/shell/ctl3d.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/message_pump.h"
#include "platform/user/user.h"

#include <vector>

namespace core::saved {

namespace {

struct SelectDialogContext {
    HINSTANCE module;
    MonitorState& monitor;
    SessionSlot& slot;
    const SelectDialogSetup& setup;
    SavedSearchStore store;
    std::vector<std::unique_ptr<CSrchObj>> searches;  // in the list's order
    SavedSearchMarks marks;
    SearchChoice choice;
};

SelectDialogContext* contextOf(HWND dialog)
{
    return reinterpret_cast<SelectDialogContext*>(GetWindowLong(dialog, DWL_USER));
}

// Reading a long list can take a while: whatever waits meanwhile is
// handled between two searches.
void dispatchPendingMessages() { platform::user::MessagePump().dispatchWaiting(); }

void loadSearches(SelectDialogContext& context)
{
    if (context.setup.callerText) {
        dispatchPendingMessages();
        auto parsed =
            parseSavedSearch(std::string(kCallerSearchName), *context.setup.callerText, SavedTextOrigin::CallerText);
        if (parsed) {
            context.marks = parsed->marks;
            context.searches.push_back(std::move(parsed->search));
        }
        return;
    }
    for (const std::string& name : context.store.names().names) {
        const std::string stored = context.store.storedValue(name);
        if (!isListedValue(stored))
            continue;
        dispatchPendingMessages();
        auto parsed = parseSavedSearch(name, decodeSavedValue(stored), SavedTextOrigin::SavedList);
        if (parsed)
            context.searches.push_back(std::move(parsed->search));
        else if (!mayBeCutByRead(stored))
            context.store.remove(name);
    }
}

void addDistinct(HWND dialog, int id, const std::string& text)
{
    if (findExactEntry(dialog, id, text) < 0)
        SendDlgItemMessage(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void fillLists(SelectDialogContext& context, HWND dialog)
{
    for (const auto& search : context.searches) {
        const std::string line = search->name() + "\t" + search->date();
        SendDlgItemMessage(dialog, kSearchList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        addDistinct(dialog, kClientChoice, search->client());
        if (search->kind() != SavedKind::Citation)
            addDistinct(dialog, kSourceChoice, static_cast<const CSourceSearchObj&>(*search).sourceFields().source);
    }
}

void enableDeleting(HWND dialog, bool enabled)
{
    enableControl(dialog, kDeleteButton, enabled);
    enableControl(dialog, kDeleteAllButton, enabled);
}

int selectedLine(HWND dialog)
{
    return static_cast<int16_t>(SendDlgItemMessage(dialog, kSearchList, LB_GETCURSEL, 0, 0));
}

void selectLine(SelectDialogContext& context, HWND dialog, int line)
{
    SendDlgItemMessage(dialog, kSearchList, LB_SETCURSEL, static_cast<WPARAM>(line), 0);
    showSearch(context.module, dialog, *context.searches[static_cast<size_t>(line)]);
}

void accept(SelectDialogContext& context, HWND dialog);

void initialise(SelectDialogContext& context, HWND dialog)
{
    centreWindow(dialog, 0);
    Ctl3dSubclassDlg(dialog, CTL3D_ALL);
    const int16_t tabStops[] = {kNameTabStop, kDateTabStop};  // 16-bit, as the list reads them
    SendDlgItemMessage(dialog, kSearchList, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(tabStops));
    for (int position = 0; position < kDateChoiceCount; ++position) {
        const std::string choice = resourceString(context.module, kFirstDateChoice + static_cast<UINT>(position));
        SendDlgItemMessage(dialog, kDateChoice, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice.c_str()));
    }
    loadSearches(context);
    fillLists(context, dialog);
    if (!context.searches.empty())
        selectLine(context, dialog, 0);
    else
        enableDeleting(dialog, false);
    SetFocus(GetDlgItem(dialog, kSearchList));
    // Without a client choice, the client comes from the validation program.
    if (context.setup.clientFromValidation) {
        SendDlgItemMessage(dialog, kClientChoice, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        enableControl(dialog, kClientChoice, false);
    }
    if (context.setup.callerText)
        accept(context, dialog);
}

int ask(SelectDialogContext& context, HWND dialog, UINT textId, UINT style)
{
    const std::string text = resourceString(context.module, textId);
    const std::string caption = resourceString(context.module, kTessalineCaption);
    return showMessage(context.module, context.monitor, context.slot, dialog, text.c_str(), caption.c_str(), style);
}

void deleteSelected(SelectDialogContext& context, HWND dialog)
{
    const int line = selectedLine(dialog);
    if (line < 0 || line >= static_cast<int>(context.searches.size()))
        return;
    if (ask(context, dialog, kDeleteSearchQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    SendDlgItemMessage(dialog, kSearchList, LB_DELETESTRING, static_cast<WPARAM>(line), 0);
    context.store.remove(context.searches[static_cast<size_t>(line)]->name());
    context.searches.erase(context.searches.begin() + line);
    const int remaining = static_cast<int>(context.searches.size());
    if (remaining == 0) {
        enableDeleting(dialog, false);
        return;
    }
    selectLine(context, dialog, line < remaining ? line : remaining - 1);
}

void deleteAll(SelectDialogContext& context, HWND dialog)
{
    if (ask(context, dialog, kDeleteAllQuestion, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    SendDlgItemMessage(dialog, kSearchList, LB_RESETCONTENT, 0, 0);
    context.store.removeAll();
    context.searches.clear();
    enableDeleting(dialog, false);
}

void accept(SelectDialogContext& context, HWND dialog)
{
    const int line = selectedLine(dialog);
    if (line < 0 || line >= static_cast<int>(context.searches.size())) {
        EndDialog(dialog, IDCANCEL);
        return;
    }
    auto& search = context.searches[static_cast<size_t>(line)];
    if (search->kind() == SavedKind::Citation)
        static_cast<CCitationObj&>(*search).setServiceBits(serviceBitsChecked(dialog));
    context.choice.client = selectedEntry(dialog, kClientChoice);
    context.choice.source = selectedEntry(dialog, kSourceChoice);
    context.choice.marks = context.marks;
    context.choice.search = std::move(search);
    EndDialog(dialog, IDOK);
}

// The service boxes do not check themselves: a click turns the box over
// and the services are made to agree again.
void toggleService(HWND dialog, int id)
{
    setChecked(dialog, id, !isChecked(dialog, id));
    applyServiceRules(dialog);
}

BOOL command(SelectDialogContext& context, HWND dialog, WORD id, WORD code)
{
    switch (id) {
    case kSearchList:
        if (code == LBN_SELCHANGE) {
            const int line = selectedLine(dialog);
            if (line >= 0 && line < static_cast<int>(context.searches.size()))
                selectLine(context, dialog, line);
        }
        return TRUE;
    case kRiruVivaBox:
    case kRuzaruvuBox:
    case kQuiraseeBox:
    case kQuirastatBox:
        if (code == BN_CLICKED)
            toggleService(dialog, id);
        return TRUE;
    case kDeleteButton: deleteSelected(context, dialog); return TRUE;
    case kDeleteAllButton: deleteAll(context, dialog); return TRUE;
    case IDOK: accept(context, dialog); return TRUE;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
    case kHelpButton: showHelpContext(dialog, kSelectSearchHelpContext); return TRUE;
    default: return FALSE;
    }
}

BOOL selectSearchDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLong(dialog, DWL_USER, lParam);
        initialise(*reinterpret_cast<SelectDialogContext*>(lParam), dialog);
        return FALSE;  // the focus is on the list
    }
    SelectDialogContext* context = contextOf(dialog);
    if (!context || message != WM_COMMAND)
        return FALSE;
    return command(*context, dialog, static_cast<WORD>(wParam), HIWORD(lParam));
}

}  // namespace

SearchChoice runSelectSearchDialog(HINSTANCE module, MonitorState& monitor, SessionSlot& slot, HWND owner,
                                   const SelectDialogSetup& setup)
{
    SelectDialogContext context{module, monitor, slot, setup, SavedSearchStore(setup.file), {}, {}, {}};
    DialogBoxParam(module, MAKEINTRESOURCE(kSelectSearchDialog), owner, selectSearchDialogProc,
                   reinterpret_cast<LPARAM>(&context));
    return std::move(context.choice);
}

}  // namespace core::saved
