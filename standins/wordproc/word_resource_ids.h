// The word processors' resource ids, written once: word.rc includes this
// header (only its #defines count there) and the windows and the Macro
// dialog use them. Word's menu commands keep the same numbers in the
// smaller menu bar of WordPerfect and Ami Pro.
#pragma once

#define IDM_WORD 1
#define IDM_PROCESSOR 2

#define IDM_FILE_NEW 101
#define IDM_FILE_OPEN 102
#define IDM_FILE_CLOSE 103
#define IDM_FILE_SAVE 104
#define IDM_FILE_SAVE_AS 105
#define IDM_FILE_EXIT 106
#define IDM_EDIT_CUT 201
#define IDM_EDIT_COPY 202
#define IDM_EDIT_PASTE 203
#define IDM_EDIT_SELECT_ALL 204
#define IDM_FORMAT_FIXED_PITCH 301
#define IDM_TOOLS_MACRO 401

#define IDD_MACRO 200
#define IDC_MACRO_NAME 101
#define IDC_MACRO_LIST 102
#define IDC_MACRO_NAME_LABEL 103

#ifndef RC_INVOKED

namespace platform {
struct Image;
}

namespace standin::wordproc {

// Gives a word processor's image the resource script and the headers it
// includes.
void attachWordResources(platform::Image& image);

}  // namespace standin::wordproc

#endif
