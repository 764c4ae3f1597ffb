// The system colours (COLOR_*), per machine, starting from the Windows 3.1
// default colour scheme.
#pragma once

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/gdi_types.h"

#include <array>

namespace platform::gdi {

class SystemColors {
public:
    SystemColors();
    // 0 for an index Windows 3.1 does not have.
    COLORREF get(int index) const;
    void set(int index, COLORREF color);
    static COLORREF windowsDefault(int index);

private:
    std::array<COLORREF, kSystemColorCount> colors_{};
};

}  // namespace platform::gdi
