// The test dialog's ids, written once: tab_dialog.rc includes this header
// (only its #defines count there) and the tests use them.
#pragma once

#define IDD_TABS 500
#define IDC_TAB_BORDER 1000
#define IDC_TAB_SWITCHER 1001
#define IDC_NESTED 120
#define IDC_JUMP 121

// The pages' controls, one hundred per page.
#define IDC_GENERAL_KEEP_OPEN 201
#define IDC_GENERAL_MASK_LABEL 202
#define IDC_GENERAL_MASK 203
#define IDC_CITATIONS_FULL 301
#define IDC_CITATIONS_SHORT 302
#define IDC_SOURCES_LIST 401
#define IDC_DOWNLOAD_SIZE_LABEL 501
#define IDC_DOWNLOAD_SIZE 502
