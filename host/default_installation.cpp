#include "host/default_installation.h"

namespace host {

platform::Manifest defaultManifest()
{
    platform::Manifest m = platform::kernelManifest();
    return m;
}

}  // namespace host
