#include "core/client/retrieval/pages_dialog.h"

#include "core/client/services/service_strings.h"
#include "core/client/services/service_texts.h"
#include "core/dialogs/about/about_box.h"
#include "core/config/application_table.h"
#include "core/config/config_files.h"
#include "core/config/options.h"
#include "core/resources/string_ids.h"
#include "core/session/centring.h"
#include "core/session/error_box.h"
#include "core/session/monitor/activity_monitor.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/global_memory.h"
#include "platform/shell/ctl3d.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <cstring>
#include <new>

namespace core {

namespace {

constexpr int kNumberTextBytes = 32;  // the edit is read for at most 31 characters
constexpr const char kInsertAtCursor[] = "Insert at Cursor";
constexpr int kStopped = -1;

// Null until WM_INITDIALOG has stored the pointer, which is why callers test it.
PagesDialogData* dataOf(HWND dialog) { return reinterpret_cast<PagesDialogData*>(GetWindowLong(dialog, DWL_USER)); }

// Divides until one digit is left: 120 becomes 12, then 1, which gives 3. Zero gives 1.
int digitsIn(int number)
{
    int digits = 1;
    for (; number >= 10; number /= 10)
        ++digits;
    return digits;
}

void setResourceText(HWND dialog, int id, HINSTANCE module, UINT stringId)
{
    char text[kTemplateBytes];
    loadText(module, stringId, text, sizeof text);
    SetDlgItemText(dialog, id, text);
}

// The option buttons name what a new document and an append mean for the
// target: files of an infobase for the two VIEWS, documents otherwise.
void labelTargetChoices(HWND dialog, HINSTANCE module, config::AppType appType)
{
    UINT create = strings::kCreateNewDocument;
    UINT append = strings::kAppendToDocument;
    const bool folio = appType == config::AppType::FolioViews;
    const bool bound = appType == config::AppType::BoundViews;
    if (folio) {
        create = strings::kFolioCreateNewFile;
        append = strings::kFolioAppendToFile;
    } else if (bound) {
        create = strings::kBoundCreateNewFile;
        append = strings::kBoundAppendToFile;
    }
    setResourceText(dialog, kPagesNewTarget, module, create);
    if ((folio || bound) && config::readFolioInsert(config::kConfigFile))
        SetDlgItemText(dialog, kPagesAppend, kInsertAtCursor);
    else
        setResourceText(dialog, kPagesAppend, module, append);
}

void initialise(HWND dialog, PagesDialogData& data)
{
    LibraryState& state = libraryState();
    centreWindow(dialog, 0);
    Ctl3dSubclassDlg(dialog, CTL3D_ALL);
    char text[kTextBytes];
    formatResource(state.module, text, sizeof text, strings::kServiceTitle, static_cast<const char*>(data.displayName),
                   static_cast<const char*>(data.requestText));
    SetDlgItemText(dialog, kPagesTitle, text);
    formatResource(state.module, text, sizeof text, strings::kDocumentOf, data.currentDocument, data.documentsFound);
    SetDlgItemText(dialog, kPagesDocument, text);
    SetDlgItemInt(dialog, kPagesScreens, static_cast<UINT>(data.screenCount), FALSE);
    SetDlgItemInt(dialog, kPagesNumber, static_cast<UINT>(data.screenCount), FALSE);
    SendDlgItemMessage(dialog, kPagesNumber, EM_LIMITTEXT, static_cast<WPARAM>(digitsIn(data.screenCount)), 0);
    setResourceText(dialog, kPagesTarget, state.module, strings::kAppTypeNameBase + static_cast<UINT>(data.appType));
    labelTargetChoices(dialog, state.module, config::appTypeOf(data.appType));
    const bool append = data.currentDocument != 1 || data.appendFlag != 0;
    CheckRadioButton(dialog, kPagesNewTarget, kPagesAppend, append ? kPagesAppend : kPagesNewTarget);
}

void step(HWND dialog, const PagesDialogData& data, WPARAM code)
{
    int change = 0;
    // The upper arrow raises the number and the lower one reduces it. Other scroll codes, such as
    // the one sent when the button is released, must not count as a second step.
    if (code == SB_LINEUP)
        change = 1;
    else if (code == SB_LINEDOWN)
        change = -1;
    else
        return;
    BOOL translated = FALSE;
    int number = static_cast<int>(GetDlgItemInt(dialog, kPagesNumber, &translated, FALSE));
    // An empty edit counts as 0, so a step up gives 1 and a step down stays at 0.
    if (!translated)
        number = 0;
    number += change;
    if (number < 0)
        number = 0;
    // Together with the lower bound this keeps the arrows inside the range validPageCount accepts:
    // at 8 of 8 screens, a step up stays at 8.
    if (number > data.screenCount)
        number = data.screenCount;
    SetDlgItemInt(dialog, kPagesNumber, static_cast<UINT>(number), FALSE);
}

void confirm(HWND dialog, PagesDialogData& data)
{
    char text[kNumberTextBytes] = {};
    GetDlgItemText(dialog, kPagesNumber, text, sizeof text);
    const int number = validPageCount(text, data.screenCount);
    if (number < 0) {
        LibraryState& state = libraryState();
        if (SessionRecord* session = state.session.record)
            formatResource(state.module, session->pendingError, sizeof session->pendingError,
                           strings::kInvalidPageCount, data.screenCount);
        showError(state.module, state.monitor, state.session, dialog, strings::kInvalidPageCount);
        SetFocus(GetDlgItem(dialog, kPagesNumber));
        return;
    }
    if (number != 0)
        data.appendFlag = IsDlgButtonChecked(dialog, kPagesAppend) ? 1 : 0;
    EndDialog(dialog, number);
}

// The block handed to the dialog; freed when the dialog is done.
class DialogDataBlock {
public:
    DialogDataBlock()
    {
        handle_ = GlobalAlloc(GMEM_SHARE | GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(PagesDialogData));
        // The lock can fail after the allocation succeeded. Then data_ stays null while handle_ is
        // set, and the destructor frees the block without unlocking it.
        if (handle_ != 0)
            if (void* memory = GlobalLock(handle_))
                data_ = new (memory) PagesDialogData{};
    }
    ~DialogDataBlock()
    {
        if (handle_ == 0)
            return;
        if (data_)
            GlobalUnlock(handle_);
        GlobalFree(handle_);
    }
    // A copy would unlock and free the same handle a second time.
    DialogDataBlock(const DialogDataBlock&) = delete;
    DialogDataBlock& operator=(const DialogDataBlock&) = delete;

    PagesDialogData* data() { return data_; }

private:
    HGLOBAL handle_ = 0;
    PagesDialogData* data_ = nullptr;
};

int showDialog(HINSTANCE module, MonitorState& monitor, SessionRecord& session, PagesDialogData& data)
{
    const bool escHooked = session.progressWindow != 0;
    if (escHooked)
        removeEscHook(monitor);
    const int result = DialogBoxParam(module, MAKEINTRESOURCE(kPagesDialog), session.callerWindow, &QUIRAPAGESDLGBOX,
                                      reinterpret_cast<LPARAM>(&data));
    if (escHooked && session.progressWindow != 0) {
        SetActiveWindow(session.progressWindow);
        installEscHook(module, monitor, session);
    }
    return result;
}

}  // namespace

// Accepts digits only, so a sign, a blank or an empty edit gives -1. Leading zeros do no harm:
// "007" is 7.
int validPageCount(const char* text, int screens)
{
    if (!text || text[0] == '\0')
        return -1;
    int number = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9')
            return -1;
        number = number * 10 + (*p - '0');
        // Tested after each digit, so a long text is refused before the number can grow far: with
        // 12 screens, "1200" already fails at 120.
        if (number > screens)
            return -1;
    }
    return number;
}

PagesOutcome runPagesDialog(LibraryState& state, SessionRecord& session)
{
    ServiceFlow& flow = *session.flow;
    DialogDataBlock block;
    int result = kStopped;
    if (PagesDialogData* data = block.data()) {
        data->currentDocument = flow.currentDocument;
        data->documentsFound = flow.documentsFound;
        data->screenCount = flow.screenCount;
        data->appendFlag = flow.appendMode;
        copyText(data->displayName, flow.displayName, sizeof data->displayName);
        copyText(data->requestText, session.requestText, sizeof data->requestText);
        data->appType = config::numberOf(session.appType);
        result = showDialog(state.module, state.monitor, session, *data);
        flow.appendMode = data->appendFlag;
    } else {
        // Nobody chose to stop: the call fails, the services stay.
        showError(state.module, state.monitor, state.session, GetActiveWindow(), strings::kOutOfMemory);
        return PagesOutcome::Failed;
    }
    if (result < 0) {
        flow.documentComplete = 1;
        session.serviceMask = 0;
        flow.documentsFound = 0;
        flow.currentDocument = 0;
        return PagesOutcome::Stop;
    }
    if (result == 0) {
        flow.documentComplete = 1;
        return PagesOutcome::Skip;
    }
    flow.screenCount = static_cast<int16_t>(result);
    return PagesOutcome::Screens;
}

}  // namespace core

using namespace core;

extern "C" BOOL QUIRAPAGESDLGBOX(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLong(dialog, DWL_USER, lParam);
        if (PagesDialogData* data = dataOf(dialog))
            initialise(dialog, *data);
        return TRUE;
    }
    case WM_VSCROLL:
        if (PagesDialogData* data = dataOf(dialog))
            step(dialog, *data, wParam);
        return TRUE;
    case WM_COMMAND: {
        PagesDialogData* data = dataOf(dialog);
        switch (wParam) {
        case IDOK:
            if (data)
                confirm(dialog, *data);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, kStopped); return TRUE;
        case kPagesSkip: EndDialog(dialog, 0); return TRUE;
        case kPagesHelp: showHelpContext(dialog, kPagesHelpContext); return TRUE;
        default: return FALSE;
        }
    }
    default: return FALSE;
    }
}
