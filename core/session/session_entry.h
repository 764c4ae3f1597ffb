// The session entry points of QUIRA-VK: one research session at a time,
// opened by QUIRADIALOG, fed to the caller by QUIRADATA, asked about with
// QUIRAINFO and ended by the caller.
//
// Re-entrancy: every wait inside a call dispatches messages, so another
// application's macro may call in while a QUIRADIALOG or QUIRADATA call
// runs. The library's `busy` flag brackets those two calls; while it is set
// a second QUIRADIALOG is refused with 2 (changing nothing of the session)
// and ending the session is ignored.
#pragma once

#include "platform/kernel/types.h"

#include <cstdint>

namespace core {

// QUIRADIALOG's answers.
inline constexpr int16_t kDialogFailed = -1;
inline constexpr int16_t kDialogClosed = 0;
inline constexpr int16_t kDialogRefused = 2;
inline constexpr int16_t kContinueInClient = 3;
inline constexpr int16_t kCitationReady = 4;

// QUIRADATA's answers.
inline constexpr int16_t kDataFailed = -1;
inline constexpr int16_t kDataCancelled = 0;
inline constexpr int16_t kDataWrongCaller = 1;
inline constexpr int16_t kDataNothingMore = 2;

// The message QUIRASETOWNERWINDOW posts to the new owner.
inline constexpr UINT kOwnerWindowMessage = 1800;

inline constexpr const char kVersion[] = "4.0";
inline constexpr const char kVersionTemplate[] = "QUIRA-MERVA Tessaline Version %Fs";
// The research dialog's caption, and the research client's own dialogs
// during which no research may start.
inline constexpr const char kDialogClass[] = "#32770";
inline constexpr const char kResearchDialogTitle[] = "QUIRA-MERVA Tessaline";
inline constexpr const char kClientDownloadDialogTitle[] = "Download to File";
inline constexpr const char kClientToolbarDialogTitle[] = "QUIRA-MERVA Customize Toolbar";

// QUIRAINFO types.
enum class InfoType : int16_t {
    EndSession = 0,
    RequestText = 1,
    ClientText = 2,
    DocumentsFound = 3,
    CurrentDocument = 4,
    ScreenCount = 5,
    CurrentScreen = 6,
    ServiceName = 7,
    Description = 8,
    StatusLine = 9,
    ClientIniPath = 10,
    Reserved = 11,
    Version = 12,
    VersionText = 13,
};

}  // namespace core

extern "C" {

// Opens (or reuses) the session for the caller window and runs the research
// dialog. The version text and the two last words are not used; the start
// mode goes to the research dialog unchanged.
int16_t QUIRADIALOG(HWND callerWindow, const char* requestText, const char* clientText, const char* callerTitle,
                    const char* versionText, int16_t startMode, int16_t reserved1, int16_t reserved2);
// The next screen of the retrieval on the clipboard (3, 4 or 5), or why not.
int16_t QUIRADATA(HWND callerWindow);
// A text about the session, in a 301-byte buffer of the library that the
// next call overwrites.
const char* QUIRAINFO(HWND callerWindow, int16_t type);
int16_t QUIRAENDSESSION();
int16_t QUIRAGETAPPTYPE();
// Makes `window` the session's caller window, posts it message 1800 and
// answers the previous one; without a session 0.
HWND QUIRASETOWNERWINDOW(HWND window);

}  // extern "C"
