// The test program's title dialog ids, written once: title_dialog_program.rc
// includes this header (only its #defines count there) and the program uses
// them. The title field has the number of Folio's infobase title field, so
// the dialog fillers take it for that dialog.
#pragma once

#define IDD_TITLE 400
#define IDC_TITLE 100
#define IDC_TITLE_LABEL 101
