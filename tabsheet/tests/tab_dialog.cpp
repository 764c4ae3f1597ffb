/*
 * Runs a modal dialog whose procedure plays the tab switcher's parent, and builds the module image
 * that supplies its template. openTabDialog parks the caller's setup in per-task data, and the
 * dialog's first message binds it to the window handle. From then on the procedure answers from
 * that setup and writes what it saw back into it, until WM_DESTROY drops the binding.
 */
#include "tabsheet/tests/tab_dialog.h"

#include "platform/kernel/task.h"

#include <map>
#include <string>

extern const std::string_view kTabDialogScript;
extern const std::string_view kTabDialogIdsHeader;

namespace tabtest {

namespace {

// The dialogs of this task and the setup the next one takes: the switcher's
// questions arrive before WM_INITDIALOG brings the dialog's parameter.
struct OpenDialogs {
    std::map<HWND, TabDialogSetup*> setups;
    // Set only between openTabDialog and the new dialog's first message; neither pointer here owns
    // its setup.
    TabDialogSetup* next = nullptr;
};

TabDialogSetup* setupOf(HWND dialog)
{
    auto& open = platform::Task::current()->data<OpenDialogs>();
    auto it = open.setups.find(dialog);
    if (it != open.setups.end())
        return it->second;
    if (!open.next)
        return nullptr;
    // Claiming clears next, so a second unknown window gets null instead of sharing this setup. An
    // outer dialog has already claimed its own by the time a nested one opens.
    open.setups[dialog] = open.next;
    open.next = nullptr;
    return open.setups[dialog];
}

// Hides the other pages' controls as well as showing the chosen ones: page 2 shows the sources
// list and hides the other seven. An index that matches no page hides them all.
void showPage(HWND dialog, int page)
{
    const auto& pages = pageControls();
    for (size_t p = 0; p < pages.size(); ++p)
        for (int id : pages[p])
            ShowWindow(GetDlgItem(dialog, id), static_cast<int>(p) == page ? SW_SHOW : SW_HIDE);
}

// A dialog procedure's return value only says whether it handled the message, so the real result
// travels in DWL_MSGRESULT.
BOOL answer(HWND dialog, LRESULT value)
{
    SetWindowLong(dialog, DWL_MSGRESULT, value);
    return TRUE;
}

BOOL tabDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    TabDialogSetup* setup = setupOf(dialog);
    if (!setup)
        return FALSE;
    switch (message) {
    case TSW_GETINFO:
        setup->order.push_back("info");
        *reinterpret_cast<TSWINFO*>(lParam) = setup->info;
        return answer(dialog, 0);
    case TSW_GETTAB: {
        auto* item = reinterpret_cast<TSWITEM*>(lParam);
        setup->order.push_back("tab " + std::to_string(item->index));
        // An index outside the tabs is still recorded in order, but gets 0 and leaves the item
        // untouched.
        if (item->index < 0 || item->index >= static_cast<int>(setup->tabs.size()))
            return answer(dialog, 0);
        const TestTab& tab = setup->tabs[static_cast<size_t>(item->index)];
        // The extra byte copies the terminating zero: "&General" takes 9 bytes.
        _LPBCOPYLPRGB(tab.label.c_str(), item->label, static_cast<uint16_t>(tab.label.size() + 1));
        item->enabled = tab.enabled ? 1 : 0;
        return answer(dialog, 1);
    }
    case TSW_TABCHANGED:
        // The high word is the page to show: words 0 and 2 record "changed 0 2" and bring up page
        // 2.
        setup->order.push_back("changed " + std::to_string(LOWORD(lParam)) + " " + std::to_string(HIWORD(lParam)));
        setup->changes.push_back({LOWORD(lParam), HIWORD(lParam)});
        showPage(dialog, HIWORD(lParam));
        setup->shownPage = HIWORD(lParam);
        return answer(dialog, 0);
    case WM_INITDIALOG: setup->order.push_back("init"); return TRUE;
    case WM_SYSCOMMAND:
        // The system uses the low four bits of a WM_SYSCOMMAND code itself, so they are masked off
        // before comparing.
        if ((wParam & 0xFFF0) == SC_KEYMENU) {
            int accepted = _FTABSWITCHERACCEL(dialog, static_cast<int16_t>(LOWORD(lParam)));
            setup->accelAnswers.push_back(accepted);
            if (accepted)
                return answer(dialog, 0);
        }
        // A key the switcher declines goes on to the default menu handling.
        return FALSE;
    case WM_COMMAND:
        switch (wParam) {
        case IDOK:
        case IDCANCEL: EndDialog(dialog, static_cast<int>(wParam)); return TRUE;
        case IDC_NESTED:
            if (setup->nested) {
                // openTabDialog returns only after the nested dialog has closed, so the pop always
                // follows its whole life.
                PUSHTABDLG();
                openTabDialog(static_cast<HINSTANCE>(GetWindowWord(dialog, GWW_HINSTANCE)), *setup->nested, dialog);
                POPTABDLG();
            }
            return TRUE;
        case IDC_JUMP: _TABSWITCH(kBorderId, static_cast<int16_t>(setup->jumpTo), 1); return TRUE;
        default: return FALSE;
        }
    case WM_DESTROY: platform::Task::current()->data<OpenDialogs>().setups.erase(dialog); return FALSE;
    default: return FALSE;
    }
}

// The library's initialisation, as the core library's: the tab controls
// for its own instance, through TABSHEET's export.
BOOL initTabTest(HINSTANCE instance)
{
    using Init = int16_t (*)(HINSTANCE);
    auto init = reinterpret_cast<Init>(GetProcAddress(GetModuleHandle("TABSHEET"), "INITTABSWITCHER"));
    return init && init(instance) ? TRUE : FALSE;
}

platform::Image makeImage()
{
    platform::Image image;
    image.name = "TABTEST";
    image.moduleName = "TABTEST";
    image.imports = {platform::Import{"TABSHEET.DLL", {"INITTABSWITCHER", "_TABSWITCH"}, {}}};
    image.libMain = initTabTest;
    image.resourceScript = kTabDialogScript;
    image.resourceFile = "tabsheet/tests/tab_dialog.rc";
    image.resourceHeaders = {{"tabsheet/tests/tab_dialog_ids.h", kTabDialogIdsHeader}};
    return image;
}

}  // namespace

const std::vector<std::vector<int>>& pageControls()
{
    // The position in the outer list is the tab index, so the order must match that of the setup's
    // tabs.
    static const std::vector<std::vector<int>> pages = {
        {IDC_GENERAL_KEEP_OPEN, IDC_GENERAL_MASK_LABEL, IDC_GENERAL_MASK},
        {IDC_CITATIONS_FULL, IDC_CITATIONS_SHORT},
        {IDC_SOURCES_LIST},
        {IDC_DOWNLOAD_SIZE_LABEL, IDC_DOWNLOAD_SIZE}};
    return pages;
}

const platform::Image& tabTestImage()
{
    static const platform::Image image = makeImage();
    return image;
}

platform::Manifest tabTestManifest()
{
    return platform::moduleManifest("C:\\WINDOWS\\SYSTEM\\TABTEST.DLL", tabTestImage());
}

int openTabDialog(HINSTANCE module, TabDialogSetup& setup, HWND owner)
{
    // Only the address is kept, so the setup must outlive the call; a caller's local does, as the
    // dialog is modal.
    platform::Task::current()->data<OpenDialogs>().next = &setup;
    return DialogBoxParam(module, MAKEINTRESOURCE(IDD_TABS), owner, tabDialogProc, 0);
}

}  // namespace tabtest
