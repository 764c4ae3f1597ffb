/*
 * Runs the window in which a source is picked from three dependent lists or typed. A choice passes
 * down the lists by name: the selected entry's text names the catalogue section that fills the
 * next list, until a source reaches the edit field. The field's change handler copies its text
 * into source_, which decides whether OK is enabled and is what the caller reads afterwards. An
 * empty title_ marks the research dialog's use, which also shows and stores the AutoAddSource
 * check box. Opening fills the lists first and then applies the remembered positions; only an
 * accepted OK writes them back.
 */
#include "core/dialogs/catalogue/source_catalogue_dialog.h"

#include "core/dialogs/about/about_box.h"
#include "core/dialogs/catalogue/catalogue_rules.h"
#include "core/dialogs/catalogue/source_catalogue.h"
#include "core/config/config_files.h"
#include "core/config/options.h"
#include "core/submission/list_filler.h"
#include "core/session/centring.h"
#include "core/session/error_box.h"
#include "platform/shell/ctl3d.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <utility>
#include <vector>

namespace core::catalogue {

namespace {

// Tab stops of the sources list, in dialog units, so descriptions line up.
constexpr int kSourceTabStops[] = {2, 70};
// The Source field takes what the library's texts hold.
constexpr int kSourceTextLimit = 300;

// The category types sit in a combo box, the other two in list boxes. CB_ and LB_ messages have
// different numbers, so the helpers below ask here which set to send.
bool isComboBox(int list) { return list == control::kCategoryTypes; }

}  // namespace

// config, monitor and slot are kept as references and must outlive the dialog; title and source
// become its own copies.
SourceCatalogueDialog::SourceCatalogueDialog(HINSTANCE module, const config::ConfigState& config, MonitorState& monitor,
                                             SessionSlot& slot, HWND owner, std::string title, std::string source)
    : afx::Dialog(module, kSourceCatalogueDialog, owner),
      module_(module),
      config_(config),
      monitor_(monitor),
      slot_(slot),
      title_(std::move(title)),
      source_(std::move(source))
{
    onNotify(control::kCategoryTypes, CBN_SELCHANGE, [this] { onTypeChanged(); });
    onNotify(control::kCategories, LBN_SELCHANGE, [this] { onCategoryChanged(); });
    onNotify(control::kSources, LBN_SELCHANGE, [this] { onSourceChanged(); });
    onNotify(control::kSourceText, EN_CHANGE, [this] { onSourceTextChanged(); });
    onCommand(kHelpButton, [this] { onHelp(); });
}

const char* SourceCatalogueDialog::configFile() const { return config_.chosenFile(); }

BOOL SourceCatalogueDialog::onInitDialog()
{
    const HWND self = hwnd();
    Ctl3dSubclassDlg(self, CTL3D_ALL);
    centreWindow(self, parent());
    for (int text : {control::kSourceHint, control::kListsHint, control::kCatalogueNote})
        SendDlgItemMessage(self, text, WM_SETFONT, static_cast<WPARAM>(noteFont_.get()), 0);
    // The 2 is the number of stops in kSourceTabStops and has to change with the array.
    SendDlgItemMessage(self, control::kSources, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(kSourceTabStops));
    SendDlgItemMessage(self, control::kSourceText, EM_LIMITTEXT, kSourceTextLimit, 0);
    SetDlgItemText(self, control::kSourceText, source_.c_str());
    // Called directly so that source_ and the state of OK agree with the field from the start,
    // also when it is empty.
    onSourceTextChanged();

    if (fromResearchDialog()) {
        CheckDlgButton(self, control::kAddToFavourites, config::readAutoAddSource(configFile()) ? 1 : 0);
    } else {
        SetWindowText(self, title_.c_str());
        ShowWindow(item(control::kAddToFavourites), SW_HIDE);
    }

    showNote(kNoteChoosing);
    if (fillListFromSection(item(control::kCategoryTypes), kCategoryTypeSection, kCatalogueFile)) {
        if (count(control::kCategoryTypes) == 0)
            showNote(kNoteNoCatalogue);
        else
            onTypeChanged();
    }
    // Runs after the first fill, because positions mean something only in filled lists. With no
    // catalogue each list stays unselected, the handlers return early, and the note about the
    // missing catalogue remains.
    restoreLastSelection();

    // The 16-bit form of the message packs start 0 and end -1 into lParam, which selects the whole
    // text so that typing replaces it. FALSE then tells the dialog manager that the focus has
    // already been set.
    SendDlgItemMessage(self, control::kSourceText, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    SetFocus(item(control::kSourceText));
    return FALSE;
}

// Works from the top down, since each handler refills the list below and resets it to its first
// entry. For "1 2 5", type 1 loads its categories, category 2 its sources, and only then can
// source 5 be selected. A shorter line leaves the lower lists at the first entries the refill
// chose.
void SourceCatalogueDialog::restoreLastSelection()
{
    const std::vector<int> positions = parseLastSelection(config::readLastSrc(configFile()));
    if (positions.empty())
        return;
    select(control::kCategoryTypes, positions[0]);
    onTypeChanged();
    if (positions.size() < 2)
        return;
    select(control::kCategories, positions[1]);
    onCategoryChanged();
    if (positions.size() < 3)
        return;
    select(control::kSources, positions[2]);
    onSourceChanged();
}

void SourceCatalogueDialog::onTypeChanged()
{
    if (!fillFromSelection(control::kCategoryTypes, control::kCategories))
        return;
    if (count(control::kCategories) == 0) {
        // The sources of the previous category would not belong here.
        SendDlgItemMessage(hwnd(), control::kSources, LB_RESETCONTENT, 0, 0);
        showNote(kNoteNoCategories);
        return;
    }
    showNote(kNoteChoosing);
    onCategoryChanged();
}

void SourceCatalogueDialog::onCategoryChanged()
{
    if (!fillFromSelection(control::kCategories, control::kSources))
        return;
    // An empty category leaves the Source field's text as it was.
    if (count(control::kSources) == 0) {
        showNote(kNoteNoSources);
        return;
    }
    showNote(kNoteChoosing);
    onSourceChanged();
}

void SourceCatalogueDialog::onSourceChanged()
{
    // Without this check the empty text of a missing selection would clear the Source field.
    if (selectedPosition(control::kSources) == kNoSelection)
        return;
    // Setting the field runs its change handler, which takes the text over.
    SetDlgItemText(hwnd(), control::kSourceText, sourceOfEntry(selectedText(control::kSources)).c_str());
}

void SourceCatalogueDialog::onSourceTextChanged()
{
    // Room for the longest text the field accepts and its terminating null.
    char text[kSourceTextLimit + 1] = {};
    GetDlgItemText(hwnd(), control::kSourceText, text, sizeof text);
    source_ = text;
    EnableWindow(item(IDOK), source_.empty() ? FALSE : TRUE);
}

void SourceCatalogueDialog::onOK()
{
    // Enter reaches here even while OK is disabled.
    if (source_.empty())
        return;
    // Tested before the lookup, because the entry found there may rightly hold blanks in its
    // description.
    if (source_.find(' ') != std::string::npos) {
        showMessage(module_, monitor_, slot_, hwnd(), kSpaceInSource, kMessageCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The first catalogue entry that begins with the source, in any case.
    const auto found = static_cast<int>(SendDlgItemMessage(
        hwnd(), control::kSources, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(source_.c_str())));
    // The search covers only the sources now listed and matches beginnings, so "NEWS" can become
    // "NEWS;WIRE" with its description. Text that matches no entry is handed back as typed.
    if (found >= 0) {
        if (const std::string entry = entryText(control::kSources, found); !entry.empty())
            source_ = resultForEntry(entry);
    }
    saveLastSelection();
    // Under another title the check box is hidden and was never set from the file, so storing it
    // would overwrite the user's option with 0.
    if (fromResearchDialog())
        config::writeOptionNumber(config::kAutoAddSourceKey,
                                  IsDlgButtonChecked(hwnd(), control::kAddToFavourites) ? 1 : 0, configFile());
    endDialog(IDOK);
}

void SourceCatalogueDialog::saveLastSelection()
{
    const std::string positions =
        formatLastSelection(selectedPosition(control::kCategoryTypes), selectedPosition(control::kCategories),
                            selectedPosition(control::kSources));
    config::writeOptionText(config::kLastSrcKey, positions.c_str(), configFile());
}

void SourceCatalogueDialog::onHelp()
{
    showHelpContext(hwnd(), fromResearchDialog() ? help::kSelectSources : help::kAddSources);
}

// The selected text serves unchanged as the section name, so a catalogue entry must be spelled
// like the section it leads to.
bool SourceCatalogueDialog::fillFromSelection(int from, int list)
{
    if (selectedPosition(from) == kNoSelection)
        return false;
    const std::string section = selectedText(from);
    return fillListFromSection(item(list), section.c_str(), kCatalogueFile);
}

std::string SourceCatalogueDialog::selectedText(int list) const { return entryText(list, selectedPosition(list)); }

std::string SourceCatalogueDialog::entryText(int list, int position) const
{
    if (position < 0)
        return "";
    const bool combo = isComboBox(list);
    const auto length = static_cast<int>(
        SendDlgItemMessage(hwnd(), list, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, static_cast<WPARAM>(position), 0));
    // Covers both an empty entry and the negative error value for a position past the end. The
    // length leaves out the terminating null, hence the extra byte below.
    if (length <= 0)
        return "";
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    SendDlgItemMessage(hwnd(), list, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(position),
                       reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

int SourceCatalogueDialog::selectedPosition(int list) const
{
    const auto position =
        static_cast<int>(SendDlgItemMessage(hwnd(), list, isComboBox(list) ? CB_GETCURSEL : LB_GETCURSEL, 0, 0));
    return position < 0 ? kNoSelection : position;
}

int SourceCatalogueDialog::count(int list) const
{
    const auto entries =
        static_cast<int>(SendDlgItemMessage(hwnd(), list, isComboBox(list) ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
    // An error counts as an empty list, in which positionWithin accepts no position.
    return entries < 0 ? 0 : entries;
}

// Setting a selection by message sends no change notification, so callers run the matching handler
// themselves. A position out of range becomes -1, which clears the selection.
void SourceCatalogueDialog::select(int list, int position)
{
    const int within = positionWithin(position, count(list));
    SendDlgItemMessage(hwnd(), list, isComboBox(list) ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(within), 0);
}

void SourceCatalogueDialog::showNote(const char* note) { SetDlgItemText(hwnd(), control::kCatalogueNote, note); }

}  // namespace core::catalogue
