// Everything the library relies on from the research client, in one place:
// its program, its window, its DDE service with its items and value texts,
// and the syntax of its commands. The string ids are those of the texts in
// the library's resources, which the flows load; the literals here are the
// same texts for code that compares without loading.
#pragma once

#include "core/config/app_type.h"
#include "core/resources/string_ids.h"
#include "platform/kernel/types.h"

#include <cstddef>

namespace core::client {

// The program: started from the ApplicationTable row of type None (results
// stay in the client) with this argument appended; running while a module
// of this name is loaded.
inline constexpr config::AppType kProgramAppType = config::AppType::None;
inline constexpr const char kStartArgument[] = " /d";
inline constexpr const char kModuleName[] = "QUIRA";
inline constexpr std::size_t kProgramPathChars = 300;

// The main window, which accepts activation, minimised, maximised and
// normal showing, and WM_CLOSE. Its title also tells QUIRAAPPACTIVATE that
// the window meant is the research client's.
inline constexpr const char kWindowClass[] = "QuiraFrame";
inline constexpr const char kWindowTitle[] = "QUIRA-MERVA Research Software Version 4.0";

// While one of these dialogs of the client is open, QUIRADIALOG refuses to start.
inline constexpr const char kDialogClass[] = "#32770";
inline constexpr const char kDownloadDialogTitle[] = "Download to File";
inline constexpr const char kToolbarDialogTitle[] = "QUIRA-MERVA Customize Toolbar";

// DDE: all data is CF_TEXT in the ANSI code page.
inline constexpr const char kService[] = "QUIRA";
inline constexpr const char kTopic[] = "SYSTEM";
inline constexpr const char kDownloadTopic[] = "System";
inline constexpr const char kDownloadDirItem[] = "DownloadDir";

// Items (string resources).
inline constexpr UINT kLivenessItem = IDS_ITEM_LIVENESS;  // "QUIRADDE": any answer proves the conversation
inline constexpr UINT kStatusItem = IDS_ITEM_STATUS;      // "Status"
inline constexpr UINT kTimeoutItem = IDS_ITEM_TIMEOUT;    // "Timeout": minutes of inactivity before the client logs off
inline constexpr UINT kClientItem = IDS_ITEM_CLIENT;      // "client"
inline constexpr UINT kLineItem = IDS_ITEM_LINE;          // "line%d", lines 1 to 24 of the 80-column screen
inline constexpr UINT kLogonIdItem = IDS_ITEM_LOGON_ID;   // "LogonID", also poked; an empty poke clears it
inline constexpr int kScreenLines = 24;
inline constexpr int kScreenColumns = 80;
inline constexpr UINT kLinePadding = IDS_LINE_PADDING;  // 79 blanks

// Status values (string resources), in the order a status poll compares them.
inline constexpr UINT kStatusReady = IDS_STATUS_READY;
inline constexpr UINT kStatusOffline = IDS_STATUS_OFFLINE;
inline constexpr UINT kStatusDialing = IDS_STATUS_DIALING;
inline constexpr UINT kStatusBusy = IDS_STATUS_BUSY;
inline constexpr UINT kStatusTimeout = IDS_STATUS_TIMEOUT;
inline constexpr UINT kNoStatus = 0;

// Commands, executed as text; at most 512 characters.
inline constexpr const char kSignOnCommand[] = "[SIGNON(%Fs,%Fs)]";  // logon ID, client
inline constexpr const char kSignOffCommand[] = "[SIGNOFF()]";
inline constexpr const char kClientCommand[] = "[CLIENT(%Fs)]";
// EXECUTE types its argument into the client as if by the user; entries are
// separated by ";", as in "[EXECUTE(.ss;.es)]".
inline constexpr const char kExecuteCommandStart[] = "[EXECUTE(";
inline constexpr const char kExecuteCommandEnd[] = ")]";
inline constexpr char kExecuteEntrySeparator = ';';

// The client's configuration file is named by key QuiraIniFile of section
// Options; the library reads only this key of it.
inline constexpr const char kClientIniSection[] = "Current USP Settings";
inline constexpr const char kClientIniValidationKey[] = "Validation";

// The client's logon ID library, in its program folder.
inline constexpr const char kIdListLibrary[] = "idlist.dll";
inline constexpr const char kIdListFunction[] = "GetLogonId";

// The client's "Download to File" dialog: its check boxes, file name field
// and the command that confirms it.
inline constexpr int kDownloadCheckBoxes[] = {2048, 2049, 1792, 1793};
inline constexpr int kDownloadFileNameField = 2304;
inline constexpr int kDownloadConfirmCommand = 769;

}  // namespace core::client
