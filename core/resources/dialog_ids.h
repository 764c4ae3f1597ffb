// Ids of the core library's smaller dialogs and their controls, written
// once for the resource scripts that include this header (only its #defines
// count there) and for the dialogs' constants. The numbers are fixed: the
// dialog fillers and the tests find the controls by them.
#pragma once

// The Help button of every dialog of the library; F1 presses it.
#define IDC_HELP_BUTTON 1002

// The about box (about.rc).
#define IDD_ABOUT 2001

// "Add Connector" (connectors.rc).
#define IDD_CONNECTORS 120
#define IDC_CONNECTOR_LIST 1600
#define IDC_CONNECTOR_DEFINITION 1601
// The connectors (quira-vk.rc) and their definitions (connectors.rc), in
// the list's order: seven of each from the first on.
#define IDS_FIRST_CONNECTOR 600   // "AND "
#define IDS_FIRST_DEFINITION 613  // the definition of AND

// "Select Sources" (source-catalogue.rc).
#define IDD_SOURCE_CATALOGUE 128
#define IDC_CATALOGUE_SOURCE 1004
#define IDC_CATALOGUE_ADD_TO_FAVOURITES 1077
#define IDC_CATALOGUE_CATEGORY_TYPES 1071
#define IDC_CATALOGUE_CATEGORIES 1072
#define IDC_CATALOGUE_SOURCES 1073
#define IDC_CATALOGUE_SOURCE_HINT 1074
#define IDC_CATALOGUE_LISTS_HINT 1075
#define IDC_CATALOGUE_NOTE 1076

// "RUZARUV'U Display Definition" (ruzaruvu.rc).
#define IDD_DISPLAY_DEFINITION 1200
#define IDC_DEFINITION_HISTORY 1202
#define IDC_DEFINITION_TREATMENTS 1203
#define IDC_DEFINITION_CLEAR 1204
#define IDC_DEFINITION_SELECT_NEGATIVE 1012
// The lists' entries, from the first of each on (500-508 and 520-534).
#define IDS_FIRST_HISTORY_ENTRY 500    // "Parallel Citation - ("
#define IDS_FIRST_TREATMENT_ENTRY 520  // "Criticized - c"

// The progress window of a whole-document check and its messages
// (document-check.rc); the headline control shows the headline string.
#define IDD_CHECK_PROGRESS 4000
#define IDC_CHECK_HEADLINE 4001
#define IDS_CHECK_HEADLINE 4001  // "Checking citation %d of %d"
#define IDS_CHECK_NO_CITATIONS 4002
#define IDS_CHECK_REPORT_NAME 4003
#define IDS_CHECK_HTML_UNWRITABLE 4004  // "%Fs": the report's path

// The progress window (quira-vk.rc): the message, Cancel and the busy icons,
// shared with the document check's progress window. The message is also
// the research dialog's status line.
#define IDD_PROGRESS 300
#define IDC_PROGRESS_MESSAGE 101
#define IDC_PROGRESS_CANCEL 301
#define IDC_BUSY_ICON_ON 1039
#define IDC_BUSY_ICON_OFF 1040

// "Logon" (signon.rc).
#define IDD_LOGON 101
#define IDC_LOGON_ID 102

// The pages dialog (retrieval.rc).
#define IDD_PAGES 500
#define IDC_PAGES_TITLE 501
#define IDC_PAGES_DOCUMENT 502
#define IDC_PAGES_SCREENS 503
#define IDC_PAGES_NUMBER 504
#define IDC_PAGES_SKIP 505
#define IDC_PAGES_TARGET 1004
#define IDC_PAGES_NEW_TARGET 1036
#define IDC_PAGES_APPEND 1037
#define IDC_PAGES_ARROWS 1038

// "PREFERRED PRICING OPTIONS" (pricing.rc).
#define IDD_PRICING 1100
#define IDC_PRICING_OPTIONS 1101
