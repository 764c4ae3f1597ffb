/*
 * Loads font files through FreeType and turns font requests into sized, cached fonts with
 * Windows-style metrics and one-byte-per-pixel glyph masks. A request picks a face, whose file is
 * read once and kept in memory; its height and width become pixels per em, and a matching font is
 * reused or built. A new font measures itself on construction, then finds advances and renders
 * glyphs on demand, keeping both. Fonts share ownership of the FreeType library and the file
 * bytes, so one handed out stays usable after the engine drops its caches.
 */
#include "platform/gdi/font_engine.h"

#include "platform/gdi/gdi_constants.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string_view>

namespace platform::gdi {

namespace {

// 0x80-0x9F of code page 1252; 0 marks the unassigned codes.
constexpr std::array<char32_t, 32> kAnsiHighControls{0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The characters tmAveCharWidth averages over: the letters, which is what
// dialog base units are meant to follow.
constexpr std::string_view kAverageSample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Synthetic italic: a shear of about 12 degrees (0.21 in 16.16 fixed point).
constexpr FT_Fixed kItalicShear = 0x3666;

// Code 0x1F has no Unicode counterpart in ansiToUnicode, so it ends up at glyph 0.
constexpr BYTE kFirstChar = 0x1F;  // the default character, drawn as the box
constexpr BYTE kLastChar = 0xFF;

// Converts font design units to pixels: 1900 units at 13 pixels per em and 2048 units per em give
// 12.06, so 12.
int scaleRounded(long units, int pixelsPerEm, int unitsPerEm)
{
    return static_cast<int>(std::lround(static_cast<double>(units) * pixelsPerEm / unitsPerEm));
}

std::string freeTypeError(FT_Error e) { return "FreeType error " + std::to_string(e); }

}  // namespace

// Maps a code page 1252 byte to Unicode; 0 means there is no character, and callers then use glyph
// 0. For example, 0x80 gives 0x20AC, while 0x81 is unassigned and gives 0.
char32_t ansiToUnicode(unsigned char ch)
{
    if (ch < 0x20 || ch == 0x7F)
        return 0;
    if (ch >= 0x80 && ch < 0xA0)
        return kAnsiHighControls[ch - 0x80];
    return ch;  // ASCII and Latin-1 coincide with Unicode
}

// ---------------------------------------------------------------- RealizedFont

RealizedFont::RealizedFont(std::shared_ptr<FT_LibraryRec_> library, std::shared_ptr<const std::vector<uint8_t>> file,
                           const FaceChoice& face, int pixelsPerEmX, int pixelsPerEm, const LOGFONT& request)
    : library_(std::move(library)), file_(std::move(file)), face_(face), pixelsPerEm_(pixelsPerEm)
{
    FT_Face f = nullptr;
    // FreeType reads from this buffer for as long as the face is open and makes no copy, which is
    // why the font holds on to file_.
    FT_Error e = FT_New_Memory_Face(library_.get(), file_->data(), static_cast<FT_Long>(file_->size()), 0, &f);
    if (e)
        throw std::runtime_error("cannot open the face " + face.file + ": " + freeTypeError(e));
    faceHandle_ = f;
    // The two sizes differ when the request gave a width, which stretches or squeezes the glyphs
    // horizontally.
    e = FT_Set_Pixel_Sizes(f, static_cast<FT_UInt>(pixelsPerEmX), static_cast<FT_UInt>(pixelsPerEm));
    if (e)
        throw std::runtime_error("cannot size the face " + face.file + ": " + freeTypeError(e));
    if (request.lfItalic) {
        // The shear moves points sideways in proportion to their height. Horizontal advances have
        // no height, so italic text keeps the upright widths. FreeType applies the transform to
        // later glyph loads, so it is set once here.
        FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
        FT_Set_Transform(f, &shear, nullptr);
    }
    // Has to come last: measuring loads glyphs, which needs the size and the transform in place.
    measure(request);
}

RealizedFont::~RealizedFont()
{
    // Runs before the members are released, so the library and the file bytes still exist while
    // the face closes.
    if (faceHandle_)
        FT_Done_Face(faceHandle_);
}

void RealizedFont::measure(const LOGFONT& request)
{
    FT_Face f = faceHandle_;
    int upem = f->units_per_EM ? f->units_per_EM : 2048;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
    long winAscent = os2 ? os2->usWinAscent : f->ascender;
    // The OS/2 table stores the descent as a positive number, whereas FreeType's descender is
    // negative below the baseline, hence the sign change.
    long winDescent = os2 ? os2->usWinDescent : -f->descender;

    int ascent = scaleRounded(winAscent, pixelsPerEm_, upem);
    int descent = scaleRounded(winDescent, pixelsPerEm_, upem);
    TEXTMETRIC& tm = metrics_;
    tm.tmHeight = clampTo16(ascent + descent);
    tm.tmAscent = clampTo16(ascent);
    tm.tmDescent = clampTo16(descent);
    // The part of the cell beyond the em: ascent 12 and descent 3 at 13 pixels per em leave 2.
    tm.tmInternalLeading = clampTo16(std::max(0, ascent + descent - pixelsPerEm_));
    tm.tmExternalLeading = 0;  // DejaVu's line gap is inside its Windows ascent and descent

    int sum = 0;
    for (char c : kAverageSample)
        sum += advance(static_cast<unsigned char>(c));
    // Rounds to the nearest pixel with halves going up: a sum of 390 over the 52 letters is 7.5
    // and gives 8.
    tm.tmAveCharWidth = clampTo16(static_cast<int>(std::lround(static_cast<double>(sum) / kAverageSample.size())));

    tm.tmWeight = clampTo16(face_.bold ? FW_BOLD : FW_NORMAL);
    tm.tmItalic = request.lfItalic ? 1 : 0;
    tm.tmUnderlined = request.lfUnderline ? 1 : 0;
    tm.tmStruckOut = request.lfStrikeOut ? 1 : 0;
    tm.tmFirstChar = kFirstChar;
    tm.tmLastChar = kLastChar;
    tm.tmDefaultChar = kFirstChar;
    tm.tmBreakChar = ' ';
    // The low bit set means variable pitch (the name says the opposite).
    tm.tmPitchAndFamily = static_cast<BYTE>(face_.windowsFamily | TMPF_TRUETYPE | TMPF_VECTOR |
                                            (face_.fixedPitch ? 0 : TMPF_FIXED_PITCH));
    tm.tmCharSet = ANSI_CHARSET;
    tm.tmOverhang = 0;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;

    // FreeType gives positions below the baseline as negative; the sign is turned so that the
    // offset counts downwards.
    underlineOffset_ = std::max(1, scaleRounded(-f->underline_position, pixelsPerEm_, upem));
    underlineThickness_ = std::max(1, scaleRounded(f->underline_thickness, pixelsPerEm_, upem));
    // Keeps the line inside the descent, so the thickness must be known first. With a descent of 3
    // and a thickness of 1 the offset is at most 2; it never drops below 1.
    underlineOffset_ = std::min(underlineOffset_, std::max(1, descent - underlineThickness_));
    // Without an OS/2 table the line goes a quarter of an em above the baseline.
    long strike = os2 ? os2->yStrikeoutPosition : upem / 4;
    strikeoutOffset_ = std::max(1, scaleRounded(strike, pixelsPerEm_, upem));
}

// Adds tmMaxCharWidth, which measure() leaves out, the first time it is asked for; later calls
// return the same stored metrics.
const TEXTMETRIC& RealizedFont::fullMetrics()
{
    if (!measuredWidest_) {
        // The face's own widest advance at this size, as GDI gives it for a
        // TrueType face: measuring every character instead would load each
        // glyph of the face, in every dialog that asks for its font's
        // metrics. No narrower than any character measured already.
        int widest = static_cast<int>((faceHandle_->size->metrics.max_advance + 63) >> 6);
        // Both caches are searched, because a character may have been measured by advance() or
        // rendered by glyph() without passing through the other.
        for (const auto& known : advances_)
            if (known)
                widest = std::max(widest, *known);
        for (const auto& known : glyphs_)
            if (known)
                widest = std::max(widest, known->advance);
        metrics_.tmMaxCharWidth = clampTo16(std::max<int>(widest, metrics_.tmAveCharWidth));
        measuredWidest_ = true;
    }
    return metrics_;
}

int RealizedFont::advance(unsigned char ch)
{
    // Measuring a font asks every character's advance: loading the glyph
    // gives it without rasterizing the glyph's ink, which only drawing needs.
    if (glyphs_[ch])
        return glyphs_[ch]->advance;
    // Uses the same monochrome target as render(), so that measured and drawn text agree on
    // widths.
    if (!advances_[ch]) {
        FT_Face f = faceHandle_;
        char32_t code = ansiToUnicode(ch);
        FT_UInt index = code ? FT_Get_Char_Index(f, code) : 0;
        // A failed load is remembered as width 0, so it isn't tried again on each call.
        if (FT_Load_Glyph(f, index, FT_LOAD_TARGET_MONO) != 0)
            advances_[ch] = 0;
        else
            advances_[ch] = static_cast<int>((f->glyph->advance.x + 32) >> 6);
    }
    return *advances_[ch];
}

// Renders a character on first use and answers a reference to the cached copy, which the font
// owns.
const Glyph& RealizedFont::glyph(unsigned char ch)
{
    auto& slot = glyphs_[ch];
    if (!slot)
        slot = render(ch);
    return *slot;
}

Glyph RealizedFont::render(unsigned char ch)
{
    FT_Face f = faceHandle_;
    char32_t code = ansiToUnicode(ch);
    FT_UInt index = code ? FT_Get_Char_Index(f, code) : 0;  // glyph 0 is the box
    Glyph g;
    if (FT_Load_Glyph(f, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
        return g;  // an unrenderable glyph draws nothing rather than failing the text
    // The slot belongs to the face and is overwritten by the next load, so everything needed is
    // copied into g here.
    FT_GlyphSlot slot = f->glyph;
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    const FT_Bitmap& bm = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.ink.assign(static_cast<size_t>(g.width) * g.height, 0);
    for (int y = 0; y < g.height; ++y) {
        // Rows are `pitch` bytes apart, which can exceed the width because of padding and can be
        // negative, so the offset is computed as a signed value.
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < g.width; ++x) {
            // Monochrome rows pack eight pixels to a byte, leftmost in the highest bit: x = 10 is
            // byte 1, shifted right by 5. Other bitmaps are read as one byte per pixel and count
            // as ink from 128 up.
            bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1 : row[x] >= 128;
            g.ink[static_cast<size_t>(y) * g.width + x] = on ? 1 : 0;
        }
    }
    return g;
}

// ---------------------------------------------------------------- FontEngine

FontEngine::FontEngine(std::filesystem::path directory) : directory_(std::move(directory))
{
    FT_Library lib = nullptr;
    if (FT_Error e = FT_Init_FreeType(&lib))
        throw std::runtime_error("cannot start FreeType: " + freeTypeError(e));
    // The deleter runs when the last holder lets go, be it the engine or a font that outlived it.
    library_ = std::shared_ptr<FT_LibraryRec_>(lib, [](FT_LibraryRec_* l) { FT_Done_FreeType(l); });
}

FontEngine::~FontEngine() = default;

void FontEngine::setDirectory(std::filesystem::path directory)
{
    directory_ = std::move(directory);
    // Both caches are keyed by file name without the directory, so old entries would otherwise
    // answer for the new place. Fonts already handed out live on through their own shared
    // pointers.
    files_.clear();
    fonts_.clear();
}

const FontEngine::FaceFile& FontEngine::loadFile(const std::string& name)
{
    auto it = files_.find(name);
    if (it != files_.end())
        return it->second;
    std::filesystem::path path = directory_ / name;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        throw FontFileMissing("the font file " + path.string() +
                              " is missing: install the Debian package fonts-dejavu-core");
    // Read whole in one go: a face file is several hundred kilobytes.
    auto bytes = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())));
    // The stream was opened at its end so that tellg gave the size; reading has to start from the
    // beginning.
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    if (!in)
        throw std::runtime_error("the font file " + path.string() + " cannot be read");
    FaceFile entry;
    entry.bytes = bytes;
    FT_Face f = nullptr;
    // This face is opened only to check the file and read its proportions. If that throws, nothing
    // has been cached and a later request tries again.
    if (FT_Error e = FT_New_Memory_Face(library_.get(), bytes->data(), static_cast<FT_Long>(bytes->size()), 0, &f))
        throw std::runtime_error("the font file " + path.string() +
                                 " is not a face FreeType reads: " + freeTypeError(e));
    entry.unitsPerEm = f->units_per_EM ? f->units_per_EM : 2048;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
    entry.winAscent = os2 ? os2->usWinAscent : f->ascender;
    entry.winDescent = os2 ? os2->usWinDescent : -f->descender;
    FT_Done_Face(f);
    return files_.emplace(name, std::move(entry)).first->second;
}

int FontEngine::pixelsPerEmForCell(const FaceFile& file, int cellHeight) const
{
    // The largest size whose cell (ascent + descent) still fits the height.
    auto cell = [&](int ppem) {
        return scaleRounded(file.winAscent, ppem, file.unitsPerEm) +
               scaleRounded(file.winDescent, ppem, file.unitsPerEm);
    };
    // Starts two above the plain quotient, since rounding can let a larger size fit, then steps
    // down. With ascent 1900, descent 484 and 2048 units per em, a height of 16 gives 13 + 2 = 15;
    // that cell is 14 + 4 = 18, too tall, while 14 gives 13 + 3 = 16 and fits. The result is at
    // least 1, even if that cell is too tall.
    int ppem = std::clamp(cellHeight * file.unitsPerEm / std::max(1, file.winAscent + file.winDescent) + 2, 1,
                          kMaxPixelsPerEm);
    while (ppem > 1 && cell(ppem) > cellHeight)
        --ppem;
    return ppem;
}

std::shared_ptr<RealizedFont> FontEngine::realize(const LOGFONT& request)
{
    FaceChoice face = chooseFace(request);
    const FaceFile& file = loadFile(face.file);
    int ppem;
    // A negative height is the em size itself, a positive one the height of the whole cell, and 0
    // asks for the default size.
    if (request.lfHeight < 0)
        ppem = std::min<int>(-request.lfHeight, kMaxPixelsPerEm);
    else if (request.lfHeight > 0)
        ppem = pixelsPerEmForCell(file, request.lfHeight);
    else
        ppem = kDefaultCharHeightPx;
    int ppemX = ppem;
    if (request.lfWidth > 0) {
        // A width asks for the face squeezed or stretched so its average
        // character is that wide: scale the em horizontally.
        LOGFONT natural = request;
        // With the width cleared, the nested call can't come back here. The em size already found
        // is passed as a negative height so that it isn't fitted to a cell again.
        natural.lfWidth = 0;
        natural.lfHeight = static_cast<int16_t>(-ppem);
        int average = std::max<int>(1, realize(natural)->metrics().tmAveCharWidth);
        // With 13 pixels per em, a natural average of 7 and a wanted width of 10, this is 13 * 10
        // / 7 = 18.57, so 19.
        ppemX = std::clamp(static_cast<int>(std::lround(static_cast<double>(ppem) * request.lfWidth / average)), 1,
                           kMaxPixelsPerEm);
    }
    // Bold is covered by the file name. Underline and strikeout don't change the glyphs, but they
    // are part of the metrics a font reports, so they need separate entries. Requests for "Arial"
    // and "Helv" that agree in the rest share one font.
    Key key{face.file, ppemX, ppem, request.lfItalic != 0, request.lfUnderline != 0, request.lfStrikeOut != 0};
    auto it = fonts_.find(key);
    if (it != fonts_.end())
        return it->second;
    auto font = std::make_shared<RealizedFont>(library_, file.bytes, face, ppemX, ppem, request);
    fonts_.emplace(key, font);
    return font;
}

}  // namespace platform::gdi
