// The WordPerfect variants of the entry points: each makes the ordinary
// call, then stores its text arguments into the macro variables
// "WPTmpVar1" to "WPTmpVar5" (in that order, after the call), and answers
// what the ordinary call answered. Before WPQUIRALOADDLL, or when it
// failed, they store nothing. The library's link to SHWIN20.DLL is one for
// all callers, made by WPQUIRALOADDLL and dropped by WPQUIRAFREEDLL.
#pragma once

#include "platform/kernel/types.h"

#include <cstdint>

extern "C" {
// The extra text is stored, but QUIRADIALOG's last two words (where a far
// pointer to it would travel) get 0: QUIRADIALOG reads nothing from them.
int16_t WPQUIRADIALOG(HWND window, const char* request, const char* client, const char* callerTitle,
                      const char* version, int16_t function, const char* extra);
const char* WPDLOBSTER(const char* text, int16_t operation);
int16_t WPDLASTCHAR(const char* text, const char* character);
const char* WPDGETINITEXT(const char* section, const char* key, const char* file);
int16_t WPDGETFILES(const char* pattern);
int16_t WPGETMENUSTRING(HMENU menu, uint16_t item, char* buffer, int16_t size, uint16_t flags);
int16_t WPQUIRALOADDLL();
int16_t WPQUIRAFREEDLL();
}
