// The configuration files a default installation lays out for the core
// library: QUIRA-VK.INI, the research client's quira.ini and the sample
// source catalogue quirasrc.ini, all in the Windows directory. The files
// themselves are beside this header; README.md there says what they hold.
#pragma once

#include "platform/kernel/installation.h"

namespace core {

platform::Manifest configurationManifest();

}  // namespace core
