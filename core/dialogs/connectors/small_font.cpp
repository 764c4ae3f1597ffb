/*
 * Creates the font on the first get() and reuses that handle; after a failure the next call tries
 * again.
 */
#include "core/dialogs/connectors/small_font.h"

#include "platform/gdi/objects_api.h"

namespace core {

SmallFont::~SmallFont()
{
    if (font_)
        DeleteObject(font_);
}

HFONT SmallFont::get()
{
    if (!font_)
        font_ = CreateFont(8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    return font_;
}

}  // namespace core
