// The library as the machine loads it: its export table, its data segment
// and its menu resource.
#include "folioext/extension_state.h"
#include "folioext/quirafvx.h"

#include "platform/kernel/export_binding.h"
#include "platform/kernel/modules.h"

#include <string_view>

extern const std::string_view kQuirafvxResourceScript;
extern const std::string_view kQuirafvxIdsHeader;

namespace folioext {

namespace {

platform::Image makeImage()
{
    using platform::exportOf;
    platform::Image image = platform::libraryImage(kModuleName, kModuleName);
    image.exports = {
        exportOf<&FVEXTENSIONPROC>("FVEXTENSIONPROC", 1),
        exportOf<&QUIRAFOLIOIMPORT>("QUIRAFOLIOIMPORT", 2),
        exportOf<&GETACTIVEINFOBASESTATE>("GETACTIVEINFOBASESTATE", 3),
        exportOf<&GETNEWAPPENDFLAGS>("GETNEWAPPENDFLAGS", 4),
    };
    // Both slots start empty and the update request text cleared.
    image.makeInstance = [] { return std::make_unique<ExtensionState>(); };
    image.libMain = [](HINSTANCE) -> BOOL { return TRUE; };
    image.resourceScript = kQuirafvxResourceScript;
    image.resourceFile = "quirafvx.rc";
    image.resourceHeaders = {{"folioext/quirafvx_ids.h", kQuirafvxIdsHeader}};
    return image;
}

}  // namespace

ExtensionState& extensionState() { return platform::stateOf<ExtensionState>(quirafvxImage()); }

const platform::Image& quirafvxImage()
{
    static const platform::Image image = makeImage();
    return image;
}

platform::Manifest quirafvxManifest() { return platform::moduleManifest(kLibraryPath, quirafvxImage()); }

}  // namespace folioext
