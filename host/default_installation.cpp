#include "host/default_installation.h"

#include "core/resources/install/default_files.h"

namespace host {

platform::Manifest defaultManifest()
{
    platform::Manifest m = platform::kernelManifest();
    m.append(core::configurationManifest());
    return m;
}

}  // namespace host
