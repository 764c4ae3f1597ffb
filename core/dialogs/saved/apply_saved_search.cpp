/*
 * Fills the research dialog from a chosen saved search. applySavedSearch sets the client, then
 * hands a citation to applyCitation and the other kinds to applySourceSearch; both switch to the
 * right page before they write its controls. The dialog's controls are the shared state: later
 * steps read back what earlier ones wrote, so recomputeRunButtons has to come last. Apart from the
 * controls, the selective display text is also kept in the configuration settings.
 */
#include "core/dialogs/saved/apply_saved_search.h"

#include "core/config/options.h"
#include "core/saved_search/boolean_obj.h"
#include "core/saved_search/citation_obj.h"
#include "core/saved_search/prosa_obj.h"
#include "core/saved_search/quiracite_obj.h"
#include "core/dialogs/saved/dialog_controls.h"
#include "core/dialogs/research/research_controls.h"
#include "core/dialogs/saved/saved_search_ids.h"
#include "core/search/search_strings.h"
#include "core/search/view_command.h"
#include "core/session/quira_vk_image.h"
#include "platform/kernel/modules.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

namespace core::saved {

namespace rc = core::research::id;

namespace {

// A saved document count outside 1 to 99 is not written, so the field keeps what it shows. That
// covers the 0 that is saved when the field held no number.
constexpr int kFewestDocuments = 1;
constexpr int kMostDocuments = 99;

using TabSwitchProc = void (*)(int16_t, int16_t, int16_t);

void switchTo(core::SearchFunction function)
{
    // The switcher is looked up by name in a module that must already be loaded, since
    // GetModuleHandle loads nothing. Without it the page stays where it is and the fields are
    // still filled.
    auto tabSwitch = reinterpret_cast<TabSwitchProc>(GetProcAddress(GetModuleHandle(kTabsheetModule), "_TABSWITCH"));
    if (tabSwitch)
        tabSwitch(static_cast<int16_t>(rc::kTabBorder), static_cast<int16_t>(function), 1);
}

// A position of -1 clears the selection. CB_SETCURSEL sends the dialog no notification, so a
// caller that needs its reaction has to send one, as selectApplication does.
void setChoice(HWND dialog, int id, int position)
{
    SendDlgItemMessage(dialog, id, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
}

// Selective Display goes with RUZARUV'U; its text and Define... with a
// checked Selective Display.
void applyRuzaruvuRules(HWND dialog)
{
    // This comes first because the next line reads the enabled state it sets. With RUZARUV'U
    // unchecked and Selective Display checked, the box is disabled but keeps its check, and the
    // text and Define... are disabled with it.
    enableControl(dialog, rc::kSelectiveDisplay, isChecked(dialog, rc::kRuzaruvu));
    const bool selective = isControlEnabled(dialog, rc::kSelectiveDisplay) && isChecked(dialog, rc::kSelectiveDisplay);
    enableControl(dialog, rc::kSelectionText, selective);
    enableControl(dialog, rc::kDefine, selective);
}

// The research dialog's own handling of a new target (the texts of the
// download choices, the Folio VIEWS flags) runs as if the user chose it.
void selectApplication(HWND dialog, const std::string& name)
{
    // CB_FINDSTRING takes the first entry that begins with the name, ignoring case, and -1 starts
    // the search at the top. When nothing matches, the present target stays selected.
    const auto position =
        static_cast<int16_t>(SendDlgItemMessage(dialog, rc::kTargetApplication, CB_FINDSTRING, static_cast<WPARAM>(-1),
                                                reinterpret_cast<LPARAM>(name.c_str())));
    if (position < 0)
        return;
    setChoice(dialog, rc::kTargetApplication, position);
    // WM_COMMAND is packed the 16-bit way: the control id in wParam, the window in the low word of
    // lParam and the notification code in the high word.
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(rc::kTargetApplication),
                MAKELPARAM(GetDlgItem(dialog, rc::kTargetApplication), CBN_SELCHANGE));
}

void applyCitation(config::ConfigState& config, HWND dialog, const CCitationObj& search)
{
    const CCitationObj::Fields& fields = search.fields();
    const bool statute = (fields.flags & kQuirastatBit) != 0;
    switchTo(statute ? core::SearchFunction::Get : core::SearchFunction::Citation);
    // The citation goes into the fields of both citation pages, so it is there whichever of them
    // the user turns to.
    setControlText(dialog, rc::kCitation, fields.citation);
    setControlText(dialog, rc::kQuiraciteCitation, fields.citation);
    // A statute search touches just these two boxes. QUIRASTAT is checked without a test because
    // its bit is what led here; the selective display text and the other services keep their
    // state.
    if (statute) {
        setChecked(dialog, rc::kQuirasee, (fields.flags & kQuiraseeBit) != 0);
        setChecked(dialog, rc::kQuirastat, true);
    } else {
        setControlText(dialog, rc::kSelectionText, fields.selectiveDisplay);
        // The control gets the whole text, the settings at most kRuzaruvuOptionsLength characters
        // of it.
        config.settings.ruzaruvuSelection = fields.selectiveDisplay.substr(0, config::kRuzaruvuOptionsLength);
        setChecked(dialog, rc::kSelectiveDisplay, (fields.flags & kSelectiveDisplayBit) != 0);
        setChecked(dialog, rc::kRiruViva, (fields.flags & kRiruVivaBit) != 0);
        setChecked(dialog, rc::kRuzaruvu, (fields.flags & kRuzaruvuBit) != 0);
        setChecked(dialog, rc::kQuirasee, (fields.flags & kQuiraseeBit) != 0);
        // Has to follow the check boxes above, as the rules read RUZARUV'U and Selective Display
        // from the dialog.
        applyRuzaruvuRules(dialog);
    }
    if (fields.application && !fields.application->empty())
        selectApplication(dialog, *fields.application);
}

// No date hides all three controls, "between" shows all three, and another choice shows the first
// date alone.
void layOutDates(HWND dialog, int choice)
{
    showControl(dialog, rc::kFirstDate, choice != kNoDate);
    showControl(dialog, rc::kAnd, choice == kDateBetween);
    showControl(dialog, rc::kSecondDate, choice == kDateBetween);
}

// The list is emptied first, so a second fill does not double its entries. Position n takes the
// string with id kFirstViewItem + n, and a saved view is such a position, so the strings must keep
// their order. The number of views depends on the function.
void refillViewList(HINSTANCE module, HWND dialog, core::SearchFunction function)
{
    SendDlgItemMessage(dialog, rc::kViewList, CB_RESETCONTENT, 0, 0);
    const int count =
        function == core::SearchFunction::Prosa ? core::search::kViewPositions : core::research::kSearchViewPositions;
    for (int position = 0; position < count; ++position) {
        const std::string view =
            resourceString(module, core::search::string_id::kFirstViewItem + static_cast<UINT>(position));
        SendDlgItemMessage(dialog, rc::kViewList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(view.c_str()));
    }
}

void applySourceSearch(HINSTANCE module, HWND dialog, const CSourceSearchObj& search, const std::string& source,
                       bool refillViews)
{
    const core::SearchFunction function = functionOf(search);
    switchTo(function);
    const SourceSearchFields& fields = search.sourceFields();
    // The source shown is the one passed in with the choice, not the source field of the saved
    // search.
    setControlText(dialog, rc::kSource, source);
    setControlText(dialog, rc::kFirstDate, fields.firstDate);
    setControlText(dialog, rc::kSecondDate, fields.secondDate);
    // A choice at or past the end of the date list is not applied; the list and the visible date
    // fields then stay as they were.
    if (fields.dateChoice < kDateChoiceCount) {
        setChoice(dialog, rc::kDateList, fields.dateChoice);
        layOutDates(dialog, fields.dateChoice);
    }
    switch (search.kind()) {
    case SavedKind::Boolean:
        setControlText(dialog, rc::kBooleanRequest, static_cast<const CBooleanObj&>(search).request());
        break;
    case SavedKind::Quiracite: {
        const auto& quiracite = static_cast<const CQuiraciteObj&>(search);
        setControlText(dialog, rc::kQuiraciteCitation, quiracite.citation());
        setControlText(dialog, rc::kCitation, quiracite.citation());
        setControlText(dialog, rc::kAdditionalTerms, quiracite.additionalTerms());
        break;
    }
    case SavedKind::Prosa: {
        const auto& prosa = static_cast<const CProsaObj&>(search);
        setControlText(dialog, rc::kProsaRequest, prosa.request());
        setControlText(dialog, rc::kMandatoryTerms, prosa.mandatoryTerms());
        if (prosa.documents() >= kFewestDocuments && prosa.documents() <= kMostDocuments)
            SetDlgItemInt(dialog, rc::kMaxDocuments, static_cast<UINT>(prosa.documents()), FALSE);
        break;
    }
    // Citations go to applyCitation and are not meant to arrive here; the case completes the
    // switch.
    case SavedKind::Citation: break;
    }
    if (refillViews)
        refillViewList(module, dialog, function);
    // Checked after the refill, because the count must be that of the list the user will see. With
    // 10 entries a saved view of 9 is selected, while 10 gives -1 and leaves the list with no
    // selection.
    const bool viewInList = fields.view >= 0 && fields.view < entryCount(dialog, rc::kViewList);
    setChoice(dialog, rc::kViewList, viewInList ? fields.view : -1);
}

bool hasText(HWND dialog, int id) { return !controlText(dialog, id).empty(); }

}  // namespace

// The kind decides which class the search is cast to, so kind() and the class must agree.
// Quiracite leaves the switch for the last return.
core::SearchFunction functionOf(const CSrchObj& search)
{
    switch (search.kind()) {
    case SavedKind::Citation:
        return (static_cast<const CCitationObj&>(search).fields().flags & kQuirastatBit) != 0
                   ? core::SearchFunction::Get
                   : core::SearchFunction::Citation;
    case SavedKind::Boolean: return core::SearchFunction::Boolean;
    case SavedKind::Prosa: return core::SearchFunction::Prosa;
    case SavedKind::Quiracite: break;
    }
    return core::SearchFunction::Quiracite;
}

void recomputeRunButtons(HWND dialog, core::SearchFunction function)
{
    const bool client = hasText(dialog, rc::kClient);
    const bool source = hasText(dialog, rc::kSource);
    // Stays false for the functions other than Get and Citation, which keeps Retrieve disabled on
    // their pages. The three Search buttons do not depend on the function: each needs the client,
    // the source and its own request or citation.
    bool service = false;
    if (function == core::SearchFunction::Get)
        service = isChecked(dialog, rc::kQuirasee) || isChecked(dialog, rc::kQuirastat);
    else if (function == core::SearchFunction::Citation)
        service =
            isChecked(dialog, rc::kRiruViva) || isChecked(dialog, rc::kRuzaruvu) || isChecked(dialog, rc::kQuirasee);
    enableControl(dialog, rc::kRetrieve, service && client && hasText(dialog, rc::kCitation));
    enableControl(dialog, rc::kBooleanSearch, client && source && hasText(dialog, rc::kBooleanRequest));
    enableControl(dialog, rc::kProsaSearch, client && source && hasText(dialog, rc::kProsaRequest));
    enableControl(dialog, rc::kQuiraciteSearch, client && source && hasText(dialog, rc::kQuiraciteCitation));
}

void applySavedSearch(HINSTANCE module, config::ConfigState& config, HWND dialog, const SearchChoice& choice,
                      bool refillViews)
{
    if (!choice.search)
        return;
    // A disabled client field is left with the client it already shows.
    if (isControlEnabled(dialog, rc::kClient))
        setControlText(dialog, rc::kClient, choice.client);
    // The cast in the other branch relies on every kind except Citation deriving from
    // CSourceSearchObj. A new kind without a source would need a branch of its own.
    if (choice.search->kind() == SavedKind::Citation)
        applyCitation(config, dialog, static_cast<const CCitationObj&>(*choice.search));
    else
        applySourceSearch(module, dialog, static_cast<const CSourceSearchObj&>(*choice.search), choice.source,
                          refillViews);
    recomputeRunButtons(dialog, functionOf(*choice.search));
}

}  // namespace core::saved
