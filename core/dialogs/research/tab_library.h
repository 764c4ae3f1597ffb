// The tab dialog library's exports the research dialog calls, reached
// through the library's module (QUIRA-VK links it at load time), never by
// a direct call into its code. A missing export does nothing.
#pragma once

#include "platform/kernel/types.h"

#include <cstdint>

namespace core::research {

void tabSwitch(int16_t borderId, int16_t tab, bool setFocus);
// 1 when a tab of `parent` took the character.
int16_t tabSwitcherAccelerator(HWND parent, char character);
void pushTabDialog();
void popTabDialog();
void copyTabLabel(const char* label, char* destination, uint16_t bytes);

}  // namespace core::research
