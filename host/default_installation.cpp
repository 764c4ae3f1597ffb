#include "host/default_installation.h"

#include "core/resources/install/default_files.h"
#include "formatter/quirafmt.h"

namespace host {

platform::Manifest defaultManifest()
{
    platform::Manifest m = platform::kernelManifest();
    m.append(core::configurationManifest());
    m.append(formatter::quirafmtManifest());
    return m;
}

}  // namespace host
