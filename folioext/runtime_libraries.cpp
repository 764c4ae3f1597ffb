#include "folioext/runtime_libraries.h"

#include "platform/kernel/modules.h"

namespace folioext {

namespace {

constexpr char kCoreLibraryFile[] = "QUIRA-VK.DLL";

template <typename F>
bool lookUp(const LoadedLibrary& library, const char* name, F& proc)
{
    proc = reinterpret_cast<F>(library.find(name));
    return proc != nullptr;
}

}  // namespace

LoadedLibrary::LoadedLibrary(const char* file) : handle_(LoadLibrary(file)) {}

LoadedLibrary::~LoadedLibrary()
{
    if (loaded())
        FreeLibrary(handle_);
}

FARPROC LoadedLibrary::find(const char* name) const { return loaded() ? GetProcAddress(handle_, name) : nullptr; }

CoreLibrary::CoreLibrary() : library_(kCoreLibraryFile)
{
    if (!library_.loaded())
        return;
    // All seven, in this order; one missing makes the library unusable.
    usable_ = lookUp(library_, "QUIRADialog", entry_.dialog) && lookUp(library_, "QUIRAData", entry_.data) &&
              lookUp(library_, "QUIRADownloadToApp", entry_.downloadToApp) &&
              lookUp(library_, "QUIRAConfigOptions", entry_.configOptions) &&
              lookUp(library_, "QUIRAEndSession", entry_.endSession) &&
              lookUp(library_, "QUIRAGetAppType", entry_.getAppType) && lookUp(library_, "dQUIRAAbout", entry_.about);
}

void startResearchToolbar(const char* dlgtrapFile, int16_t pauseCount)
{
    using StartToolbar = int16_t (*)();
    using Pause = int16_t (*)(int16_t);
    const LoadedLibrary dlgtrap(dlgtrapFile);
    if (!dlgtrap.loaded())
        return;
    if (auto start = reinterpret_cast<StartToolbar>(dlgtrap.find("dhStartQuiraToolbar")))
        start();
    if (pauseCount >= 0)
        if (auto pause = reinterpret_cast<Pause>(dlgtrap.find("dhPause")))
            pause(pauseCount);
}

}  // namespace folioext
