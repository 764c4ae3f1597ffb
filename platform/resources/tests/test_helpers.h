// Small helpers shared by the resource script tests.
#pragma once

#include <cstdio>
#include <string>

#include "platform/kernel/types.h"

// Styles print as hex, so a failing comparison shows which bits differ.
inline std::string hex(DWORD value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
    return text;
}
