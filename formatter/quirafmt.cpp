/*
 * Describes the library to the platform as an image with one export, and turns that export's plain
 * 16-bit arguments into a Settings for formatDownload. The manifest and the export's state lookup
 * both go through the one image built here.
 */
#include "formatter/quirafmt.h"

#include "formatter/format_call.h"
#include "platform/kernel/export_binding.h"
#include "platform/kernel/modules.h"

namespace formatter {

const platform::Image& quirafmtImage()
{
    static const platform::Image image = [] {
        platform::Image img = platform::libraryImage(kModuleName, kModuleName);
        img.exports = {platform::exportOf<&FMT_QRFRM>(kExportName, 1)};
        img.makeInstance = [] { return std::make_unique<FormatterInstance>(); };
        img.libMain = [](HINSTANCE) { return TRUE; };
        return img;
    }();
    return image;
}

platform::Manifest quirafmtManifest() { return platform::moduleManifest(kLibraryPath, quirafmtImage()); }

}  // namespace formatter

extern "C" int16_t FMT_QRFRM(int16_t bodyOnly, int16_t dropRunningHeads, int16_t dropPageLines, int16_t documentIdLine,
                             int16_t layout, int16_t lineWidth, const char* inputPath, const char* outputPath,
                             int16_t openMode)
{
    using namespace formatter;
    // Held by reference, so a change to the at-line-start flag during this call is still there for
    // the next one.
    auto& segment = platform::stateOf<FormatterInstance>(quirafmtImage());
    Settings settings;
    // Any nonzero value switches an option on, -1 as well as 1.
    settings.bodyOnly = bodyOnly != 0;
    settings.dropRunningHeads = dropRunningHeads != 0;
    settings.dropPageLines = dropPageLines != 0;
    settings.documentIdLine = documentIdLine != 0;
    settings.layout = layoutFromNumber(layout);
    settings.lineWidth = lineWidth;
    // A null path becomes an empty one, since a string must not be built from a null pointer.
    settings.inputPath = inputPath ? inputPath : "";
    settings.outputPath = outputPath ? outputPath : "";
    // Only 91 appends; every other value, 0 included, leaves append false.
    settings.append = openMode == kOpenModeAppend;
    return formatDownload(settings, segment.reflowAtLineStart);
}
