// The research client's main window: class "QuiraFrame", titled
// "QUIRA-MERVA Research Software Version 4.0". Minimising, maximising,
// restoring and activating are the window layer's; WM_CLOSE destroys it
// and ends the program's message loop. WM_PAINT paints the client's screen
// as it is at that moment (screen_painter.h); the window is invalidated
// whenever a transaction or a script changes what the screen shows. Its
// menu command kDownloadToFileCommand, or Ctrl+D, opens the "Download to
// File" dialog (download_dialog.h).
#pragma once

#include "platform/kernel/types.h"

namespace standin::research {

constexpr const char* kFrameClass = "QuiraFrame";
constexpr const char* kFrameTitle = "QUIRA-MERVA Research Software Version 4.0";

// Registers the class (once per program instance) and makes the window,
// shown as WinExec asked; 0 on failure.
HWND createFrameWindow(HINSTANCE instance, int show);

}  // namespace standin::research
