#include "core/session/quira_vk_image.h"

#include "core/resources/bitmaps/dialog_bitmaps.h"
#include "core/resources/quira_vk_script.h"
#include "core/session/export_table.h"
#include "core/session/library_lifecycle.h"
#include "core/session/library_state.h"
#include "platform/kernel/modules.h"

#include <iterator>
#include <string>
#include <memory>

namespace core {

const platform::Image& quiraVkImage()
{
    static const platform::Image image = [] {
        platform::Image img = platform::libraryImage(kQuiraVkModuleName, kQuiraVkModuleName);
        img.exports = quiraVkExports();
        platform::Import tabsheet;
        tabsheet.file = kTabsheetFile;
        tabsheet.names.assign(std::begin(kTabsheetImports), std::end(kTabsheetImports));
        img.imports = {tabsheet};
        img.makeInstance = [] { return std::make_unique<LibraryState>(); };
        img.libMain = [](HINSTANCE instance) { return startLibrary(libraryState(), instance); };
        img.wep = [] { stopLibrary(libraryState()); };
        img.resourceScript = kQuiraVkResourceScript;
        img.resourceFile = kQuiraVkResourceFile;
        img.resourceHeaders = quiraVkResourceHeaders();
        return img;
    }();
    return image;
}

LibraryState& libraryState() { return platform::stateOf<LibraryState>(quiraVkImage()); }

platform::Manifest quiraVkManifest()
{
    platform::Manifest manifest;
    manifest.module(kQuiraVkLibraryPath, quiraVkImage());
    // The directory constant ends in a backslash, so the file name is appended directly.
    for (const BitmapFile& bitmap : dialogBitmapFiles())
        manifest.text(std::string(kQuiraVkDirectory) + bitmap.name, bitmap.bytes);
    return manifest;
}

}  // namespace core
