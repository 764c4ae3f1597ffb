// The Open and Save As dialogs of COMMDLG, as real dialogs of the machine:
// class "#32770", the file name edit 1152, the file list 1120, the
// directory list 1121, the file type combo 1136, the drive combo 1137, the
// read-only box 1040, OK and Cancel.
//
// The user types a name (or picks one from the list) and presses OK: a name
// with wildcards becomes the list's pattern, a directory is entered; a file
// name is checked by the OFN flags (OFN_PATHMUSTEXIST, OFN_FILEMUSTEXIST,
// OFN_OVERWRITEPROMPT asks before replacing a file, OFN_CREATEPROMPT), given
// the default extension, and returned as a full DOS path. Without
// OFN_NOCHANGEDIR the current directory becomes the chosen file's.
// CommDlgExtendedError tells why a call returned FALSE: 0 for Cancel.
//
// Not written yet: OFN_ENABLETEMPLATE / OFN_ENABLETEMPLATEHANDLE (a
// program's own template; the call fails with CDERR_NOTEMPLATE),
// OFN_ALLOWMULTISELECT, OFN_SHAREAWARE, network buttons, the other common
// dialogs (colour, font, print, find).
#pragma once

#include "platform/kernel/types.h"
#include "platform/shell/file_dialog_ids.h"
#include "platform/user/user_types.h"

using LPOFNHOOKPROC = UINT (*)(HWND, UINT, WPARAM, LPARAM);

struct OPENFILENAME {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter;
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;
    LPSTR lpstrFile;
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    UINT nFileOffset;
    UINT nFileExtension;
    LPCSTR lpstrDefExt;
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
};
using LPOPENFILENAME = OPENFILENAME*;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_SHOWHELP = 0x00000010;
constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
constexpr DWORD OFN_ENABLETEMPLATE = 0x00000040;
constexpr DWORD OFN_ENABLETEMPLATEHANDLE = 0x00000080;
constexpr DWORD OFN_NOVALIDATE = 0x00000100;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_EXTENSIONDIFFERENT = 0x00000400;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_SHAREAWARE = 0x00004000;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
constexpr DWORD OFN_NOTESTFILECREATE = 0x00010000;

constexpr DWORD CDERR_DIALOGFAILURE = 0xFFFF;
constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
constexpr DWORD CDERR_INITIALIZATION = 0x0002;
constexpr DWORD CDERR_NOTEMPLATE = 0x0003;
constexpr DWORD CDERR_NOHINSTANCE = 0x0004;
constexpr DWORD CDERR_LOADSTRFAILURE = 0x0005;
constexpr DWORD CDERR_FINDRESFAILURE = 0x0006;
constexpr DWORD CDERR_LOADRESFAILURE = 0x0007;
constexpr DWORD CDERR_LOCKRESFAILURE = 0x0008;
constexpr DWORD CDERR_MEMALLOCFAILURE = 0x0009;
constexpr DWORD CDERR_MEMLOCKFAILURE = 0x000A;
constexpr DWORD CDERR_NOHOOK = 0x000B;
constexpr DWORD FNERR_SUBCLASSFAILURE = 0x3001;
constexpr DWORD FNERR_INVALIDFILENAME = 0x3002;
constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

// The ids of the dialogs' controls.
constexpr int kFileNameEdit = edt1;
constexpr int kFileList = lst1;
constexpr int kDirectoryList = lst2;
constexpr int kFileTypeCombo = cmb1;
constexpr int kDriveCombo = cmb2;
constexpr int kDirectoryLabel = stc1;
constexpr int kReadOnlyBox = chx1;
constexpr int kFileHelpButton = psh15;

BOOL GetOpenFileName(OPENFILENAME* ofn);
BOOL GetSaveFileName(OPENFILENAME* ofn);
DWORD CommDlgExtendedError();
// The file name part of a path into `title`; 0 on success, else the size
// the title needs (negative for a name that is not valid).
int16_t GetFileTitle(LPCSTR file, LPSTR title, UINT size);
