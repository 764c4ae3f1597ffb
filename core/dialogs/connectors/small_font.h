// The small font of the research dialog's hint texts, owned: made when
// asked for, deleted with its owner (after the windows that show it).
#pragma once

#include "platform/kernel/types.h"

namespace core {

class SmallFont {
public:
    SmallFont() = default;
    ~SmallFont();
    SmallFont(const SmallFont&) = delete;
    SmallFont& operator=(const SmallFont&) = delete;

    // "MS Sans Serif", height 8 logical units, every other attribute zero;
    // 0 when the font cannot be made.
    HFONT get();

private:
    HFONT font_ = 0;
};

}  // namespace core
