/*
 * Lets the user edit a selection text through two lists and writes it back on OK. The caller's
 * buffer travels as the dialog parameter, is kept in DWL_USER at WM_INITDIALOG and is fetched
 * again by finish, so it must hold kSelectionBytes. A list position is at once the offset of the
 * string resource and the index into the code arrays, so the strings must follow the order of the
 * codes and the lists must not sort them.
 */
#include "core/dialogs/ruzaruvu/display_definition.h"

#include "core/dialogs/about/about_box.h"
#include "core/dialogs/ruzaruvu/selection_text.h"
#include "core/session/centring.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/resources_api.h"
#include "platform/shell/ctl3d.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <array>

namespace {

// Entry i is loaded from this number plus i, so the strings of a list need consecutive numbers.
constexpr UINT kFirstHistoryString = IDS_FIRST_HISTORY_ENTRY;
constexpr UINT kFirstTreatmentString = IDS_FIRST_TREATMENT_ENTRY;
// At most this many chosen entries of a list are collected.
constexpr int kMaxCollected = 15;
constexpr int kEntryBytes = 64;

enum class Filled { Yes, No };

// Stops at the first entry the list refuses; initialise then ends the dialog.
Filled fillList(HWND dialog, int list, UINT firstString, int count)
{
    HINSTANCE module = core::libraryState().module;
    for (int i = 0; i < count; ++i) {
        char entry[kEntryBytes];
        LoadString(module, firstString + i, entry, sizeof entry);
        const LRESULT added = SendDlgItemMessage(dialog, list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
        if (added == LB_ERR || added == LB_ERRSPACE)
            return Filled::No;
    }
    return Filled::Yes;
}

// Only adds to the selection: entries that are not chosen keep their state.
template <std::size_t N>
void selectEntries(HWND dialog, int list, const std::array<bool, N>& chosen)
{
    for (std::size_t i = 0; i < N; ++i)
        if (chosen[i])
            SendDlgItemMessage(dialog, list, LB_SETSEL, TRUE, static_cast<LPARAM>(i));
}

// The limit of 15 covers all treatments and the 9 history codes. LB_ERR is negative, so the loop
// then does nothing.
template <std::size_t N>
void collectEntries(HWND dialog, int list, std::array<bool, N>& chosen)
{
    std::array<int16_t, kMaxCollected> items{};
    const auto count = static_cast<int>(
        SendDlgItemMessage(dialog, list, LB_GETSELITEMS, kMaxCollected, reinterpret_cast<LPARAM>(items.data())));
    for (int i = 0; i < count; ++i)
        if (items[i] >= 0 && static_cast<std::size_t>(items[i]) < N)
            chosen[items[i]] = true;
}

void deselectAll(HWND dialog)
{
    // Index -1 applies the change to every entry of the list.
    SendDlgItemMessage(dialog, kHistoryList, LB_SETSEL, FALSE, -1);
    SendDlgItemMessage(dialog, kTreatmentList, LB_SETSEL, FALSE, -1);
}

void select(HWND dialog, const core::RuzaruvuSelection& selection)
{
    selectEntries(dialog, kHistoryList, selection.history);
    selectEntries(dialog, kTreatmentList, selection.treatments);
}

BOOL initialise(HWND dialog, char* selection)
{
    Ctl3dSubclassDlg(dialog, CTL3D_ALL);
    core::centreWindow(dialog, 0);
    SetWindowLong(dialog, DWL_USER, reinterpret_cast<LONG_PTR>(selection));
    if (fillList(dialog, kHistoryList, kFirstHistoryString, core::kHistoryCount) == Filled::No ||
        fillList(dialog, kTreatmentList, kFirstTreatmentString, core::kTreatmentCount) == Filled::No) {
        // The -1 becomes the result of defineRuzaruvuSelection.
        EndDialog(dialog, -1);
        return TRUE;
    }
    select(dialog, core::parseSelectionText(selection));
    return TRUE;
}

// History entry 2 and treatment entry 0 give "cc,c"; no entry gives "Any". With everything chosen
// the text has 33 characters of codes and 23 commas, 56 in all, which fits the buffer.
void finish(HWND dialog)
{
    core::RuzaruvuSelection chosen;
    collectEntries(dialog, kHistoryList, chosen.history);
    collectEntries(dialog, kTreatmentList, chosen.treatments);
    if (auto* selection = reinterpret_cast<char*>(GetWindowLong(dialog, DWL_USER)))
        core::copyText(selection, core::selectionText(chosen).c_str(), core::kSelectionBytes);
    EndDialog(dialog, 1);
}

}  // namespace

extern "C" BOOL QUIRARUZARUVUDLGBOX(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        return initialise(dialog, reinterpret_cast<char*>(lParam));
    if (message != WM_COMMAND)
        return FALSE;
    switch (wParam) {
    case IDOK: finish(dialog); return TRUE;
    case IDCANCEL: EndDialog(dialog, 2); return TRUE;
    case kHelpButton: core::showHelpContext(dialog, core::help::kDisplayDefinition); return TRUE;
    // Adds the negative codes to what is already selected; Clear has to come first to have them
    // alone.
    case kSelectNegativeButton: select(dialog, core::negativeSelection()); return TRUE;
    case kClearButton: deselectAll(dialog); return TRUE;
    default: return FALSE;
    }
}

namespace core {

int defineRuzaruvuSelection(HINSTANCE module, HWND owner, char* selection)
{
    return DialogBoxParam(module, MAKEINTRESOURCE(kDisplayDefinitionDialog), owner, &QUIRARUZARUVUDLGBOX,
                          reinterpret_cast<LPARAM>(selection));
}

}  // namespace core
