/*
 * Runs the Options dialog, one template whose controls are divided among four pages. The
 * constructor reads the first page and registers the handlers, onInitDialog fills all pages from
 * the configuration file, and the tab switcher's messages ask for captions and drive switchPage.
 * Hidden pages keep their controls, so edits on them last until the dialog ends. Pending changes
 * live in the controls and in selectiveDisplay_; onOK checks the input, then writePreferences
 * stores it in the file and partly in the running settings. onCancel stores nothing.
 */
#include "core/dialogs/options/options_dialog.h"

#include "core/dialogs/about/about_box.h"
#include "core/dialogs/catalogue/add_sources.h"
#include "core/dialogs/checks/research_checks.h"
#include "core/config/config_files.h"
#include "core/config/favourite_sources.h"
#include "core/dialogs/options/options_controls.h"
#include "core/dialogs/research/tab_library.h"
#include "core/dialogs/ruzaruvu/display_definition.h"
#include "core/resources/string_ids.h"
#include "core/submission/list_filler.h"
#include "core/session/centring.h"
#include "core/session/error_box.h"
#include "platform/kernel/kernel.h"
#include "platform/shell/ctl3d.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"
#include "tabsheet/tabsheet.h"

#include <cstring>
#include <vector>

namespace core::options {

namespace {

constexpr int16_t kTabRows = 1;
constexpr int16_t kTabFlags = 216;
// Limits typing only: EM_LIMITTEXT does not cut text set by the program, hence the larger
// kMaskReadLength for reading.
constexpr int kMaskLimit = 32;
constexpr int kNumberLimit = 2;
constexpr int kMaskReadLength = 127;
constexpr int kFavouriteTabStops[] = {2, 70};
constexpr int kSelectionTextLength = 64;

// Returns at most `most` characters; the extra byte holds the terminator. The buffer starts
// zeroed, so an empty control gives an empty string.
std::string controlText(HWND dialog, int id, int most)
{
    std::vector<char> buffer(static_cast<size_t>(most) + 1);
    GetDlgItemText(dialog, id, buffer.data(), most + 1);
    return buffer.data();
}

}  // namespace

// The flag allows one dialog at a time, and a second call returns without touching the first. The
// inner block destroys the dialog object before the flag is cleared, and a negative result from
// doModal becomes kOptionsNotShown.
int runOptionsDialog(LibraryState& state, HWND owner, const char* file)
{
    if (state.dialogs.optionsOpen)
        return kOptionsAlreadyOpen;
    state.dialogs.optionsOpen = true;
    int result = kOptionsNotShown;
    {
        OptionsDialog dialog(state, owner, file);
        result = dialog.doModal();
    }
    state.dialogs.optionsOpen = false;
    return result < 0 ? kOptionsNotShown : result;
}

OptionsDialog::OptionsDialog(LibraryState& state, HWND owner, const char* file)
    : afx::Dialog(state.module, kOptionsDialogTemplate, owner), state_(state), file_(file)
{
    firstPage_ = static_cast<int>(config::readDefaultOptionsPage(file_));
    registerHandlers();
}

void OptionsDialog::registerHandlers()
{
    onMessage(TSW_GETINFO, [this](WPARAM, LPARAM l) { return answerTabInfo(l); });
    onMessage(TSW_GETTAB, [this](WPARAM, LPARAM l) { return answerTab(l); });
    // The switcher packs both page numbers into lParam: the page being left in the low word, the
    // new one in the high word.
    onMessage(TSW_TABCHANGED, [this](WPARAM, LPARAM l) {
        switchPage(LOWORD(l), HIWORD(l));
        return LRESULT{0};
    });
    onMessage(WM_SYSCOMMAND, [this](WPARAM w, LPARAM l) { return onSystemCommand(w, l); });
    // The frame does nothing: it can be neither moved nor closed.
    for (UINT press : {WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK, WM_NCRBUTTONDOWN, WM_LBUTTONDOWN, WM_RBUTTONDOWN})
        onMessage(press, [](WPARAM, LPARAM) { return LRESULT{0}; });
    // Both pairs of arrows send WM_VSCROLL to the dialog; in 16-bit Windows the high word of
    // lParam is the handle of the control, which tells them apart.
    onMessage(WM_VSCROLL, [this](WPARAM code, LPARAM l) {
        const auto bar = static_cast<HWND>(HIWORD(l));
        if (bar == item(id::kTimeoutArrows))
            stepNumber(id::kTimeout, config::kMinTimeoutMinutes, config::kMaxTimeoutMinutes, code);
        else if (bar == item(id::kPageThresholdArrows))
            stepNumber(id::kPageThreshold, 1, config::kMaxPageThreshold, code);
        return LRESULT{0};
    });
    onCommand(id::kClear, [this] { onClear(); });
    onCommand(id::kDefine, [this] { onDefine(); });
    onCommand(id::kAdd, [this] { onAdd(); });
    onCommand(id::kDelete, [this] { onDelete(); });
    // page_ is read at the click, not at registration, so the topic follows the page in front:
    // 2100 on General, 2200 on Citations.
    onCommand(id::kHelp, [this] { showHelpContext(hwnd(), kPages[static_cast<size_t>(page_)].helpContext); });
}

BOOL OptionsDialog::onInitDialog()
{
    centreWindow(hwnd(), 0);
    Ctl3dSubclassDlg(hwnd(), CTL3D_ALL);
    initialiseGeneral();
    initialiseCitations();
    initialiseSources();
    initialiseSaveDownload();
    return TRUE;
}

void OptionsDialog::initialiseGeneral()
{
    const HWND self = hwnd();
    const int16_t defaultTab = config::readDefaultTabForOptionsDialog(file_);
    // The stored number is an offset from the first radio button: 0 checks Citation, 4 QUIRACITE.
    CheckRadioButton(self, id::kFirstSearchType, id::kLastSearchType, id::kFirstSearchType + defaultTab);
    SendDlgItemMessage(self, id::kMask, EM_LIMITTEXT, kMaskLimit, 0);
    SendDlgItemMessage(self, id::kTimeout, EM_LIMITTEXT, kNumberLimit, 0);
    char mask[kMaskReadLength + 1] = {};
    GetPrivateProfileString(config::kOptionsSection, config::kClientIdMaskKey, "", mask, sizeof mask, file_);
    SetDlgItemText(self, id::kMask, mask);
    SetDlgItemInt(self, id::kTimeout, config::readTimeoutForOptionsDialog(file_), FALSE);
    CheckDlgButton(self, id::kShowToolbar, config::readShowPallet(file_) ? 1 : 0);
}

void OptionsDialog::initialiseCitations()
{
    const HWND self = hwnd();
    SendDlgItemMessage(self, id::kPageThreshold, EM_LIMITTEXT, kNumberLimit, 0);
    SetDlgItemInt(self, id::kPageThreshold, config::readPageThreshold(file_), FALSE);
    const bool outline = config::readRiruVivaOutline(state_.module, file_);
    CheckRadioButton(self, id::kOutline, id::kParagraph, outline ? id::kOutline : id::kParagraph);
    // The selection is kept in the member as well as in the control, because onDefine starts from
    // the member.
    selectiveDisplay_ = config::readRuzaruvuOptions(state_.module, file_);
    SetDlgItemText(self, id::kSelectiveDisplay, selectiveDisplay_.c_str());
    CheckRadioButton(self, id::kUseThisSetting, id::kUseLastSetting,
                     config::readRuzaruvuUseLast(file_) ? id::kUseLastSetting : id::kUseThisSetting);
}

void OptionsDialog::initialiseSources()
{
    // Stops are in dialog units. The entries hold tabs, and onDelete relies on the first one
    // ending the source's name.
    SendDlgItemMessage(hwnd(), id::kFavourites, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(kFavouriteTabStops));
    fillListFromSection(item(id::kFavourites), config::kFavouritesSection, file_);
}

void OptionsDialog::initialiseSaveDownload()
{
    const HWND self = hwnd();
    // writePreferences maps the buttons back to the same numbers: 0 automatically, 1 ask, 2 never.
    const auto mode = static_cast<int>(config::readSaveSearchMode(file_));
    CheckRadioButton(self, id::kSaveAutomatically, id::kSaveNever, id::kSaveAutomatically + mode);
    // Results that stay in the research client (type 5) are no target, and
    // rows without a name are never offered.
    const HWND apps = item(id::kDownloadApp);
    for (const auto& row : state_.config.applications.rows())
        if (row.type != config::numberOf(config::AppType::None) && !row.name.empty())
            SendMessage(apps, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.name.c_str()));
    // The stored choice is a position in this combo box, not a row of the application table, since
    // some rows were left out above. An empty box gets no selection, and writePreferences then
    // leaves the stored choice alone.
    const int count = static_cast<int>(SendMessage(apps, CB_GETCOUNT, 0, 0));
    if (count > 0)
        SendMessage(apps, CB_SETCURSEL, static_cast<WPARAM>(config::readDownloadAppPosition(file_, count)), 0);
}

// ---- the tab switcher

LRESULT OptionsDialog::answerTabInfo(LPARAM info)
{
    auto* record = reinterpret_cast<TSWINFO*>(info);
    if (!record)
        return 0;
    record->rows = kTabRows;
    record->currentTab = static_cast<int16_t>(firstPage_);
    record->flags = kTabFlags;
    record->borderId = id::kTabBorder;
    // From here on page_ names the page in front; Help, bringPageForward and the number stored on
    // OK depend on it.
    page_ = firstPage_;
    return 1;
}

LRESULT OptionsDialog::answerTab(LPARAM itemPointer)
{
    auto* tab = reinterpret_cast<TSWITEM*>(itemPointer);
    // Returning 0 refuses a tab outside the table; numbers 0 to 3 have a caption.
    if (!tab || tab->index < 0 || tab->index >= kPageCount)
        return 0;
    const char* caption = kPages[static_cast<size_t>(tab->index)].caption;
    // The length counts the terminator: "&General" has 8 characters, so 9 is passed.
    research::copyTabLabel(caption, tab->label, static_cast<uint16_t>(std::strlen(caption) + 1));
    tab->enabled = 1;
    return 1;
}

// Lets through only the keyboard menu command. Alt with a letter is offered to the tab switcher
// first and goes on to Windows when no tab takes it; other system commands, such as moving or
// closing, end here with 0.
LRESULT OptionsDialog::onSystemCommand(WPARAM command, LPARAM character)
{
    // Windows uses the low four bits of the command itself, so they are masked off before the
    // comparison.
    if ((command & 0xFFF0) != SC_KEYMENU)
        return 0;
    if (research::tabSwitcherAccelerator(hwnd(), static_cast<char>(LOWORD(character))) != 0)
        return 0;
    return DefWindowProc(hwnd(), WM_SYSCOMMAND, command, character);
}

// A page number outside the table does nothing, so switchPage may be told to leave a page that
// does not exist.
void OptionsDialog::showPage(int page, bool show)
{
    if (page < 0 || page >= kPageCount)
        return;
    for (int control : kPages[static_cast<size_t>(page)].controls) {
        const HWND w = item(control);
        // Hiding is not enough: a hidden control that is still enabled can answer its Alt letter,
        // so the page is disabled too.
        EnableWindow(w, show ? TRUE : FALSE);
        ShowWindow(w, show ? SW_SHOW : SW_HIDE);
    }
}

// The old page is hidden before the new one appears, since both occupy the same window. The focus
// moves last, because a control must be shown and enabled to take it. An invalid target leaves the
// current page as it is.
void OptionsDialog::switchPage(int from, int to)
{
    if (to < 0 || to >= kPageCount)
        return;
    showPage(from, false);
    showPage(to, true);
    page_ = to;
    SetFocus(item(kPages[static_cast<size_t>(to)].focus));
}

void OptionsDialog::bringPageForward(int page)
{
    // When the switcher answers with TSW_TABCHANGED during this call, switchPage has already
    // updated page_, and the second test finds nothing left to do.
    if (page != page_)
        research::tabSwitch(id::kTabBorder, static_cast<int16_t>(page), false);
    if (page != page_)  // a switcher that did not follow: the page changes all the same
        switchPage(page_, page);
}

// ---- the page's buttons

void OptionsDialog::stepNumber(int edit, int lowest, int highest, WPARAM code)
{
    BOOL read = FALSE;
    // Text that is no number reads as 0, and the clamp below then lifts it to the lowest value.
    // The cast restores the sign of a negative entry, so "-5" is also brought up to the lowest.
    int value = static_cast<int16_t>(GetDlgItemInt(hwnd(), edit, &read, TRUE));
    if (code == SB_LINEDOWN)
        --value;
    else if (code == SB_LINEUP)
        ++value;
    // Other scroll codes change nothing but still pass the clamp. At the highest value, another
    // step up leaves the number where it is.
    value = value < lowest ? lowest : value > highest ? highest : value;
    SetDlgItemInt(hwnd(), edit, static_cast<UINT>(value), TRUE);
}

// Clear does not empty the field but puts the resource's kRuzaruvuAny text there. The file is not
// written until OK.
void OptionsDialog::onClear()
{
    char any[kSelectionTextLength + 1] = {};
    LoadString(state_.module, strings::kRuzaruvuAny, any, sizeof any);
    selectiveDisplay_ = any;
    SetDlgItemText(hwnd(), id::kSelectiveDisplay, any);
}

void OptionsDialog::onDefine()
{
    char selection[kSelectionBytes] = {};
    // Copies at most kSelectionBytes - 1 characters; strncpy adds no terminator to a longer text,
    // so the zeroed last byte serves as one.
    std::strncpy(selection, selectiveDisplay_.c_str(), kSelectionBytes - 1);
    // The nested dialog edits the copy, so any result other than IDOK leaves both the member and
    // the control as they were.
    if (defineRuzaruvuSelection(state_.module, hwnd(), selection) != IDOK)
        return;
    selectiveDisplay_ = selection;
    SetDlgItemText(hwnd(), id::kSelectiveDisplay, selection);
}

// Works on the list control itself; writePreferences reads the favourites back from there on OK.
void OptionsDialog::onAdd() { catalogue::addSourceFromCatalogue(state_, hwnd(), item(id::kFavourites)); }

void OptionsDialog::onDelete()
{
    const HWND list = item(id::kFavourites);
    const auto selected = static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0));
    if (selected < 0)
        return;
    const auto length = static_cast<int>(SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(selected), 0));
    // LB_GETTEXTLEN does not count the terminator, hence one byte more; an error, which is
    // negative, counts as length 0.
    std::vector<char> entry(static_cast<size_t>(length > 0 ? length : 0) + 1);
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(entry.data()));
    std::string source = entry.data();
    // Keeps the part before the first tab for the question. Without a tab, find gives npos and the
    // whole entry stays.
    source = source.substr(0, source.find('\t'));
    char question[256] = {};
    LoadString(state_.module, kDeleteQuestion, question, sizeof question);
    std::string text = question;
    // The name is inserted by replacement and not by a format call, so a percent sign inside it is
    // shown as it is.
    if (size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, source);
    if (showMessage(state_.module, state_.monitor, state_.session, hwnd(), text.c_str(), kMessageCaption,
                    MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    SendMessage(list, LB_DELETESTRING, static_cast<WPARAM>(selected), 0);
    const auto left = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    // The selection stays at the same position, or moves to the new last entry: deleting position
    // 2 of three leaves two entries and selects 1, deleting position 0 selects 0 again.
    if (left > 0)
        SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(selected < left ? selected : left - 1), 0);
    SetFocus(list);
}

// ---- OK and Cancel

bool OptionsDialog::numberInRange(int edit, int lowest, int highest, int page)
{
    BOOL read = FALSE;
    const int value = static_cast<int16_t>(GetDlgItemInt(hwnd(), edit, &read, TRUE));
    // `read` is FALSE for an empty field or text that is no number, which is refused just like a
    // value outside the limits.
    if (read && value >= lowest && value <= highest)
        return true;
    // The page must be in front before the focus is set below: on a hidden page the edit is
    // disabled and could not take it.
    bringPageForward(page);
    showMessage(state_.module, state_.monitor, state_.session, hwnd(), kOutOfRange, kMessageCaption,
                MB_OK | MB_ICONEXCLAMATION);
    SetFocus(item(edit));
    return false;
}

void OptionsDialog::onOK()
{
    // Read whole: a stored mask longer than the edit takes is shown whole,
    // and the length rule must see all of it.
    const std::string mask = controlText(hwnd(), id::kMask, kMaskReadLength);
    selectiveDisplay_ = controlText(hwnd(), id::kSelectiveDisplay, kSelectionTextLength);
    if (checkClientMask(state_.module, state_.monitor, state_.session, mask.c_str(), true) != -1) {
        SetFocus(item(id::kMask));
        return;
    }
    if (!numberInRange(id::kTimeout, config::kMinTimeoutMinutes, config::kMaxTimeoutMinutes, 0))
        return;
    if (!numberInRange(id::kPageThreshold, 1, config::kMaxPageThreshold, 1))
        return;
    // Reached only when every check has passed, so a refused OK leaves the file and the running
    // settings unchanged.
    writePreferences();
    endDialog(kOptionsSaved);
}

// Expects input already checked by onOK. The mask, timeout, page threshold and outline choice go
// both to the file and to the running settings; the other values are written to the file alone.
void OptionsDialog::writePreferences()
{
    const HWND self = hwnd();
    config::ConfigSnapshot& running = state_.config.settings;

    const std::string mask = controlText(self, id::kMask, kMaskReadLength);
    config::writeOptionText(config::kClientIdMaskKey, mask.c_str(), file_);
    running.clientIdMask = mask;
    // Stays 0, the first search type, if no radio button is checked.
    int16_t searchType = 0;
    for (int radio = id::kFirstSearchType; radio <= id::kLastSearchType; ++radio)
        if (IsDlgButtonChecked(self, radio)) {
            searchType = static_cast<int16_t>(radio - id::kFirstSearchType);
            break;
        }
    config::writeOptionNumber(config::kDefaultTabKey, searchType, file_);
    // No success flag is needed here, because numberInRange has accepted this field just before.
    const auto timeout = static_cast<int16_t>(GetDlgItemInt(self, id::kTimeout, nullptr, TRUE));
    config::writeOptionNumber(config::kTimeoutKey, timeout, file_);
    running.timeoutMinutes = static_cast<uint16_t>(timeout);
    config::writeOptionNumber(config::kShowPalletKey, IsDlgButtonChecked(self, id::kShowToolbar) ? 1 : 0, file_);

    const auto threshold = static_cast<int16_t>(GetDlgItemInt(self, id::kPageThreshold, nullptr, TRUE));
    config::writeOptionNumber(config::kPageThresholdKey, threshold, file_);
    running.pageThreshold = static_cast<uint16_t>(threshold);
    // Asks for kParagraph and negates it, so outline is also the result when neither button is
    // checked.
    const bool outline = !IsDlgButtonChecked(self, id::kParagraph);
    config::writeRiruVivaFormat(outline, file_);
    running.riruVivaOutline = outline;
    config::writeOptionText(config::kRuzaruvuOptionsKey, selectiveDisplay_.c_str(), file_);
    config::writeRuzaruvuUseLast(IsDlgButtonChecked(self, id::kUseLastSetting) != 0, file_);

    // The favourites are saved as the whole list in its present order, which carries additions and
    // deletions over together.
    const HWND list = item(id::kFavourites);
    std::vector<std::string> favourites;
    const auto count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        const auto length = static_cast<int>(SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0));
        std::vector<char> entry(static_cast<size_t>(length > 0 ? length : 0) + 1);
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry.data()));
        favourites.emplace_back(entry.data());
    }
    config::saveFavouriteSources(favourites, file_);

    // The last case needs no test of its own: with neither of the first two buttons checked, the
    // mode is 2, never.
    const int16_t saveMode = IsDlgButtonChecked(self, id::kSaveAutomatically) ? 0
                             : IsDlgButtonChecked(self, id::kSaveAsk)         ? 1
                                                                              : 2;
    config::writeOptionNumber(config::kSaveSearchModeKey, saveMode, file_);
    const auto app = static_cast<int>(SendDlgItemMessage(self, id::kDownloadApp, CB_GETCURSEL, 0, 0));
    // CB_GETCURSEL gives -1 when nothing is selected, and the stored application is then kept.
    if (app >= 0)
        config::writeOptionNumber(config::kDefDLoadAppKey, static_cast<int16_t>(app), file_);
    // The page in front at OK is stored with the settings; leaving by Cancel does not record it.
    config::writeOptionNumber(config::kDefaultOptTabKey, static_cast<int16_t>(page_), file_);
}

void OptionsDialog::onCancel() { endDialog(kOptionsCancelled); }

}  // namespace core::options
