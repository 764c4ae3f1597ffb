// The research dialog's controls and the lists of controls
// each function shows, in the order the dialog walks them. The saved-search
// steps work on the dialog through these ids too.
#pragma once

#include "core/dialogs/research/research_ids.h"
#include "core/dialogs/research/search_function.h"
#include "platform/kernel/types.h"
#include "platform/user/winuser_constants.h"

#include <array>
#include <cstdint>
#include <span>

namespace core::research {

// Every page's controls live in this one template, so an id listed below exists for the dialog's
// whole life and a page change only shows or hides it.
inline constexpr uint16_t kResearchDialogTemplate = IDD_RESEARCH;

namespace id {
// Id 1 is the standard IDOK, which the dialog manager sends for Enter, so it arrives in
// ResearchDialog::onOK, which presses the current page's run button in its place.
inline constexpr int kDefaultButton = 1;  // hidden; carries the Enter key
inline constexpr int kCancel = 2;
inline constexpr int kStatusLine = IDC_RES_STATUS_LINE;
inline constexpr int kRiruViva = IDC_RES_RIRU_VIVA;
inline constexpr int kRuzaruvu = IDC_RES_RUZARUVU;
inline constexpr int kQuirasee = IDC_RES_QUIRASEE;
inline constexpr int kQuirastat = IDC_RES_QUIRASTAT;
inline constexpr int kMaxDocumentsLabel = IDC_RES_MAX_DOCUMENTS_LABEL;
// Takes at most 32 typed characters; when a validation mode is set it holds a single space and is
// disabled.
inline constexpr int kClient = IDC_RES_CLIENT;
inline constexpr int kCitationLabel = IDC_RES_CITATION_LABEL;
// Paired with kQuiraciteCitation: a change in either field calls onCitationChanged with the
// changed field first and the other one second.
inline constexpr int kCitation = IDC_RES_CITATION;
inline constexpr int kSignOffWhenDone = IDC_RES_SIGN_OFF_WHEN_DONE;
inline constexpr int kCloseClientWhenDone = IDC_RES_CLOSE_CLIENT_WHEN_DONE;
inline constexpr int kTargetApplication = IDC_RES_TARGET_APPLICATION;
inline constexpr int kRetrieve = IDC_RES_RETRIEVE;
inline constexpr int kBooleanSearch = IDC_RES_BOOLEAN_SEARCH;
inline constexpr int kProsaSearch = IDC_RES_PROSA_SEARCH;
inline constexpr int kOptions = IDC_RES_OPTIONS;
inline constexpr int kSelectiveDisplay = IDC_RES_SELECTIVE_DISPLAY;
inline constexpr int kViewLabel = IDC_RES_VIEW_LABEL;
inline constexpr int kDateLabel = IDC_RES_DATE_LABEL;
inline constexpr int kAnd = IDC_RES_AND;
inline constexpr int kAdditionalTermsLabel = IDC_RES_ADDITIONAL_TERMS_LABEL;
inline constexpr int kProsaRequest = IDC_RES_PROSA_REQUEST;
inline constexpr int kBooleanRequest = IDC_RES_BOOLEAN_REQUEST;
inline constexpr int kRequestLabel = IDC_RES_REQUEST_LABEL;
inline constexpr int kSourceLabel = IDC_RES_SOURCE_LABEL;
inline constexpr int kProsaHint = IDC_RES_PROSA_HINT;
inline constexpr int kMandatoryTermsLabel = IDC_RES_MANDATORY_TERMS_LABEL;
inline constexpr int kMandatoryTermsHint = IDC_RES_MANDATORY_TERMS_HINT;
inline constexpr int kQuiraciteCitation = IDC_RES_QUIRACITE_CITATION;
inline constexpr int kViewList = IDC_RES_VIEW_LIST;
// Connectors chosen on the QUIRACITE page are pasted here; on another page they go to
// kBooleanRequest.
inline constexpr int kAdditionalTerms = IDC_RES_ADDITIONAL_TERMS;
inline constexpr int kDateList = IDC_RES_DATE_LIST;
inline constexpr int kFirstDate = IDC_RES_FIRST_DATE;
inline constexpr int kTabBorder = IDC_RES_TAB_BORDER;
inline constexpr int kTabSwitcher = IDC_RES_TAB_SWITCHER;
inline constexpr int kHelp = IDC_HELP_BUTTON;
inline constexpr int kSearchList = IDC_RES_SEARCH_LIST;
inline constexpr int kSelectionText = IDC_RES_SELECTION_TEXT;
inline constexpr int kDefine = IDC_RES_DEFINE;
inline constexpr int kCreateNew = IDC_RES_CREATE_NEW;
inline constexpr int kAppend = IDC_RES_APPEND;
inline constexpr int kUpdateTitleLabel = IDC_RES_UPDATE_TITLE_LABEL;
inline constexpr int kCurrentQueryLabel = IDC_RES_CURRENT_QUERY_LABEL;
inline constexpr int kTargetLabel = IDC_RES_TARGET_LABEL;
inline constexpr int kSecondDate = IDC_RES_SECOND_DATE;
// Its rows pair by position with queryTranslations_, so reordering or removing rows has to be
// matched there.
inline constexpr int kCurrentQueries = IDC_RES_CURRENT_QUERIES;
inline constexpr int kInsertAtCursor = IDC_RES_INSERT_AT_CURSOR;
inline constexpr int kSource = IDC_RES_SOURCE;
inline constexpr int kMoreSources = IDC_RES_MORE_SOURCES;
// addChosenFavourite looks for a source here by prefix and without regard to case, so a new source
// ABC counts as present when a row starts with ABCD.
inline constexpr int kFavouriteSources = IDC_RES_FAVOURITE_SOURCES;
inline constexpr int kConnectors = IDC_RES_CONNECTORS;
inline constexpr int kQuiraciteCitationLabel = IDC_RES_QUIRACITE_CITATION_LABEL;
inline constexpr int kMandatoryTerms = IDC_RES_MANDATORY_TERMS;
inline constexpr int kMaxDocuments = IDC_RES_MAX_DOCUMENTS;
inline constexpr int kConnectorHint = IDC_RES_CONNECTOR_HINT;
inline constexpr int kQuiraciteSearch = IDC_RES_QUIRACITE_SEARCH;
inline constexpr int kAbout = IDC_RES_ABOUT;
inline constexpr int kUpdateTitle = IDC_RES_UPDATE_TITLE;
inline constexpr int kMicroScroll = IDC_RES_MICRO_SCROLL;
}  // namespace id

// Citation and Get share thirteen controls; Citation adds RIRU_VIVA, RUZARUVU and the three
// selective display controls, Get adds only QUIRASTAT. A control missing from its page's list
// would neither be shown on entry nor hidden on leaving.
inline constexpr std::array kCitationControls = {
    IDC_RES_SERVICES_GROUP, IDC_RES_CITATION_LABEL,    IDC_RES_CITATION,           IDC_RES_RIRU_VIVA,
    IDC_RES_RUZARUVU,       IDC_RES_SELECTIVE_DISPLAY, IDC_RES_SELECTION_TEXT,     IDC_RES_DEFINE,
    IDC_RES_DOWNLOAD_GROUP, IDC_RES_TARGET_LABEL,      IDC_RES_TARGET_APPLICATION, IDC_RES_CREATE_NEW,
    IDC_RES_APPEND,         IDC_RES_INSERT_AT_CURSOR,  IDC_RES_SIGN_OFF_WHEN_DONE, IDC_RES_CLOSE_CLIENT_WHEN_DONE,
    IDC_RES_RETRIEVE,       IDC_RES_QUIRASEE};
// The element type is deduced from the ids, so they must all have one type, and that type must be
// int for a list to fit the std::span<const int> of functionControls.
inline constexpr std::array kGetControls = {IDC_RES_SERVICES_GROUP,
                                            IDC_RES_CITATION_LABEL,
                                            IDC_RES_CITATION,
                                            IDC_RES_QUIRASEE,
                                            IDC_RES_QUIRASTAT,
                                            IDC_RES_DOWNLOAD_GROUP,
                                            IDC_RES_TARGET_LABEL,
                                            IDC_RES_TARGET_APPLICATION,
                                            IDC_RES_CREATE_NEW,
                                            IDC_RES_APPEND,
                                            IDC_RES_INSERT_AT_CURSOR,
                                            IDC_RES_SIGN_OFF_WHEN_DONE,
                                            IDC_RES_CLOSE_CLIENT_WHEN_DONE,
                                            IDC_RES_RETRIEVE};
// IDC_RES_CONNECTORS is also on the QUIRACITE page and IDC_RES_REQUEST_LABEL on the PROSA page, so
// a switch has to hide the old list before showing the new one; the other way round, shared
// controls would vanish.
inline constexpr std::array kBooleanControls = {IDC_RES_BOOLEAN_SEARCH, IDC_RES_CONNECTORS, IDC_RES_REQUEST_LABEL,
                                                IDC_RES_BOOLEAN_REQUEST, IDC_RES_BOOLEAN_OPTIONAL_GROUP};
// The source, view and date fields are absent here because the three search pages share them
// through kSearchListControls.
inline constexpr std::array kProsaControls = {
    IDC_RES_PROSA_SEARCH,          IDC_RES_REQUEST_LABEL,   IDC_RES_PROSA_REQUEST,        IDC_RES_PROSA_HINT,
    IDC_RES_MANDATORY_TERMS_LABEL, IDC_RES_MANDATORY_TERMS, IDC_RES_MANDATORY_TERMS_HINT, IDC_RES_MICRO_SCROLL,
    IDC_RES_MAX_DOCUMENTS_LABEL,   IDC_RES_MAX_DOCUMENTS,   IDC_RES_PROSA_OPTIONAL_GROUP};
inline constexpr std::array kQuiraciteControls = {IDC_RES_QUIRACITE_SEARCH,         IDC_RES_CONNECTORS,
                                                  IDC_RES_QUIRACITE_CITATION_LABEL, IDC_RES_QUIRACITE_CITATION,
                                                  IDC_RES_ADDITIONAL_TERMS_LABEL,   IDC_RES_CONNECTOR_HINT,
                                                  IDC_RES_ADDITIONAL_TERMS,         IDC_RES_QUIRACITE_OPTIONAL_GROUP};
// Shown for the search functions, hidden for Citation and Get, left alone
// in update mode.
inline constexpr std::array kSearchListControls = {IDC_RES_VIEW_LIST,        IDC_RES_DATE_LIST,    IDC_RES_DATE_LABEL,
                                                   IDC_RES_VIEW_LABEL,       IDC_RES_SOURCE_LABEL, IDC_RES_SOURCE,
                                                   IDC_RES_FAVOURITE_SOURCES};
// Shown when the Boolean page is entered in update mode.
inline constexpr std::array kUpdateListControls = {
    IDC_RES_VIEW_LIST,          IDC_RES_DATE_LIST,    IDC_RES_DATE_LABEL,      IDC_RES_VIEW_LABEL,
    IDC_RES_UPDATE_TITLE_LABEL, IDC_RES_UPDATE_TITLE, IDC_RES_CURRENT_QUERIES, IDC_RES_CURRENT_QUERY_LABEL};

// The span does not own its ids; it has to refer to storage that outlives the call, which the
// constant arrays above do.
std::span<const int> functionControls(SearchFunction function);

// Citation, Get, Boolean, PROSA and QUIRACITE. The tab switcher's page numbers are cast straight
// to SearchFunction, so adding or reordering a page means changing the enumeration and the tabs
// together.
inline constexpr int kFunctionCount = 5;

// The view list holds "CITE", "FULL" and "KWIC" for Boolean and QUIRACITE;
// PROSA offers all seven views (search::kViewPositions).
inline constexpr int kSearchViewPositions = 3;

// Sent to the dialog before a saved Update Infobase search runs at once:
// the dialog enters its update form (as opening argument 6 does) and
// answers 1.
inline constexpr UINT kEnterUpdateModeMessage = WM_USER + 0x101;

// Tells the pages that run with Retrieve from the three that compose a search. onInitDialog uses
// it to skip the date layout, since neither Citation nor Get shows date fields.
inline bool isCitationLike(SearchFunction function)
{
    return function == SearchFunction::Citation || function == SearchFunction::Get;
}

// The run button of a function, and the field the Enter key goes to when
// that button is disabled.
int runButtonOf(SearchFunction function);
// onOK calls this only after finding the run button disabled, and moves the focus only when the
// hidden default button holds it.
int enterFieldOf(SearchFunction function);

// The tab caption ("Update Infobase" for Boolean in update mode) and the
// help context of a function.
const char* tabCaption(SearchFunction function, bool updateMode);
uint32_t helpContext(SearchFunction function, bool updateMode);

}  // namespace core::research
