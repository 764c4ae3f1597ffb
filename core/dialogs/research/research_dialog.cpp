/*
 * Opens the research dialog for one session and prepares its controls before the user sees them.
 * openResearchDialog decides the first page and runs the dialog modally; the constructor registers
 * the handlers, and onInitDialog then fills the fields step by step. The steps have an order: the
 * session learns its window before the search block is prepared, and the saved searches come last
 * because they may close the dialog. State and session are held by reference and must outlive the
 * dialog, while the controls themselves keep the field values.
 */
#include "core/dialogs/research/research_dialog.h"

#include "core/dialogs/about/about_box.h"
#include "core/dialogs/checks/research_checks.h"
#include "core/config/config_files.h"
#include "core/config/options.h"
#include "core/dialogs/research/research_controls.h"
#include "core/dialogs/saved/saved_search_steps.h"
#include "core/search/search_request_block.h"
#include "core/session/centring.h"
#include "core/session/error_box.h"
#include "core/session/status_display.h"
#include "core/session/session_record.h"
#include "core/text/text_helpers.h"
#include "platform/gdi/gdi.h"
#include "platform/shell/ctl3d.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"
#include "tabsheet/tabsheet.h"

#include <string>

namespace core::research {

namespace {

constexpr int kClientLimit = 32;
constexpr int kCitationLimit = 128;
constexpr int kRequestLimit = 256;
constexpr int kMandatoryTermsLimit = 128;
constexpr int kDefaultDocumentCount = 25;
constexpr uint16_t kFewestDocuments = 1;
constexpr uint16_t kMostDocuments = 99;
// MicroScroll: WM_USER + 1 makes the edit in wParam its partner.
constexpr UINT kMicroScrollSetAssociate = 0x0400 + 1;
// The small hints: "MS Sans Serif", 8 logical units high.
constexpr int kHintFontHeight = 8;
constexpr const char kHintFontFace[] = "MS Sans Serif";
// Tab stops of the favourite sources, in dialog units.
constexpr int kFavouriteTabStops[] = {2, 70};

}  // namespace

int16_t openResearchDialog(LibraryState& state, SessionRecord& session, int16_t openingArgument)
{
    // The template uses a control class from this library, so it is loaded before the dialog is
    // made and freed only after the dialog is gone.
    const HINSTANCE microScroll = LoadLibrary(kMicroScrollLibrary);
    // This LoadLibrary follows the 16-bit rule: a result below 32 is an error code, so a test
    // against 0 alone would take the code 2 for a handle.
    if (microScroll < 32) {
        showMessage(state.module, state.monitor, state.session, session.callerWindow, kMicroScrollFailure,
                    kLibraryCaption, MB_OK | MB_ICONHAND);
        return kResultCancelled;
    }
    if (session.callerWindow && IsWindow(session.callerWindow))
        SetActiveWindow(session.callerWindow);
    const char* configFile = configurationFile(state);
    const OpeningChoice opening =
        chooseOpening(openingArgument, config::readDefaultTab(configFile), session.requestText);
    int result = kResultSearchFailed;
    {
        // The block makes the dialog's destructor run before the session's window is cleared and
        // the control library is freed.
        ResearchDialog dialog(state, session, opening);
        installHelpHook(state.module, state.dialogs);
        result = dialog.doModal();
        removeHelpHook(state.dialogs);
    }
    session.dialogWindow = 0;
    FreeLibrary(microScroll);
    return static_cast<int16_t>(result);
}

ResearchDialog::ResearchDialog(LibraryState& state, SessionRecord& session, const OpeningChoice& opening)
    : afx::Dialog(state.module, kResearchDialogTemplate, session.callerWindow),
      state_(state),
      session_(session),
      opening_(opening),
      current_(opening.initialFunction),
      replayMode_(opening.replayMode)
{
    // Registering here, not in onInitDialog, lets the tab switcher's questions during window
    // creation find their handlers.
    registerHandlers();
}

ResearchDialog::~ResearchDialog()
{
    // The controls use this font without owning it, so it is deleted here, after doModal has
    // returned; it stays 0 when initialisation never ran.
    if (hintFont_)
        DeleteObject(hintFont_);
}

void ResearchDialog::registerHandlers()
{
    onMessage(TSW_GETINFO, [this](WPARAM, LPARAM l) { return answerTabInfo(l); });
    onMessage(TSW_GETTAB, [this](WPARAM, LPARAM l) { return answerTab(l); });
    // The low word is the page being left and the high word the page being entered: 0x00020000
    // switches from page 0 to page 2.
    onMessage(TSW_TABCHANGED, [this](WPARAM, LPARAM l) {
        switchFunction(static_cast<SearchFunction>(LOWORD(l)), static_cast<SearchFunction>(HIWORD(l)));
        return LRESULT{0};
    });
    onMessage(WM_SYSCOMMAND, [this](WPARAM w, LPARAM l) { return onSystemCommand(w, l); });
    onMessage(kEnterUpdateModeMessage, [this](WPARAM, LPARAM) {
        enterUpdateMode();
        return LRESULT{1};
    });
    onMessage(kDeliverClientMessage, [this](WPARAM, LPARAM l) {
        deliverClient(session_, reinterpret_cast<const char*>(l));
        return LRESULT{1};
    });

    // Every change that can change a run button's state.
    for (int field : {id::kClient, id::kBooleanRequest, id::kProsaRequest})
        onNotify(static_cast<WORD>(field), EN_CHANGE, [this] { recomputeRunButtons(); });
    onNotify(id::kCitation, EN_CHANGE, [this] { onCitationChanged(id::kCitation, id::kQuiraciteCitation); });
    onNotify(id::kQuiraciteCitation, EN_CHANGE, [this] { onCitationChanged(id::kQuiraciteCitation, id::kCitation); });
    // Typing a source forgets the description the source catalogue gave.
    onNotify(id::kSource, EN_CHANGE, [this] { recomputeRunButtons(); });
    for (int box : {id::kRiruViva, id::kRuzaruvu, id::kQuirasee, id::kQuirastat, id::kSelectiveDisplay})
        onCommand(static_cast<WORD>(box), [this, box] { onServiceClicked(box); });
    onNotify(id::kFavouriteSources, LBN_SELCHANGE, [this] { onFavouriteChosen(); });
    onNotify(id::kTargetApplication, CBN_SELCHANGE, [this] { onTargetChosen(); });
    onNotify(id::kDateList, CBN_SELCHANGE, [this] { layoutDateControls(); });
    onNotify(id::kCurrentQueries, LBN_SELCHANGE, [this] { translateSelectedQuery(); });

    onCommand(id::kRetrieve, [this] { runRetrieve(); });
    onCommand(id::kBooleanSearch, [this] { runBooleanOrQuiracite(SearchFunction::Boolean); });
    onCommand(id::kQuiraciteSearch, [this] { runBooleanOrQuiracite(SearchFunction::Quiracite); });
    onCommand(id::kProsaSearch, [this] { runProsa(); });
    onCommand(id::kDefine, [this] { onDefine(); });
    onCommand(id::kConnectors, [this] { onConnectors(); });
    onCommand(id::kSearchList, [this] { onSearchList(); });
    onCommand(id::kMoreSources, [this] { onMoreSources(); });
    onCommand(id::kOptions, [this] { onOptions(); });
    onCommand(id::kHelp, [this] { onHelp(); });
    onCommand(id::kAbout, [this] { onAbout(); });
}

BOOL ResearchDialog::onInitDialog()
{
    const HWND self = hwnd();
    centreWindow(self, 0);
    Ctl3dSubclassDlg(self, CTL3D_ALL);
    aboutButton_.attach(self, id::kAbout);

    if (documentCount_.attach(self, id::kMaxDocuments, SpinMode::Numeric))
        documentCount_.setRange(kFewestDocuments, kMostDocuments);
    SetDlgItemInt(self, id::kMaxDocuments, kDefaultDocumentCount, TRUE);
    SendDlgItemMessage(self, id::kMicroScroll, kMicroScrollSetAssociate, item(id::kMaxDocuments), 0);

    // Zeros leave the other font attributes at their defaults. Should the font not be created, the
    // handle 0 makes WM_SETFONT fall back to the system font.
    hintFont_ = CreateFont(kHintFontHeight, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kHintFontFace);
    for (int hint : {id::kProsaHint, id::kMandatoryTermsHint, id::kConnectorHint})
        SendDlgItemMessage(self, hint, WM_SETFONT, hintFont_, 0);

    SendDlgItemMessage(self, id::kFavouriteSources, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(kFavouriteTabStops));

    initialiseClient();
    initialiseRequestFields();
    attachToSession();
    initialiseRuzaruvuSelection();
    updateSelectiveDisplayStates();
    initialiseTarget();
    // endDialog only marks the dialog as finished, so the return is what keeps the later steps
    // from running without a search block.
    if (!prepareSearchBlock()) {
        endDialog(kResultPreparationFailed);
        return TRUE;
    }
    refillFavourites();
    fillDateList();
    if (!isCitationLike(current_))
        layoutDateControls();
    if (opening_.updateMode)
        prepareUpdateForm();
    recomputeRunButtons();
    runSavedSearchesAtStart();
    return TRUE;
}

// Takes the client from the first source that applies: a blank under validation, then the
// session's non-empty text, then the last client in the configuration file.
void ResearchDialog::initialiseClient()
{
    const HWND self = hwnd();
    SendDlgItemMessage(self, id::kClient, EM_LIMITTEXT, kClientLimit, 0);
    if (state_.config.settings.validationMode != 0) {
        // The client validation program supplies the client.
        setText(id::kClient, " ");
        replaceSessionText(session_, SessionText::Client, " ");
        enable(id::kClient, false);
        return;
    }
    if (session_.clientText && session_.clientText[0] != '\0')
        setText(id::kClient, session_.clientText);
    else
        setText(id::kClient, config::readLastClient(configurationFile(state_)));
}

void ResearchDialog::initialiseRequestFields()
{
    const HWND self = hwnd();
    SendDlgItemMessage(self, id::kCitation, EM_LIMITTEXT, kCitationLimit, 0);
    SendDlgItemMessage(self, id::kBooleanRequest, EM_LIMITTEXT, kRequestLimit, 0);
    SendDlgItemMessage(self, id::kProsaRequest, EM_LIMITTEXT, kRequestLimit, 0);
    SendDlgItemMessage(self, id::kMandatoryTerms, EM_LIMITTEXT, kMandatoryTermsLimit, 0);
    // In update mode the request text is a title and source rather than a search, so it must not
    // land in the request fields.
    if (opening_.updateMode || replayMode_ || !session_.requestText || session_.requestText[0] == '\0')
        return;
    const std::string request = session_.requestText;
    // EM_LIMITTEXT restrains typing, not text set by the program, hence the cut: a request of 200
    // characters gives both citation fields the first 128 and the other two all 200.
    setText(id::kCitation, request.substr(0, kCitationLimit));
    setText(id::kQuiraciteCitation, request.substr(0, kCitationLimit));
    setText(id::kBooleanRequest, request);
    setText(id::kProsaRequest, request);
}

// The session learns its dialog: flows write the status line and the panel
// from now on, and the download starts as a new document.
void ResearchDialog::attachToSession()
{
    session_.dialogWindow = hwnd();
    refreshStatusPanel(state_.module, state_.link, state_.session);
    setChecked(id::kCreateNew, true);
}

void ResearchDialog::initialiseRuzaruvuSelection()
{
    const char* file = configurationFile(state_);
    std::string selection;
    if (config::readRuzaruvuUseLast(file))
        selection = config::readRuzaruvuLastOptions(file);
    // An empty selection here means that the last one is not to be used or that none was stored;
    // both cases fall back to the configured options.
    if (selection.empty())
        selection = config::readRuzaruvuOptions(state_.module, file);
    setText(id::kSelectionText, selection);
    state_.config.settings.ruzaruvuSelection = selection.substr(0, config::kRuzaruvuOptionsLength);
}

bool ResearchDialog::prepareSearchBlock()
{
    // An existing block is reused; only when there is none is one created, and a failure then ends
    // the dialog with kResultPreparationFailed.
    if (!session_.searchBlock && !createSearchBlock(session_))
        return false;
    search::prepareSearchBlock(*session_.searchBlock, configurationFile(state_));
    for (const search::FieldLimit& limit : search::kPreparedFieldLimits)
        SendDlgItemMessage(hwnd(), limit.control, EM_LIMITTEXT, static_cast<WPARAM>(limit.maxChars), 0);
    return true;
}

void ResearchDialog::runSavedSearchesAtStart()
{
    if (!opening_.openSavedSearches)
        return;
    runSearchListStep(state_.module, state_.config, state_.monitor, state_.session, session_, hwnd(), replayMode_,
                      opening_.closeOnNothing);
    // The opening flags serve once; they are cleared only after the call that reads them.
    opening_.openSavedSearches = false;
    replayMode_ = false;
    if (IsWindow(hwnd()))
        recomputeRunButtons();
}

void ResearchDialog::onCancel() { endDialog(kResultCancelled); }

// Enter presses the run button of the current page, so a disabled button blocks the keyboard as
// well as the mouse.
void ResearchDialog::onOK()
{
    const int button = runButtonOf(current_);
    if (IsWindowEnabled(item(button))) {
        // Sends the 16-bit form of WM_COMMAND: the id in wParam, the button's handle in the low
        // word of lParam and BN_CLICKED in the high word. The handler from registerHandlers then
        // runs before SendMessage returns.
        SendMessage(hwnd(), WM_COMMAND, static_cast<WPARAM>(button), MAKELONG(item(button), BN_CLICKED));
        return;
    }
    // Focus moves only when it sits on the hidden button; a field the user is typing in keeps it.
    if (GetFocus() == item(id::kDefaultButton))
        SetFocus(item(enterFieldOf(current_)));
}

}  // namespace core::research
