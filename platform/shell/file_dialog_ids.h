// The control ids of the Open and Save As dialogs, the documented ones,
// written once: file_dialogs.rc includes this header (only its #defines
// count there) and commdlg.h names them for programs.
#pragma once

#define stc1 1088
#define stc2 1089
#define stc3 1090
#define stc4 1091
#define chx1 1040
#define psh15 1038
#define lst1 1120
#define lst2 1121
#define cmb1 1136
#define cmb2 1137
#define edt1 1152

#define IDD_FILE_OPEN 1536
#define IDD_FILE_SAVE 1537
