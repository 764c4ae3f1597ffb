// The libraries a command loads by name for its own length: the core
// library QUIRA-VK with the seven entry points the commands rely on, and
// the dialog hook library DLGTRAP. Each is freed when the object goes.
#pragma once

#include "platform/kernel/types.h"

#include <cstdint>

namespace folioext {

class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* file);
    ~LoadedLibrary();
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    bool loaded() const { return handle_ >= 32; }
    FARPROC find(const char* name) const;

private:
    HINSTANCE handle_ = 0;
};

struct CoreEntryPoints {
    using Dialog = int16_t (*)(HWND, const char*, const char*, const char*, const char*, int16_t, int16_t, int16_t);
    using Data = int16_t (*)(HWND);
    using DownloadToApp = int16_t (*)(HWND);
    // Fourteen 16-bit words, all passed as 0: a far text, three numbers,
    // three far texts, a number, a far text.
    using ConfigOptions = int16_t (*)(const char*, int16_t, int16_t, int16_t, const char*, const char*, const char*,
                                      int16_t, const char*);
    using EndSession = int16_t (*)();
    using GetAppType = int16_t (*)();
    using About = int16_t (*)();

    Dialog dialog = nullptr;
    Data data = nullptr;
    DownloadToApp downloadToApp = nullptr;
    ConfigOptions configOptions = nullptr;
    EndSession endSession = nullptr;
    GetAppType getAppType = nullptr;
    About about = nullptr;
};

// QUIRA-VK.DLL, usable only when it loaded and exports all seven entry
// points. Not there yet: the core library's download delivery
// (QUIRADownloadToApp) is still being built, and until the core library
// exports it this lookup fails, so the research commands, Options and
// About stop silently after their DLGTRAP step.
class CoreLibrary {
public:
    CoreLibrary();
    bool usable() const { return usable_; }
    const CoreEntryPoints& entry() const { return entry_; }

private:
    LoadedLibrary library_;
    CoreEntryPoints entry_;
    bool usable_ = false;
};

// Starts the research client and the toolbar when they do not run, through
// DLGTRAP.DLL, and waits `pauseCount` + 1 quarter seconds when asked (a
// negative count: no wait). Nothing happens when the library is missing.
void startResearchToolbar(const char* dlgtrapFile, int16_t pauseCount);

}  // namespace folioext
