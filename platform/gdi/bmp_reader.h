// Windows bitmap files (.BMP) and packed DIBs, as bitmap resources hold
// them, read into surfaces. LoadBitmap is this plus Gdi::addBitmap.
//
// Read: the Windows 3 header (40 bytes, or longer later ones) and the OS/2
// core header (12 bytes); 1, 4, 8, 24 and 32 bits per pixel, uncompressed;
// bottom-up and top-down rows. A 1-bit bitmap whose two colours are black
// and white becomes a monochrome surface, as LoadBitmap makes a monochrome
// bitmap of it; anything else becomes colour. Compressed (RLE) bitmaps are
// refused with a clear error, as is any file whose sizes do not add up.
#pragma once

#include "platform/gdi/surface.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::gdi {

// `bytes` is a whole file (starting "BM") or a packed DIB (starting with
// its header).
std::optional<Surface> readBmp(std::string_view bytes, std::string* error = nullptr);

}  // namespace platform::gdi
