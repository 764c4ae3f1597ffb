/*
 * Builds the manifest that places three default INI texts, defined elsewhere as global constants,
 * under their full paths in the Windows directory.
 */
#include "core/resources/install/default_files.h"

#include <string_view>

extern const std::string_view kDefaultQuiraVkIni;
extern const std::string_view kDefaultQuiraIni;
extern const std::string_view kDefaultQuiraSrcIni;

namespace core {

platform::Manifest configurationManifest()
{
    platform::Manifest manifest;
    manifest.text("C:\\WINDOWS\\QUIRA-VK.INI", kDefaultQuiraVkIni)
        .text("C:\\WINDOWS\\QUIRA.INI", kDefaultQuiraIni)
        .text("C:\\WINDOWS\\QUIRASRC.INI", kDefaultQuiraSrcIni);
    return manifest;
}

}  // namespace core
