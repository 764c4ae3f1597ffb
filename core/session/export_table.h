// The export table of QUIRA-VK: every export that is written, under its
// planned ordinal (export_ordinals.h).
#pragma once

#include "platform/kernel/image.h"

#include <vector>

namespace core {

std::vector<platform::Export> quiraVkExports();

}  // namespace core
