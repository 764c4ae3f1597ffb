#include "core/delivery/download/folio_delivery.h"

#include "core/delivery/download/delivery_results.h"
#include "platform/kernel/kernel.h"
#include "platform/user/user.h"

namespace core::delivery {

namespace {

// The extension library for one delivery.
class LoadedExtension {
public:
    LoadedExtension() : handle_(LoadLibrary(kExtensionLibrary)) {}
    ~LoadedExtension()
    {
        if (loaded())
            FreeLibrary(handle_);
    }
    LoadedExtension(const LoadedExtension&) = delete;
    LoadedExtension& operator=(const LoadedExtension&) = delete;
    bool loaded() const { return handle_ >= 32; }
    FolioImportProc import() const { return reinterpret_cast<FolioImportProc>(GetProcAddress(handle_, kImportExport)); }

private:
    HINSTANCE handle_;
};

}  // namespace

int16_t deliverToFolio(config::ConfigState& config, config::AppType appType, const DeliveryList& list)
{
    if (FindWindow(kFolioFrameClass, nullptr) == 0) {
        const std::string path = config.applications.pathByType(kFolioProgramType);
        if (path.empty())
            return kNoProgram;
        if (WinExec(path.c_str(), SW_SHOWMAXIMIZED) < 32)
            return kStartFailed;
    }
    const LoadedExtension extension;
    if (!extension.loaded())
        return kNoExtensionLibrary;
    // A library without the export imports nothing, rather than calling
    // through a null address.
    if (const FolioImportProc import = extension.import())
        for (const auto& item : list.items())
            import(config::numberOf(appType), item->temporaryPath().c_str(), item->targetPath().c_str(),
                   item->name().c_str());
    return kDelivered;
}

}  // namespace core::delivery
