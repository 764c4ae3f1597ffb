#include "platform/user/dialogs/dialog_units.h"

namespace platform::user {

CharMetrics fontMetricsFor(HFONT font)
{
    // The drawing layer answers real metrics here once its fonts are part
    // of the build; until then every font measures as the system font.
    (void)font;
    return kSystemFontMetrics;
}

}  // namespace platform::user

LONG GetDialogBaseUnits()
{
    using platform::user::kSystemFontMetrics;
    return MAKELONG(static_cast<WORD>(kSystemFontMetrics.averageWidth), static_cast<WORD>(kSystemFontMetrics.height));
}
