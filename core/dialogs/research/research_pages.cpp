// Switching the research dialog's function: which controls show, which are
// enabled, the request label, the help context, the view list and the date
// controls.
#include "core/dialogs/research/research_controls.h"
#include "core/dialogs/research/research_dialog.h"
#include "core/search/search_fields.h"
#include "core/search/search_strings.h"
#include "core/search/view_command.h"
#include "platform/kernel/resources_api.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

namespace core::research {

namespace {

// The ampersands set the Alt letter, q here and n in the Prosa label. switchFunction writes one of
// the two into the same label control, so both pages share that label and each entry must set it
// again.
constexpr const char kBooleanRequestLabel[] = "Search Re&quest:";
constexpr const char kProsaRequestLabel[] = "Search Descriptio&n:";
// The list index is cast to search::DateChoice in layoutDateControls and composeRequest, so these
// entries must stay in that enum's order: picking "Date Between" gives index 3.
constexpr const char* kDateChoices[] = {"N/A", "Date After", "Date Before", "Date Between", "Date Is"};
constexpr int kViewItemBytes = 32;

}  // namespace

// Ids for which item() finds no window are passed over, so a table may name a control the dialog
// lacks.
void ResearchDialog::showControls(std::span<const int> ids, bool show)
{
    for (int control : ids)
        if (const HWND window = item(control))
            ShowWindow(window, show ? SW_SHOW : SW_HIDE);
}

void ResearchDialog::enable(int control, bool enabled)
{
    if (const HWND window = item(control))
        EnableWindow(window, enabled ? TRUE : FALSE);
}

// Passing the same function twice redraws the page in place; enterUpdateMode relies on this to
// turn an open Boolean page into the update form.
void ResearchDialog::switchFunction(SearchFunction from, SearchFunction to)
{
    if (static_cast<int>(to) < 0 || static_cast<int>(to) >= kFunctionCount)
        return;
    // An unknown starting page is replaced by the target, so functionControls is asked only about
    // valid pages.
    if (static_cast<int>(from) < 0 || static_cast<int>(from) >= kFunctionCount)
        from = to;
    const bool citationLike = isCitationLike(to);
    const bool updateMode = opening_.updateMode;

    // Hiding comes before showing, so a control listed by both pages ends up visible.
    showControls(functionControls(from), false);
    showControls(functionControls(to), true);
    if (!updateMode)
        showControls(kSearchListControls, !citationLike);

    enable(id::kCitationLabel, citationLike);
    enable(id::kTargetLabel, citationLike);
    for (int control : {id::kSourceLabel, id::kViewList, id::kRequestLabel, id::kDateLabel})
        enable(control, !citationLike);
    enable(id::kQuiraciteCitationLabel, to == SearchFunction::Quiracite);
    enable(id::kAdditionalTermsLabel, to == SearchFunction::Quiracite);
    enable(id::kMandatoryTermsLabel, to == SearchFunction::Prosa);

    // layoutDateControls returns at once on citation-like pages, so the date controls are hidden
    // here. On the other pages Retrieve is disabled here, because recomputeRunButtons sets it for
    // Citation and Get only.
    if (citationLike) {
        for (int control : {id::kFirstDate, id::kAnd, id::kSecondDate})
            ShowWindow(item(control), SW_HIDE);
    } else {
        enable(id::kRetrieve, false);
    }

    helpContext_ = helpContext(to, updateMode);
    if (to == SearchFunction::Boolean) {
        if (updateMode)
            showControls(kUpdateListControls, true);
        else
            setText(id::kRequestLabel, kBooleanRequestLabel);
    } else if (to == SearchFunction::Prosa) {
        setText(id::kRequestLabel, kProsaRequestLabel);
    }

    // layoutDateControls, recomputeRunButtons and focusFirstField read current_, so it has to
    // change before they run.
    current_ = to;
    if (!citationLike)
        layoutDateControls();
    enable(id::kMoreSources, !updateMode && !citationLike);
    refillViewList(from, to);
    if (citationLike)
        recomputeRunButtons();
    focusFirstField();
}

void ResearchDialog::focusFirstField()
{
    const HWND client = item(id::kClient);
    if (IsWindowEnabled(client)) {
        SetFocus(client);
        return;
    }
    // An enabled client field comes first. After it a visible source field is preferred on the
    // search pages, and the last resort is the page's own main field.
    if (!isCitationLike(current_) && IsWindowVisible(item(id::kSource))) {
        SetFocus(item(id::kSource));
        return;
    }
    SetFocus(item(isCitationLike(current_) ? id::kCitation : enterFieldOf(current_)));
}

// The list is refilled only when it is empty or PROSA, which offers four
// views more, is entered or left; the position stays when it still exists.
void ResearchDialog::refillViewList(SearchFunction from, SearchFunction to)
{
    const HWND list = item(id::kViewList);
    const auto count = static_cast<int>(SendMessage(list, CB_GETCOUNT, 0, 0));
    const bool prosaChanged = (from == SearchFunction::Prosa) != (to == SearchFunction::Prosa);
    if (count > 0 && !prosaChanged)
        return;
    // The selection is read before the reset, which clears it.
    const auto previous = static_cast<int>(SendMessage(list, CB_GETCURSEL, 0, 0));
    SendMessage(list, CB_RESETCONTENT, 0, 0);
    const int positions = to == SearchFunction::Prosa ? search::kViewPositions : kSearchViewPositions;
    for (int position = 0; position < positions; ++position) {
        char text[kViewItemBytes] = {};
        // The view names need consecutive string ids in list order: position 2 loads
        // kFirstViewItem + 2.
        LoadString(state_.module, search::string_id::kFirstViewItem + static_cast<UINT>(position), text, sizeof text);
        SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    // No selection reads as -1 and falls to the KWIC position. So does a PROSA-only position when
    // PROSA is left, since it is no longer below the shorter count.
    const int chosen = previous >= 0 && previous < positions ? previous : search::kKwicPosition;
    SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
}

void ResearchDialog::fillDateList()
{
    const HWND list = item(id::kDateList);
    SendMessage(list, CB_RESETCONTENT, 0, 0);
    for (const char* choice : kDateChoices)
        SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice));
    SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(search::kPreparedDateChoice), 0);
}

void ResearchDialog::layoutDateControls()
{
    if (isCitationLike(current_))
        return;
    // With nothing selected CB_GETCURSEL answers -1, and dateFieldsShown receives that value as
    // its choice.
    const auto choice = static_cast<search::DateChoice>(
        static_cast<int16_t>(SendDlgItemMessage(hwnd(), id::kDateList, CB_GETCURSEL, 0, 0)));
    const search::DateFieldsShown shown = search::dateFieldsShown(choice);
    ShowWindow(item(id::kFirstDate), shown.first ? SW_SHOW : SW_HIDE);
    // The "and" label follows the second date, as it only makes sense between two fields.
    ShowWindow(item(id::kAnd), shown.second ? SW_SHOW : SW_HIDE);
    ShowWindow(item(id::kSecondDate), shown.second ? SW_SHOW : SW_HIDE);
}

}  // namespace core::research
