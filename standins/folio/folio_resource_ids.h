// The Folio VIEWS stand-ins' resource ids, written once: folio.rc includes
// this header (only its #defines count there) and the frame, the
// new-infobase dialog and the extension interface use them.
#pragma once

#define IDM_FOLIO 1
#define IDM_FOLIO_NEW_INFOBASE 112
#define IDM_FOLIO_EXIT 113
#define IDM_FOLIO_COPY 202
#define IDM_FOLIO_CASCADE 301

#define IDD_NEW_INFOBASE 300
#define IDC_INFOBASE_TITLE 100
#define IDC_INFOBASE_FILE 101
#define IDC_INFOBASE_TITLE_LABEL 102
#define IDC_INFOBASE_FILE_LABEL 103
#define IDC_INFOBASE_FILE_HINT 104
