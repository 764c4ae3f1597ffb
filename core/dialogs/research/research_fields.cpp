// The research dialog's fields: reading and writing its controls, the run
// button states, the citation service check boxes, the two citation fields
// that mirror each other, and the favourite sources.
#include "core/config/config_files.h"
#include "core/dialogs/research/research_controls.h"
#include "core/dialogs/research/research_dialog.h"
#include "core/submission/search_submission.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <vector>

namespace core::research {

namespace {

constexpr int kFieldBytes = 512;

}  // namespace

std::string ResearchDialog::text(int control) const
{
    // At most 511 characters and the terminator are read, and longer text is cut. The zero fill
    // makes a failed read come back as an empty string.
    char buffer[kFieldBytes] = {};
    GetDlgItemText(hwnd(), control, buffer, sizeof buffer);
    return buffer;
}

void ResearchDialog::setText(int control, const std::string& value) { SetDlgItemText(hwnd(), control, value.c_str()); }

// IsDlgButtonChecked can answer 2 for the third state of a three-state box; that counts as checked
// too.
bool ResearchDialog::checked(int control) const { return IsDlgButtonChecked(hwnd(), control) != 0; }

void ResearchDialog::setChecked(int control, bool on) { CheckDlgButton(hwnd(), control, on ? 1 : 0); }

// The values are read afresh on each call, so the button rules work on what the controls hold at
// that moment.
RunFields ResearchDialog::runFields() const
{
    RunFields f;
    f.client = text(id::kClient);
    f.citation = text(id::kCitation);
    f.booleanRequest = text(id::kBooleanRequest);
    f.prosaRequest = text(id::kProsaRequest);
    f.source = text(id::kSource);
    f.riruViva = checked(id::kRiruViva);
    f.ruzaruvu = checked(id::kRuzaruvu);
    f.quirasee = checked(id::kQuirasee);
    f.quirastat = checked(id::kQuirastat);
    return f;
}

void ResearchDialog::recomputeRunButtons()
{
    const RunButtons buttons = runButtonStates(runFields());
    // Citation and Get share kRetrieve under different rules, so the current page picks the
    // result. On the search pages the button is left alone here; switchFunction has already
    // disabled it.
    if (current_ == SearchFunction::Citation)
        enable(id::kRetrieve, buttons.retrieveCitation);
    else if (current_ == SearchFunction::Get)
        enable(id::kRetrieve, buttons.retrieveGet);
    enable(id::kBooleanSearch, buttons.booleanSearch);
    enable(id::kProsaSearch, buttons.prosaSearch);
    enable(id::kQuiraciteSearch, buttons.quiraciteSearch);
}

// 114 and 953 are one citation: typing in either copies it into the other.
// Setting an edit's text notifies like typing, so only a differing text is
// copied, which ends the echo.
void ResearchDialog::onCitationChanged(int from, int to)
{
    const std::string citation = text(from);
    if (text(to) != citation)
        setText(to, citation);
    recomputeRunButtons();
}

// The box just clicked wins. Clearing its counterpart with CheckDlgButton sends no click
// notification, so this handler is not entered again for it.
void ResearchDialog::onServiceClicked(int box)
{
    // QUIRASEE and QUIRASTAT exclude each other.
    if (box == id::kQuirasee && checked(id::kQuirasee))
        setChecked(id::kQuirastat, false);
    if (box == id::kQuirastat && checked(id::kQuirastat))
        setChecked(id::kQuirasee, false);
    updateSelectiveDisplayStates();
    recomputeRunButtons();
}

void ResearchDialog::updateSelectiveDisplayStates()
{
    // The states form a chain: kRuzaruvu enables kSelectiveDisplay, and both must be ticked for
    // the selection text and kDefine. Unticking kRuzaruvu keeps the other tick, so ticking it
    // again brings the earlier state back.
    const bool offered = checked(id::kRuzaruvu);
    enable(id::kSelectiveDisplay, offered);
    const bool chosen = offered && checked(id::kSelectiveDisplay);
    enable(id::kSelectionText, chosen);
    enable(id::kDefine, chosen);
}

void ResearchDialog::onFavouriteChosen()
{
    const HWND list = item(id::kFavouriteSources);
    const auto index = static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0));
    // LB_GETCURSEL answers a negative value when no row is selected.
    if (index < 0)
        return;
    const auto length = static_cast<int>(SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0));
    if (length < 0)
        return;
    // LB_GETTEXTLEN leaves out the terminator that LB_GETTEXT writes, hence the extra byte.
    std::vector<char> entry(static_cast<size_t>(length) + 1, '\0');
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(entry.data()));
    std::string source(entry.data());
    // Only the part before the tab is the source: "ABC\tSome title" gives "ABC". Without a tab,
    // find answers npos and substr takes the whole entry. Setting the field raises EN_CHANGE,
    // which recomputes the run buttons.
    setText(id::kSource, source.substr(0, source.find('\t')));
}

void ResearchDialog::refillFavourites()
{
    fillListFromSection(item(id::kFavouriteSources), config::kFavouritesSection, configurationFile(state_));
}

}  // namespace core::research
