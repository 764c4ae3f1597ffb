// Finding or starting the research client.
#pragma once

#include "platform/kernel/types.h"

#include <cstdint>

namespace core {

// How long a started research client may take to show its main window
// before the start counts as failed (string 1000).
inline constexpr uint32_t kClientWindowWaitSeconds = 120;

}  // namespace core

// 1 when the research client runs at the end, else 0. A client already
// running is shown minimised without taking the focus; otherwise it is
// started from the ApplicationTable's row of type 5 and the DDE instance is
// made afresh, dropping the session's conversation.
extern "C" int16_t QUIRALOADQUIRA();
