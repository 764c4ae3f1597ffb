// The research dialog's other buttons: the selective display definition,
// the connectors, the saved searches, the source catalogue, the Options
// dialog, help and the about box.
//
// More Sources... opens the source catalogue with the Source field's text;
// a choice becomes the source, and with AutoAddSource a source that no
// favourite begins also joins the favourites (at most 125 of them).
//
// An Options dialog that cannot be shown ends the research dialog as if the
// user had cancelled.
#include "core/dialogs/about/about_box.h"
#include "core/dialogs/catalogue/catalogue_rules.h"
#include "core/dialogs/catalogue/source_catalogue.h"
#include "core/config/config_files.h"
#include "core/config/favourite_sources.h"
#include "core/config/options.h"
#include "core/dialogs/connectors/connectors_dialog.h"
#include "core/dialogs/options/options_dialog.h"
#include "core/dialogs/research/research_controls.h"
#include "core/dialogs/research/research_dialog.h"
#include "core/dialogs/research/tab_library.h"
#include "core/dialogs/ruzaruvu/display_definition.h"
#include "core/dialogs/saved/saved_search_steps.h"
#include "core/session/error_box.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/clipboard_api.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <cstring>

namespace core::research {

namespace {

constexpr int kConnectorBytes = 32;
constexpr const char kFavouritesFull[] = "Unable to add new source since you already have 125 favorite sources!";
// What a dialog that could not be shown answers.
constexpr int kNotShown = -1;

// The text replaces the clipboard's contents; false when it cannot.
bool putOnClipboard(HWND owner, const char* text)
{
    if (!OpenClipboard(owner))
        return false;
    EmptyClipboard();
    const size_t bytes = std::strlen(text) + 1;
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, static_cast<DWORD>(bytes));
    bool placed = false;
    if (block != 0) {
        if (void* memory = GlobalLock(block)) {
            std::memcpy(memory, text, bytes);
            GlobalUnlock(block);
            placed = SetClipboardData(CF_TEXT, block) != 0;
        }
        if (!placed)
            GlobalFree(block);
    }
    CloseClipboard();
    return placed;
}

}  // namespace

void ResearchDialog::onDefine()
{
    char selection[kSelectionBytes] = {};
    copyText(selection, text(id::kSelectionText).c_str(), sizeof selection);
    if (defineRuzaruvuSelection(state_.module, hwnd(), selection) != 1)
        return;
    setText(id::kSelectionText, selection);
    state_.config.settings.ruzaruvuSelection = std::string(selection).substr(0, kSelectionBytes - 1);
}

void ResearchDialog::onConnectors()
{
    char connector[kConnectorBytes] = {};
    if (chooseConnector(state_.module, hwnd(), connector, sizeof connector) != IDOK)
        return;
    const HWND target = item(current_ == SearchFunction::Quiracite ? id::kAdditionalTerms : id::kBooleanRequest);
    if (!putOnClipboard(hwnd(), connector))
        return;
    SetFocus(target);
    SendMessage(target, WM_PASTE, 0, 0);
}

void ResearchDialog::onSearchList()
{
    runSearchListStep(state_.module, state_.config, state_.monitor, state_.session, session_, hwnd(), false, false);
    if (IsWindow(hwnd()))
        recomputeRunButtons();
}

void ResearchDialog::onMoreSources()
{
    std::string chosen = text(id::kSource);
    if (catalogue::chooseSource(state_, hwnd(), "", chosen) == IDOK) {
        const catalogue::ChosenSource source = catalogue::splitChosenSource(chosen);
        setText(id::kSource, source.source);
        addChosenFavourite(source);
    }
    recomputeRunButtons();
}

void ResearchDialog::addChosenFavourite(const catalogue::ChosenSource& source)
{
    const char* configFile = configurationFile(state_);
    // The catalogue has just written the check box's state.
    if (!config::readAutoAddSource(configFile))
        return;
    const HWND favourites = item(id::kFavouriteSources);
    if (SendMessage(favourites, LB_FINDSTRING, static_cast<WPARAM>(-1),
                    reinterpret_cast<LPARAM>(source.source.c_str())) != LB_ERR)
        return;
    if (SendMessage(favourites, LB_GETCOUNT, 0, 0) >= config::kMaxFavourites) {
        showMessage(state_.module, state_.monitor, state_.session, hwnd(), kFavouritesFull, kDialogCaption, MB_OK);
        return;
    }
    config::addFavouriteSource(source.source, source.description, configFile);
    refillFavourites();
}

void ResearchDialog::onOptions()
{
    const char* file = configurationFile(state_);
    pushTabDialog();
    const int answer = options::runOptionsDialog(state_, hwnd(), file);
    popTabDialog();
    InvalidateRect(hwnd(), nullptr, TRUE);
    UpdateWindow(hwnd());
    if (answer == IDOK)
        refillFavourites();
    if (answer < 0)
        endDialog(kResultCancelled);
}

void ResearchDialog::onHelp() { showHelpContext(hwnd(), helpContext_); }

void ResearchDialog::onAbout() { showAboutBox(state_.module, hwnd()); }

}  // namespace core::research
