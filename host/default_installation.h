// What a fresh machine's drive holds for `tessaline run` and the demo: the
// kernel's directories plus every module and stand-in linked into the
// program, at the paths the default configuration names.
#pragma once

#include "platform/kernel/installation.h"

namespace host {

platform::Manifest defaultManifest();

}  // namespace host
