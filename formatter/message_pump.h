// The message pump the formatter runs after every line it reads, so that the
// host stays responsive while a long file is formatted: every waiting
// message is dispatched, and a PeekMessage that finds nothing lets the other
// tasks have a turn and returns.
#pragma once

#include <cstdint>

namespace formatter {

void pumpMessages();
// The pump run `times` times in a row, with nothing done between them.
void pumpMessages(uint64_t times);

}  // namespace formatter
