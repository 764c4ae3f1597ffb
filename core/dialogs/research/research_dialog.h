// The research dialog (dialog 100, "QUIRA-MERVA Tessaline"): the one window
// in which the user states a research request. Five functions share it as
// pages of a tab switcher: Citation and Get (run with Retrieve, ending the
// dialog with the citation retrieval's result), Boolean, PROSA and
// QUIRACITE (composed, offered to the saved searches and submitted; the
// Boolean page becomes the Update Infobase form in update mode).
//
// Every control of every page is in the template; a function switch hides
// the old page's list of controls and shows the new one's. The dialog keeps
// no copies of its fields: the controls are the fields, read when a rule or
// a run needs them (the saved-search steps and the checks read them too).
//
// Traps:
// - The tab switcher asks for its settings and tabs while the template's
//   controls are made, before WM_INITDIALOG; the answers come from what
//   Open chose, which is why that is decided before the dialog is made.
// - The first page is shown when the switcher first paints (its first-paint
//   notice), not during initialisation.
// - The research session is reached through the library state while the
//   dialog runs, so flows it starts can end the dialog (EndDialog) from
//   inside its own handlers.
#pragma once

#include "core/dialogs/catalogue/catalogue_rules.h"
#include "core/dialogs/research/about_button.h"
#include "core/dialogs/research/opening_mode.h"
#include "core/dialogs/research/query_translation.h"
#include "core/dialogs/research/run_button_rules.h"
#include "core/dialogs/research/target_rules.h"
#include "core/dialogs/spin/spin_control.h"
#include "core/search/search_composition.h"
#include "core/session/library_state.h"
#include "platform/afx/dialog.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace core::research {

// Dialog results, as QUIRADIALOG returns them.
inline constexpr int kResultCancelled = 0;
inline constexpr int kResultPreparationFailed = 2;
inline constexpr int kResultSearchSubmitted = 3;
inline constexpr int kResultSearchFailed = -1;

// Message 1280: a client identifier delivered from outside (lParam: the text).
inline constexpr UINT kDeliverClientMessage = 0x0400 + 0x100;

inline constexpr const char kMicroScrollLibrary[] = "MUSCROLL.DLL";
inline constexpr const char kMicroScrollFailure[] = "Can not load custom control library MUSCROLL.DLL";
inline constexpr const char kLibraryCaption[] = "QUIRA-VK.DLL";
inline constexpr const char kDialogCaption[] = "QUIRA-MERVA Tessaline";

// Runs the dialog for the session and answers its result code.
// Takes the whole LibraryState: the dialog's procedure checks, saves and runs
// searches and services, which use every part of a session.
int16_t openResearchDialog(LibraryState& state, SessionRecord& session, int16_t openingArgument);

class ResearchDialog : public afx::Dialog {
public:
    ResearchDialog(LibraryState& state, SessionRecord& session, const OpeningChoice& opening);
    ~ResearchDialog() override;

    SearchFunction currentFunction() const { return current_; }

protected:
    BOOL onInitDialog() override;
    void onOK() override;  // the Enter key (hidden default button 1)
    void onCancel() override;

private:
    // Initialisation (research_dialog.cpp).
    void registerHandlers();
    void initialiseClient();
    void initialiseRequestFields();
    void attachToSession();
    void initialiseRuzaruvuSelection();
    bool prepareSearchBlock();
    void runSavedSearchesAtStart();

    // The tab switcher (research_tabs.cpp).
    LRESULT answerTabInfo(LPARAM info);
    LRESULT answerTab(LPARAM item);
    LRESULT onSystemCommand(WPARAM command, LPARAM character);
    void bringPageForward(SearchFunction function);
    void enterUpdateMode();

    // Pages (research_pages.cpp).
    void switchFunction(SearchFunction from, SearchFunction to);
    void showControls(std::span<const int> ids, bool show);
    void enable(int id, bool enabled);
    void refillViewList(SearchFunction from, SearchFunction to);
    void fillDateList();
    void layoutDateControls();
    void focusFirstField();

    // Fields, run buttons, check boxes, sources (research_fields.cpp).
    std::string text(int id) const;
    void setText(int id, const std::string& value);
    bool checked(int id) const;
    void setChecked(int id, bool on);
    RunFields runFields() const;
    void recomputeRunButtons();
    void onCitationChanged(int from, int to);
    void onServiceClicked(int id);
    void updateSelectiveDisplayStates();
    void onFavouriteChosen();
    void refillFavourites();

    // Target application (research_target.cpp).
    void initialiseTarget();
    void onTargetChosen();
    NewAppendFlags askFolioChoices(config::AppType appType);

    // Runs (research_runs.cpp).
    void runRetrieve();
    void runBooleanOrQuiracite(SearchFunction function);
    void runProsa();
    bool composeRequest(search::SearchKind kind);
    void submitComposed();
    bool targetAllowsDownload();
    void writeLastClient();

    // The Update Infobase form's recorded queries (query_translation.cpp).
    void prepareUpdateForm();
    void translateSelectedQuery();

    // Other buttons (research_buttons.cpp).
    void onDefine();
    void onConnectors();
    void onSearchList();
    void onMoreSources();
    void addChosenFavourite(const catalogue::ChosenSource& source);
    void onOptions();
    void onHelp();
    void onAbout();

    LibraryState& state_;
    SessionRecord& session_;
    OpeningChoice opening_;
    SearchFunction current_;
    bool replayMode_;
    config::AppType openingAppType_ = config::AppType::None;
    uint32_t helpContext_ = 1100;
    CSpinControl documentCount_;
    AboutButton aboutButton_;
    HFONT hintFont_ = 0;
    // Update mode: one entry per row of the Current Query list; empty until
    // the row is translated, " " when no translation is available.
    std::vector<std::string> queryTranslations_;
    RecordedQueries updateFiles_;
};

}  // namespace core::research
