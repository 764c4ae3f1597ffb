// The download delivery's exports: QUIRADOWNLOADTOAPP, which collects the
// open session's retrieval into temporary files and hands them to the
// session's target application, then ends the session; and the floating
// toolbar's registration and showing.
#pragma once

#include "core/delivery/download/application_dde.h"
#include "platform/kernel/types.h"

#include <cstdint>

extern "C" {

// The argument is not used (callers pass their window). The delivery
// result (delivery_results.h).
int16_t QUIRADOWNLOADTOAPP(HWND unused);
// Remembers the toolbar's window; 1.
int16_t QUIRAREGISTERTOOLBAR(HWND toolbar);
// 0 when no "QUIRABAR" module is loaded, else ShowWindow of the remembered
// toolbar window with the command.
int16_t QUIRASHOWTOOLBAR(int16_t command);

}  // extern "C"
