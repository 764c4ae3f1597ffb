// The research client's resource ids, written once: research_client.rc
// includes this header (only its #defines count there) and the frame and
// dialog code use them. The "Download to File" dialog's control numbers and
// its confirming command are what the programs that fill it rely on.
#pragma once

#define IDM_FRAME 1
#define IDM_DOWNLOAD_TO_FILE 1201
#define IDM_CUSTOMIZE_TOOLBAR 1202
#define IDM_EXIT 1203

#define IDD_CUSTOMIZE_TOOLBAR 310
#define IDC_TOOLBAR_BUTTONS 2400
#define IDC_TOOLBAR_BUTTONS_LABEL 2401

#define IDD_DOWNLOAD 300
#define IDC_DOWNLOAD_FILE_NAME 2304
#define IDC_DOWNLOAD_FILE_NAME_LABEL 2305
#define IDC_DOWNLOAD_APPEND 2048
#define IDC_DOWNLOAD_REPLACE 2049
#define IDC_DOWNLOAD_CURRENT_SCREEN 1792
#define IDC_DOWNLOAD_ALL_SCREENS 1793
#define IDC_DOWNLOAD_CONFIRM 769
