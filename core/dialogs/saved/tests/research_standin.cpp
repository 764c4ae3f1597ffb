/*
 * Runs a small research dialog against which scripted tests drive the saved-search steps. A module
 * image carries the dialog script and starts the tab switcher when it loads, so it has to be
 * loaded before the dialog opens. The caller's setup reaches the dialog procedure through task
 * data. From there the procedure answers the switcher, fills the controls and turns button presses
 * into calls of the save and list steps. What happens is appended to the setup's events in order,
 * and the tests compare that record along with the dialog's result.
 */
#include "core/dialogs/saved/tests/research_standin.h"

#include "core/dialogs/research/research_controls.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/task.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"
#include "tabsheet/tabsheet.h"

#include <string_view>

namespace core::tests {

namespace rc = core::research::id;

namespace {

// The control numbers have to agree with the ids used by the procedure and by the saved-search
// steps. The default button is invisible: it is there so that Enter arrives as IDOK, which
// command() passes on to the run button of the current page.
constexpr std::string_view kStandinScript = R"(
600 DIALOG 0, 0, 400, 250
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Research stand-in"
FONT 8, "MS Sans Serif"
BEGIN
    CONTROL "", 1001, "TSWCTRL", WS_TABSTOP, 4, 160, 392, 16
    CONTROL "", 1000, "TSWBDRCTRL", 0, 4, 176, 392, 44
    EDITTEXT 112, 10, 6, 100, 12, ES_AUTOHSCROLL
    EDITTEXT 114, 10, 22, 100, 12, ES_AUTOHSCROLL
    EDITTEXT 953, 120, 22, 100, 12, ES_AUTOHSCROLL
    CONTROL "Riru-Viva", 102, "Button", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 38, 60, 10
    CONTROL "RUZARUV'U", 103, "Button", BS_AUTOCHECKBOX | WS_TABSTOP, 74, 38, 60, 10
    CONTROL "QUIRASEE", 104, "Button", BS_AUTOCHECKBOX | WS_TABSTOP, 138, 38, 60, 10
    CONTROL "QUIRASTAT", 105, "Button", BS_AUTOCHECKBOX | WS_TABSTOP, 202, 38, 60, 10
    CONTROL "Selective", 206, "Button", BS_AUTOCHECKBOX | WS_TABSTOP, 266, 38, 60, 10
    EDITTEXT 1004, 10, 52, 100, 12, ES_READONLY | ES_AUTOHSCROLL
    PUSHBUTTON "Define", 1005, 120, 52, 40, 12
    COMBOBOX 125, 170, 52, 100, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
    EDITTEXT 1015, 10, 68, 100, 12, ES_AUTOHSCROLL
    EDITTEXT 904, 10, 84, 180, 12, ES_AUTOHSCROLL
    EDITTEXT 903, 200, 84, 180, 12, ES_AUTOHSCROLL
    EDITTEXT 1021, 10, 100, 100, 12, ES_AUTOHSCROLL
    EDITTEXT 1022, 120, 100, 30, 12
    EDITTEXT 958, 160, 100, 100, 12, ES_AUTOHSCROLL
    COMBOBOX 959, 10, 116, 70, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
    EDITTEXT 960, 90, 116, 60, 12, ES_AUTOHSCROLL
    LTEXT "and", 209, 156, 118, 16, 8
    EDITTEXT 1012, 176, 116, 60, 12, ES_AUTOHSCROLL
    COMBOBOX 954, 250, 116, 70, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
    DEFPUSHBUTTON "Search", 1, 10, 228, 40, 14, NOT WS_VISIBLE
    PUSHBUTTON "Retrieve", 200, 10, 228, 40, 14
    PUSHBUTTON "Boolean", 201, 54, 228, 40, 14
    PUSHBUTTON "PROSA", 202, 98, 228, 40, 14
    PUSHBUTTON "QUIRACITE", 1056, 142, 228, 40, 14
    PUSHBUTTON "List", 1003, 186, 228, 40, 14
    PUSHBUTTON "Cancel", 2, 230, 228, 40, 14
END
)";

// Indexed by the switcher's tab number, which is also the SearchFunction value: tab 2 is Boolean.
constexpr const char* kTabCaptions[] = {"&Citation", "Ge&t", "&Boolean", "&PROSA", "QU&IRACITE"};
// The position is the number a saved search stores, so the 3 in "3;1990;1995" means "Date
// Between".
constexpr const char* kDateChoices[] = {"N/A", "Date After", "Date Before", "Date Between", "Date Is"};
// The shorter list is the first three of these, so a view number means the same on every page that
// has it.
constexpr const char* kViews[] = {"CITE", "FULL", "KWIC", "WideKWIC", "Where", "Why", "Options Screen"};

// The dialogs of this task and the setup the next one takes: the switcher
// asks before WM_INITDIALOG brings the parameter.
struct OpenStandins {
    ResearchStandinSetup* next = nullptr;
    // The pointers are borrowed. A setup has to outlive its dialog, which holds because
    // DialogBoxParam returns only after the dialog has ended.
    std::vector<std::pair<HWND, ResearchStandinSetup*>> open;
};

// A window not seen before claims the waiting setup with its first message, whichever that is.
// Clearing next keeps a second dialog from taking the same setup; with nothing waiting the answer
// is null.
ResearchStandinSetup* setupOf(HWND dialog)
{
    auto& open = platform::Task::current()->data<OpenStandins>();
    for (auto& [window, setup] : open.open)
        if (window == dialog)
            return setup;
    if (!open.next)
        return nullptr;
    open.open.emplace_back(dialog, open.next);
    open.next = nullptr;
    return open.open.back().second;
}

BOOL answer(HWND dialog, LRESULT value)
{
    // A dialog procedure's return value only says whether the message was handled. The sender gets
    // its result from DWL_MSGRESULT.
    SetWindowLong(dialog, DWL_MSGRESULT, value);
    return TRUE;
}

void fillViews(HWND dialog, SearchFunction function)
{
    SendDlgItemMessage(dialog, rc::kViewList, CB_RESETCONTENT, 0, 0);
    const int count = function == SearchFunction::Prosa ? 7 : 3;
    for (int i = 0; i < count; ++i)
        SendDlgItemMessage(dialog, rc::kViewList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kViews[i]));
    // Each refill goes back to "KWIC", so a saved view has to be selected after the page change
    // that refills the list.
    SendDlgItemMessage(dialog, rc::kViewList, CB_SETCURSEL, 2, 0);
}

void initialise(ResearchStandinSetup& setup, HWND dialog)
{
    SetDlgItemText(dialog, rc::kClient, setup.client.c_str());
    // The 25 here and "Date After" below are presets that stay visible when a saved value is not
    // applied, and the tests count on them.
    SetDlgItemText(dialog, rc::kMaxDocuments, "25");
    SetDlgItemText(dialog, rc::kSelectionText, setup.state->config.settings.ruzaruvuSelection.c_str());
    for (const std::string& name : setup.state->config.applications.names())
        SendDlgItemMessage(dialog, rc::kTargetApplication, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    // CB_SELECTSTRING searches from the top when given -1 and matches the beginning of an entry,
    // so a shortened application name is enough.
    SendDlgItemMessage(dialog, rc::kTargetApplication, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                       reinterpret_cast<LPARAM>(setup.application.c_str()));
    for (const char* choice : kDateChoices)
        SendDlgItemMessage(dialog, rc::kDateList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice));
    SendDlgItemMessage(dialog, rc::kDateList, CB_SETCURSEL, 1, 0);
    if (setup.opening != StandinOpening::Plain) {
        // Set before the step is called, because the step may run the search within that call and
        // run() then has to know that it is a replay.
        setup.replay = setup.opening == StandinOpening::Replay;
        const SearchListOutcome outcome = runSearchListStep(
            setup.state->module, setup.state->config, setup.state->monitor, setup.state->session, *setup.session,
            dialog, setup.replay, setup.opening == StandinOpening::SavedSearchesAtStart);
        setup.events.push_back("list " + std::to_string(static_cast<int>(outcome)));
        // A search the user starts later in the same dialog is offered for saving again.
        setup.replay = false;
    }
}

void run(ResearchStandinSetup& setup, HWND dialog, SearchFunction function)
{
    SessionRecord& session = *setup.session;
    if (function == SearchFunction::Get) {
        // Get uses one service: QUIRASEE if it is checked, otherwise 8 for QUIRASTAT, even with no
        // box checked. Citation adds up its boxes, so Riru-Viva with QUIRASEE gives 1 + 4 = 5. The
        // other functions leave the mask as it was.
        session.serviceMask = IsDlgButtonChecked(dialog, rc::kQuirasee) ? 4 : 8;
    } else if (function == SearchFunction::Citation) {
        session.serviceMask = static_cast<uint16_t>((IsDlgButtonChecked(dialog, rc::kRiruViva) ? 1 : 0) |
                                                    (IsDlgButtonChecked(dialog, rc::kRuzaruvu) ? 2 : 0) |
                                                    (IsDlgButtonChecked(dialog, rc::kQuirasee) ? 4 : 0));
    }
    // The mask has to be set by now, as the save step receives the session. If that step answers
    // false, the dialog stays open and nothing runs.
    if (!setup.replay && !runSaveSearchStep(setup.state->module, setup.state->config, setup.state->monitor,
                                            setup.state->session, session, dialog, function)) {
        setup.events.push_back("saved? no");
        return;
    }
    setup.events.push_back("ran " + functionName(function));
    EndDialog(dialog, function == SearchFunction::Citation || function == SearchFunction::Get ? 4 : 3);
}

int runButtonOf(SearchFunction function)
{
    switch (function) {
    case SearchFunction::Citation:
    case SearchFunction::Get: return rc::kRetrieve;
    case SearchFunction::Boolean: return rc::kBooleanSearch;
    case SearchFunction::Prosa: return rc::kProsaSearch;
    case SearchFunction::Quiracite: break;
    }
    return rc::kQuiraciteSearch;
}

BOOL command(ResearchStandinSetup& setup, HWND dialog, WORD id, WORD code)
{
    switch (id) {
    case IDOK:
        // Enter does not go through the run button, so its enabled state has to be asked for here.
        // The refused case is recorded so that a test can see it.
        if (IsWindowEnabled(GetDlgItem(dialog, runButtonOf(setup.current))))
            run(setup, dialog, setup.current);
        else
            setup.events.push_back("enter with the run button disabled");
        return TRUE;
    case rc::kRetrieve: run(setup, dialog, setup.current); return TRUE;
    case rc::kBooleanSearch: run(setup, dialog, SearchFunction::Boolean); return TRUE;
    case rc::kProsaSearch: run(setup, dialog, SearchFunction::Prosa); return TRUE;
    case rc::kQuiraciteSearch: run(setup, dialog, SearchFunction::Quiracite); return TRUE;
    case kSearchListButton: {
        // Opened by hand, the step gets both flags false: it does not replay the session's
        // request, and closing the list leaves the research dialog open.
        const SearchListOutcome outcome =
            runSearchListStep(setup.state->module, setup.state->config, setup.state->monitor, setup.state->session,
                              *setup.session, dialog, false, false);
        setup.events.push_back("list " + std::to_string(static_cast<int>(outcome)));
        return TRUE;
    }
    case rc::kTargetApplication:
        if (code == CBN_SELCHANGE) {
            char name[100] = {};
            // With nothing selected the position is -1, the text request fails and the zeroed
            // buffer yields an empty name.
            const auto position =
                static_cast<int16_t>(SendDlgItemMessage(dialog, rc::kTargetApplication, CB_GETCURSEL, 0, 0));
            SendDlgItemMessage(dialog, rc::kTargetApplication, CB_GETLBTEXT, static_cast<WPARAM>(position),
                               reinterpret_cast<LPARAM>(name));
            setup.events.push_back(std::string("application ") + name);
        }
        return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    default: return FALSE;
    }
}

BOOL standinProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    ResearchStandinSetup* setup = setupOf(dialog);
    // Messages that arrive before a setup is waiting, or after WM_DESTROY has dropped the entry,
    // get default handling.
    if (!setup)
        return FALSE;
    switch (message) {
    case TSW_GETINFO:
        *reinterpret_cast<TSWINFO*>(lParam) = {1, static_cast<int16_t>(setup->initialFunction), 216,
                                               static_cast<int16_t>(rc::kTabBorder)};
        // The first page event comes only when the switcher paints. Until then Enter and a replay
        // during WM_INITDIALOG need the page from here.
        setup->current = setup->initialFunction;
        return answer(dialog, 0);
    case TSW_GETTAB: {
        auto* item = reinterpret_cast<TSWITEM*>(lParam);
        if (item->index < 0 || item->index > 4)
            return answer(dialog, 0);
        const std::string_view caption = kTabCaptions[item->index];
        // The length includes the terminating zero, which is there because the captions are
        // literals: "&Citation" has 9 characters, so 10 bytes are copied.
        _LPBCOPYLPRGB(caption.data(), item->label, static_cast<uint16_t>(caption.size() + 1));
        item->enabled = 1;
        return answer(dialog, 1);
    }
    case TSW_TABCHANGED: {
        const auto to = static_cast<SearchFunction>(HIWORD(lParam));
        // The views differ only between PROSA and the other pages. Going from Citation to Boolean
        // keeps the list and its selection, while going to or from PROSA refills it. The empty
        // list covers the first page event, where old and new page are the same.
        const bool prosaChange = (to == SearchFunction::Prosa) != (setup->current == SearchFunction::Prosa);
        if (prosaChange || SendDlgItemMessage(dialog, rc::kViewList, CB_GETCOUNT, 0, 0) == 0)
            fillViews(dialog, to);
        setup->current = to;
        setup->events.push_back("page " + std::to_string(HIWORD(lParam)));
        return answer(dialog, 0);
    }
    // The update form itself is not modelled; the event shows when the message came, and 1 is the
    // answer the sender expects.
    case core::research::kEnterUpdateModeMessage: setup->events.push_back("update mode"); return answer(dialog, 1);
    case WM_INITDIALOG: initialise(*setup, dialog); return TRUE;
    // Win16 packing: the control id is in wParam and the notification code in the high word of
    // lParam.
    case WM_COMMAND: return command(*setup, dialog, static_cast<WORD>(wParam), HIWORD(lParam));
    case WM_DESTROY: {
        auto& open = platform::Task::current()->data<OpenStandins>().open;
        // Window handles can be reused, and a stale entry would give a later dialog the setup of
        // this one.
        std::erase_if(open, [dialog](const auto& entry) { return entry.first == dialog; });
        return FALSE;
    }
    default: return FALSE;
    }
}

BOOL initStandin(HINSTANCE instance)
{
    using Init = int16_t (*)(HINSTANCE);
    // The dialog script uses the switcher's window classes, so its initialiser is called while
    // this module loads. A missing export or a zero answer is returned as FALSE.
    auto init = reinterpret_cast<Init>(GetProcAddress(GetModuleHandle("TABSHEET"), "INITTABSWITCHER"));
    return init && init(instance) ? TRUE : FALSE;
}

const platform::Image& standinImage()
{
    static const platform::Image image = [] {
        platform::Image img;
        img.name = "SAVETEST";
        img.moduleName = "SAVETEST";
        // This import brings TABSHEET in first, which the GetModuleHandle call in initStandin
        // relies on.
        img.imports = {platform::Import{"TABSHEET.DLL", {"INITTABSWITCHER"}, {}}};
        img.libMain = initStandin;
        img.resourceScript = kStandinScript;
        img.resourceFile = "core/dialogs/saved/tests/research_standin.cpp";
        return img;
    }();
    return image;
}

}  // namespace

platform::Manifest researchStandinManifest()
{
    return platform::moduleManifest("C:\\WINDOWS\\SYSTEM\\SAVETEST.DLL", standinImage());
}

int openResearchStandin(ResearchStandinSetup& setup, HWND owner)
{
    // Has to be set before the dialog is created, since its first messages already look for it.
    // The dialog parameter is therefore left at 0.
    platform::Task::current()->data<OpenStandins>().next = &setup;
    return DialogBoxParam(GetModuleHandle("SAVETEST"), MAKEINTRESOURCE(kResearchStandinDialog), owner, standinProc, 0);
}

// These names are part of the recorded events, such as "ran Boolean", so changing one changes what
// the tests must expect.
std::string functionName(SearchFunction function)
{
    switch (function) {
    case SearchFunction::Citation: return "Citation";
    case SearchFunction::Get: return "Get";
    case SearchFunction::Boolean: return "Boolean";
    case SearchFunction::Prosa: return "PROSA";
    case SearchFunction::Quiracite: break;
    }
    return "QUIRACITE";
}

}  // namespace core::tests
