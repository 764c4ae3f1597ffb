/*
 * Turns a font handle into pixel metrics, measured once on a memory DC and then kept in a
 * per-machine cache that fontMetricsFor consults first. Without a font or a current task nothing
 * is drawn or cached, and the fixed system font metrics answer instead. textExtentIn measures real
 * text and falls back on those average widths, while createDialogFont goes the other way, from a
 * point size to a font.
 */
#include "platform/user/dialogs/dialog_units.h"

#include "platform/gdi/dc_api.h"
#include "platform/gdi/objects_api.h"
#include "platform/gdi/text_api.h"
#include "platform/kernel/machine.h"

#include <cstring>
#include <map>

namespace platform::user {

namespace {

constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kScreenDotsPerInch = 96;
constexpr int kPointsPerInch = 72;

// Fonts measured before, by handle; a handle reused for another font is
// noticed by its description.
struct MeasuredFonts {
    explicit MeasuredFonts(Machine&) {}
    struct Entry {
        LOGFONT description{};
        CharMetrics metrics;
    };
    std::map<HFONT, Entry> byHandle;
};

bool describe(HFONT font, LOGFONT& out) { return GetObject(font, sizeof out, &out) == static_cast<int>(sizeof out); }

// Runs `measure` with the font selected into a memory DC; false when the
// font or the DC cannot be had.
template <typename F>
bool withFont(HFONT font, F measure)
{
    HDC dc = CreateCompatibleDC(0);
    if (!dc)
        return false;
    // A zero return means the font was not selected, so `measure` is skipped. Otherwise the old
    // object goes back in before DeleteDC, so that the caller's font is not left selected in a DC.
    HGDIOBJ old = SelectObject(dc, font);
    bool ok = old != 0;
    if (ok) {
        measure(dc);
        SelectObject(dc, old);
    }
    DeleteDC(dc);
    return ok;
}

}  // namespace

CharMetrics fontMetricsFor(HFONT font)
{
    if (!font || !Task::current())
        return kSystemFontMetrics;
    LOGFONT description{};
    if (!describe(font, description))
        return kSystemFontMetrics;
    auto& cache = Machine::current().service<MeasuredFonts>().byHandle;
    // A handle match alone is not enough: the whole LOGFONT must be equal byte for byte, otherwise
    // the font is measured again and its entry overwritten.
    if (auto it = cache.find(font);
        it != cache.end() && std::memcmp(&it->second.description, &description, sizeof description) == 0)
        return it->second.metrics;
    CharMetrics m = kSystemFontMetrics;
    bool ok = withFont(font, [&](HDC dc) {
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        SIZE extent{};
        GetTextExtentPoint(dc, kAlphabet, 52, &extent);
        // Divides by 52 in two steps, rounding to nearest: an extent of 390 gives 15, then 16 / 2
        // = 8; 364 gives 14, then 15 / 2 = 7. The lower bound of 1 keeps DialogUnits from dividing
        // by zero.
        m.averageWidth = std::max(1, (extent.cx / 26 + 1) / 2);
        m.height = std::max<int>(1, tm.tmHeight);
    });
    if (!ok)
        return kSystemFontMetrics;
    cache[font] = {description, m};
    return m;
}

int textExtentIn(HFONT font, const std::string& text)
{
    if (!font || !Task::current())
        return static_cast<int>(text.size()) * kSystemFontMetrics.averageWidth;
    // This estimate stands when the font cannot be selected or the extent call fails.
    int width = static_cast<int>(text.size()) * fontMetricsFor(font).averageWidth;
    withFont(font, [&](HDC dc) {
        SIZE extent{};
        if (GetTextExtentPoint(dc, text.c_str(), static_cast<int>(text.size()), &extent))
            width = extent.cx;
    });
    return width;
}

HFONT createDialogFont(int pointSize, const std::string& face)
{
    // Negative, so that GDI takes it as character height, not cell height. 8 points: -(768 + 36) /
    // 72 = -11 pixels.
    int height = -(pointSize * kScreenDotsPerInch + kPointsPerInch / 2) / kPointsPerInch;
    return CreateFont(height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, face.c_str());
}

}  // namespace platform::user

LONG GetDialogBaseUnits()
{
    using platform::user::kSystemFontMetrics;
    return MAKELONG(static_cast<WORD>(kSystemFontMetrics.averageWidth), static_cast<WORD>(kSystemFontMetrics.height));
}
