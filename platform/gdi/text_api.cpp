/*
 * Implements text output and measurement on top of a DC's realized font. An output call finds the
 * DC and its canvas, cuts the text to its count, masks it if the Gdi asks for that, measures it
 * into a run of offsets, places the run by the DC's alignment and hands it to drawRun, which does
 * the glyph painting. DrawText takes its lines and offsets from layoutText instead. The calls that
 * only measure need no canvas and work on the text as given, without masking. The current position
 * changes only in placeText, under TA_UPDATECP.
 */
#include "platform/gdi/text_api.h"

#include "platform/gdi/gdi_service.h"
#include "platform/gdi/text_layout.h"
#include "platform/kernel/machine.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

using platform::gdi::Box;
using platform::gdi::Canvas;
using platform::gdi::DeviceContext;
using platform::gdi::Gdi;
using platform::gdi::Paint;
using platform::gdi::RealizedFont;
using platform::gdi::Region;

namespace {

// A null text counts as empty and a negative count means up to the terminator. Otherwise the count
// is an upper bound: strnlen stops at an earlier terminator, so "abc" with count 10 gives 3
// characters. The result points into the caller's buffer.
std::string_view textOf(LPCSTR text, int count)
{
    if (!text)
        return {};
    if (count < 0)
        return std::string_view(text);
    return std::string_view(text, strnlen(text, static_cast<size_t>(count)));
}

// A line of glyphs ready to draw: its characters and where each starts,
// relative to the line's start.
struct GlyphRun {
    // A view, so the text behind it must outlive the run. drawRun indexes chars and offsets
    // together, which needs one offset per character.
    std::string_view chars;
    std::vector<int> offsets;
    const std::vector<bool>* underlined = nullptr;  // mnemonic underlines, per character
    bool skipTabs = false;                          // tabs expanded into space
    int width = 0;
};

// Adds up advances from zero: widths 5, 6 and 7 give offsets 0, 5, 11 and a run width of 18. When
// dx is given it replaces the font's advances and must hold an entry for each character in chars.
GlyphRun measureRun(RealizedFont& font, std::string_view chars, const int16_t* dx)
{
    GlyphRun run;
    run.chars = chars;
    int x = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        run.offsets.push_back(x);
        x += dx ? dx[i] : font.advance(static_cast<unsigned char>(chars[i]));
    }
    run.width = x;
    return run;
}

// The run of a tabbed text starting at logical x `start`, its tab stops
// counted from logical x `origin`.
GlyphRun tabbedRun(RealizedFont& font, std::string_view chars, int start, int origin, int tabCount,
                   const int16_t* stops)
{
    // A positive value means evenly spaced stops. It stays 0 for a list of several stops, which is
    // how the loop below tells the two cases apart. A null stops pointer is handled as if no stops
    // were given.
    int every = 0;
    if (tabCount <= 0 || !stops)
        every = platform::gdi::kDefaultTabCharacters * font.metrics().tmAveCharWidth;
    else if (tabCount == 1)
        every = stops[0];
    GlyphRun run;
    run.chars = chars;
    run.skipTabs = true;
    int x = start;
    for (char c : chars) {
        run.offsets.push_back(x - start);
        if (c != '\t') {
            x += font.advance(static_cast<unsigned char>(c));
            continue;
        }
        // The fallback, kept when neither branch below finds a stop. A single stop of zero or less
        // ends here too, which keeps it out of the division.
        int next = x + font.advance(' ');  // after the last stop, or with stops that make no sense
        if (every > 0) {
            int passed = x - origin;
            // Plain division rounds toward zero, which would skip a stop left of the origin. With
            // every = 8 and passed = -5 this gives -1, so next is the origin itself; with passed =
            // 16 it gives 2, so a tab sitting on a stop moves on to 24.
            int stopsPassed = passed >= 0 ? passed / every : -((-passed + every - 1) / every);  // rounded down
            next = origin + (stopsPassed + 1) * every;
        } else if (every == 0 && tabCount > 1) {
            // Takes the first stop in list order that lies strictly right of x, so the list has to
            // be ascending for this to be the nearest one.
            for (int i = 0; i < tabCount; ++i)
                if (origin + stops[i] > x) {
                    next = origin + stops[i];
                    break;
                }
        }
        x = next;
    }
    run.width = x - start;
    return run;
}

// Draws a run with its pen start at surface point x and its cell's top at
// `top`; the background and the font's own underline and strike-out
// cover the whole run.
void drawRun(Canvas& canvas, RealizedFont& font, int x, int top, const GlyphRun& run, COLORREF color,
             std::optional<COLORREF> background)
{
    const TEXTMETRIC& tm = font.metrics();
    int baseline = top + tm.tmAscent;
    // Has to come before the glyphs, since it fills the whole cell and would cover them.
    if (background)
        canvas.fill({x, top, x + run.width, top + tm.tmHeight}, Paint::solidColor(*background), R2_COPYPEN);
    Paint ink = Paint::solidColor(color);
    for (size_t i = 0; i < run.chars.size(); ++i) {
        unsigned char ch = static_cast<unsigned char>(run.chars[i]);
        // The tab's space is already in the offsets of the characters after it. Without skipTabs a
        // tab is drawn as whatever glyph the font has for it.
        if (ch == '\t' && run.skipTabs)
            continue;
        const auto& g = font.glyph(ch);
        // The mask is placed from the pen position by the glyph's own left and top, with top
        // counted upward from the baseline. A glyph without ink skips only this step, so its
        // mnemonic underline is still drawn.
        if (!g.ink.empty())
            canvas.paintMask(x + run.offsets[i] + g.left, baseline - g.top, g.width, g.height, g.ink.data(), color);
        if (run.underlined && (*run.underlined)[i]) {
            int under = baseline + font.underlineOffset();
            canvas.fill({x + run.offsets[i], under, x + run.offsets[i] + g.advance, under + font.underlineThickness()},
                        ink, R2_COPYPEN);
        }
    }
    if (tm.tmUnderlined) {
        int under = baseline + font.underlineOffset();
        canvas.fill({x, under, x + run.width, under + font.underlineThickness()}, ink, R2_COPYPEN);
    }
    if (tm.tmStruckOut) {
        int strike = baseline - font.strikeoutOffset();
        canvas.fill({x, strike, x + run.width, strike + font.underlineThickness()}, ink, R2_COPYPEN);
    }
}

// The text to draw: as given, or with the machine's secrets masked while a
// picture that leaves the machine is drawn (`store` keeps that copy).
std::string_view drawnText(Gdi& gdi, std::string_view chars, std::string& store)
{
    // Without masking the result still points at the caller's text and store stays untouched. With
    // masking it points into store, so store must live until the run has been drawn.
    if (!gdi.maskSecrets || chars.empty())
        return chars;
    store = platform::Machine::current().events().masked(std::string(chars));
    return store;
}

// What one output call works with. Everything but the canvas and origin is a reference into the
// Gdi's objects, so it is meant to live no longer than the call.
struct TextCall {
    Gdi& gdi;
    DeviceContext& dc;
    Canvas canvas;
    POINT origin;
    RealizedFont& font;
};

// Gives nothing when the handle names no DC or the DC has no canvas; callers turn that into their
// own failure value.
std::optional<TextCall> begin(HDC hdc)
{
    Gdi& gdi = Gdi::current();
    DeviceContext* dc = gdi.findDc(hdc);
    if (!dc)
        return std::nullopt;
    auto canvas = gdi.canvas(*dc);
    if (!canvas)
        return std::nullopt;
    return TextCall{gdi, *dc, std::move(*canvas), gdi.surfaceOrigin(*dc), gdi.fontOf(*dc)};
}

// The cell top and pen start of a TextOut/ExtTextOut call per the DC's
// text alignment, in logical coordinates; moves the current position with
// TA_UPDATECP.
POINT placeText(DeviceContext& dc, const TEXTMETRIC& tm, int x, int y, int width)
{
    UINT align = dc.state.textAlign;
    if (align & TA_UPDATECP) {
        x = dc.state.position.x;
        y = dc.state.position.y;
    }
    int start = x;
    // TA_CENTER contains the TA_RIGHT bit, so it must be compared whole and tested first, or
    // centred text would be taken for right-aligned. TA_BASELINE contains TA_BOTTOM in the same
    // way below.
    if ((align & TA_CENTER) == TA_CENTER)
        start = x - width / 2;
    else if (align & TA_RIGHT)
        start = x - width;
    int top = y;
    if ((align & TA_BASELINE) == TA_BASELINE)
        top = y - tm.tmAscent;
    else if (align & TA_BOTTOM)
        top = y - tm.tmHeight;
    if (align & TA_UPDATECP) {
        // The position moves to the far end of the text in the direction it was laid: with x = 100
        // and width 40, left alignment leaves 140, right alignment 60 and centring 100. The y
        // stored is the reference y, not the cell top.
        int next = (align & TA_CENTER) == TA_CENTER ? x : (align & TA_RIGHT) ? x - width : x + width;
        dc.state.position = {clampTo16(next), clampTo16(y)};
    }
    return {clampTo16(start), clampTo16(top)};
}

platform::gdi::TextMeasure measureFor(RealizedFont& font, UINT format)
{
    const TEXTMETRIC& tm = font.metrics();
    platform::gdi::TextMeasure m;
    // Under DT_TABSTOP the bit of DT_EXTERNALLEADING belongs to the tab size, so it must not add
    // leading.
    m.lineHeight = tm.tmHeight + ((format & DT_EXTERNALLEADING) && !(format & DT_TABSTOP) ? tm.tmExternalLeading : 0);
    m.averageWidth = tm.tmAveCharWidth;
    // Holds the font by reference, so the measure must not outlive it.
    m.advance = [&font](unsigned char c) { return font.advance(c); };
    return m;
}

}  // namespace

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count, const int16_t* dx)
{
    auto t = begin(hdc);
    if (!t)
        return FALSE;
    DeviceContext& dc = t->dc;
    // Logical to device through the DC's mapping, then to the surface by adding the DC's origin
    // there.
    auto sx = [&](int lx) { return dc.toDeviceX(lx) + t->origin.x; };
    auto sy = [&](int ly) { return dc.toDeviceY(ly) + t->origin.y; };
    std::optional<Box> box;
    if (rect)
        box = Box{sx(rect->left), sy(rect->top), sx(rect->right), sy(rect->bottom)};
    // Done before the empty-text return, so a call with no text can still be used to fill a
    // rectangle with the background colour.
    if (box && (options & ETO_OPAQUE))
        t->canvas.fill(*box, Paint::solidColor(dc.state.bkColor), R2_COPYPEN);
    std::string masked;
    std::string_view chars = drawnText(t->gdi, textOf(text, static_cast<int>(count)), masked);
    if (chars.empty())
        return TRUE;
    GlyphRun run = measureRun(t->font, chars, dx);
    POINT at = placeText(dc, t->font.metrics(), x, y, run.width);
    Canvas* target = &t->canvas;
    std::optional<Canvas> clipped;
    if (box && (options & ETO_CLIPPED)) {
        // The narrowed clip goes into a second canvas on the same surface. It is declared outside
        // this block because target points to it until drawRun is done.
        Region r = t->canvas.clip();
        r.intersect(*box);
        clipped.emplace(t->canvas.surface(), std::move(r));
        target = &*clipped;
    }
    std::optional<COLORREF> background;
    if (dc.state.bkMode == OPAQUE)
        background = dc.state.bkColor;
    drawRun(*target, t->font, sx(at.x), sy(at.y), run, dc.state.textColor, background);
    return TRUE;
}

BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count)
{
    // Rejected here because textOf would read a negative count as "up to the terminator".
    if (count < 0)
        return FALSE;
    return ExtTextOut(hdc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

int DrawText(HDC hdc, LPCSTR text, int count, RECT* rect, UINT format)
{
    if (!rect)
        return 0;
    Gdi& gdi = Gdi::current();
    DeviceContext* dc = gdi.findDc(hdc);
    if (!dc)
        return 0;
    RealizedFont& font = gdi.fontOf(*dc);
    Box area = Box::from(*rect);
    std::string masked;
    std::string_view chars = (format & DT_CALCRECT) ? textOf(text, count) : drawnText(gdi, textOf(text, count), masked);
    platform::gdi::TextLayout layout = platform::gdi::layoutText(chars, format, area, measureFor(font, format));
    // Only right and bottom are written; left and top stay the caller's. Returning here means
    // measuring works even when the DC has no canvas.
    if (format & DT_CALCRECT) {
        rect->right = clampTo16(layout.extent.right);
        rect->bottom = clampTo16(layout.extent.bottom);
        return layout.result;
    }
    auto canvas = gdi.canvas(*dc);
    if (!canvas)
        return 0;
    POINT origin = gdi.surfaceOrigin(*dc);
    auto sx = [&](int lx) { return dc->toDeviceX(lx) + origin.x; };
    auto sy = [&](int ly) { return dc->toDeviceY(ly) + origin.y; };
    // The same overlap as in measureFor: with DT_TABSTOP this bit is part of the tab size.
    bool noClip = (format & DT_NOCLIP) && !(format & DT_TABSTOP);
    if (!noClip) {
        Region r = canvas->clip();
        r.intersect(Box{sx(area.left), sy(area.top), sx(area.right), sy(area.bottom)});
        canvas.emplace(canvas->surface(), std::move(r));
    }
    std::optional<COLORREF> background;
    if (dc->state.bkMode == OPAQUE)
        background = dc->state.bkColor;
    for (const auto& line : layout.lines) {
        // The run borrows the line's text and underline flags, which layout keeps alive through
        // the loop. Line positions are logical and are mapped here.
        GlyphRun run;
        run.chars = line.text;
        run.offsets = line.offsets;
        run.underlined = &line.underlined;
        run.skipTabs = (format & DT_EXPANDTABS) != 0;
        run.width = line.width;
        drawRun(*canvas, font, sx(line.x), sy(line.y), run, dc->state.textColor, background);
    }
    return layout.result;
}

LONG TabbedTextOut(HDC hdc, int x, int y, LPCSTR text, int count, int tabCount, const int16_t* tabStops, int tabOrigin)
{
    auto t = begin(hdc);
    if (!t || count < 0)
        return 0;
    DeviceContext& dc = t->dc;
    UINT align = dc.state.textAlign;
    // Tab stops depend on where the text starts, so the start is read before placeText moves the
    // current position.
    int start = (align & TA_UPDATECP) ? dc.state.position.x : x;
    std::string masked;
    GlyphRun run =
        tabbedRun(t->font, drawnText(t->gdi, textOf(text, count), masked), start, tabOrigin, tabCount, tabStops);
    POINT at = placeText(dc, t->font.metrics(), x, y, run.width);
    std::optional<COLORREF> background;
    if (dc.state.bkMode == OPAQUE)
        background = dc.state.bkColor;
    drawRun(t->canvas, t->font, dc.toDeviceX(at.x) + t->origin.x, dc.toDeviceY(at.y) + t->origin.y, run,
            dc.state.textColor, background);
    // Width goes in the low word and height in the high word: 120 by 16 gives 0x00100078.
    return MAKELONG(static_cast<WORD>(run.width), static_cast<WORD>(t->font.metrics().tmHeight));
}

DWORD GetTabbedTextExtent(HDC hdc, LPCSTR text, int count, int tabCount, const int16_t* tabStops)
{
    Gdi& gdi = Gdi::current();
    DeviceContext* dc = gdi.findDc(hdc);
    if (!dc || count < 0)
        return 0;
    RealizedFont& font = gdi.fontOf(*dc);
    GlyphRun run = tabbedRun(font, textOf(text, count), 0, 0, tabCount, tabStops);
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(run.width), static_cast<WORD>(font.metrics().tmHeight)));
}

DWORD GetTextExtent(HDC hdc, LPCSTR text, int count)
{
    SIZE size{0, 0};
    if (!GetTextExtentPoint(hdc, text, count, &size))
        return 0;
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy)));
}

// A null or empty text succeeds with width 0 and the font's full height. On failure size is left
// unwritten.
BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int count, SIZE* size)
{
    Gdi& gdi = Gdi::current();
    DeviceContext* dc = gdi.findDc(hdc);
    if (!dc || !size || count < 0)
        return FALSE;
    RealizedFont& font = gdi.fontOf(*dc);
    GlyphRun run = measureRun(font, textOf(text, count), nullptr);
    *size = {clampTo16(run.width), font.metrics().tmHeight};
    return TRUE;
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics)
{
    Gdi& gdi = Gdi::current();
    DeviceContext* dc = gdi.findDc(hdc);
    if (!dc || !metrics)
        return FALSE;
    *metrics = gdi.fontOf(*dc).fullMetrics();
    return TRUE;
}

int GetTextFace(HDC hdc, int size, LPSTR face)
{
    Gdi& gdi = Gdi::current();
    DeviceContext* dc = gdi.findDc(hdc);
    if (!dc || !face || size <= 0)
        return 0;
    const std::string& name = gdi.fontOf(*dc).faceName();
    // One byte is kept for the terminator, so a 7-character name with size 5 stores 4 characters
    // and returns 4. With size 1 only the terminator is written.
    size_t n = std::min(name.size(), static_cast<size_t>(size - 1));
    std::memcpy(face, name.data(), n);
    face[n] = '\0';
    return static_cast<int>(n);
}

BOOL GetCharWidth(HDC hdc, UINT first, UINT last, int16_t* widths)
{
    Gdi& gdi = Gdi::current();
    DeviceContext* dc = gdi.findDc(hdc);
    // The bound of 255 keeps the cast to unsigned char exact and lets the loop end without c
    // wrapping. widths needs last - first + 1 entries: 26 for 65 to 90.
    if (!dc || !widths || first > last || last > 255)
        return FALSE;
    RealizedFont& font = gdi.fontOf(*dc);
    for (UINT c = first; c <= last; ++c)
        widths[c - first] = clampTo16(font.advance(static_cast<unsigned char>(c)));
    return TRUE;
}

int AddFontResource(LPCSTR file)
{
    (void)file;
    return 0;
}

BOOL RemoveFontResource(LPCSTR file)
{
    (void)file;
    return FALSE;
}
