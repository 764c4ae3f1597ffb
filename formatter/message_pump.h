// The message pump the formatter runs after every line it reads, so that the
// host stays responsive while a long file is formatted. It returns at once
// when nothing is pending.
#pragma once

namespace formatter {

void pumpMessages();

}  // namespace formatter
