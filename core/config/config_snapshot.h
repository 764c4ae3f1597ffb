// The session settings: what a research session takes from the
// configuration files when it starts. One snapshot lives in the core
// library's state and is replaced at every session start; the Options
// dialog updates the timeout, page threshold, Riru-Viva format and client
// ID mask in it at once when it saves them, so a running session uses the
// new values.
#pragma once

#include "platform/kernel/types.h"

#include <cstdint>
#include <string>

namespace core::config {

struct ConfigSnapshot {
    std::string clientIniPath;    // the research client's configuration file, 300 characters at most
    uint16_t timeoutMinutes = 5;  // 5-15
    uint16_t pageThreshold = 5;   // 1-25
    bool riruVivaOutline = true;
    std::string clientIdMask;       // 32 characters at most
    std::string ruzaruvuSelection;  // 64 characters at most
    int16_t validationMode = 0;     // from the research client's file
};

// Key Validation of the research client's file: non-zero when the client ID
// comes from the client validation program. 0 when no file is named yet
// (before the first session) or the key is missing.
int16_t readValidationMode(const char* clientIniPath);

// Fills the snapshot from QUIRA-VK.INI (`file`) and the research client's
// file it names; string resources of `module` give the paragraph spellings
// and "Any". Missing keys take their defaults and out-of-range numbers their
// replacements, so loading always succeeds.
//
// The session's own part of loading (clearing its pending error text and
// the remembered logon ID) belongs to the session record and is done by the
// session entry.
void loadSessionSettings(ConfigSnapshot& snapshot, HINSTANCE module, const char* file);

}  // namespace core::config
