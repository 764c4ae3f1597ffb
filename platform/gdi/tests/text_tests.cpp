/*
 * Tests fonts and text from face selection to pixels. chooseFace and FontEngine are called
 * directly, while the other tests run on a machine and go through the Windows calls: a font is
 * selected into a DC, measured, drawn on a 24-bit canvas, and the coloured area is compared with
 * the measurements. Expected positions are mostly built from metrics read at run time, so they
 * follow the realized font instead of fixed pixel values. A red background makes the text cell
 * visible apart from its black ink.
 */
#include "gdi_test_support.h"

#include "platform/gdi/face_mapping.h"
#include "platform/gdi/font_engine.h"

#include <cstring>
#include <filesystem>

using namespace gdi_test;
using platform::gdi::chooseFace;
using platform::gdi::FontEngine;
using platform::gdi::FontFileMissing;
using platform::gdi::Gdi;
using platform::gdi::Surface;

namespace {

// The two faces the tab switcher asks for once DIALOG.FON is missing:
// no face name, 8 points at 96 dpi, variable-pitch Swiss.
HFONT dialogFont(int weight)
{
    // The height follows from 8 points x 96 / 72 = 10.67, rounded to 11. The minus sign asks for
    // that character height instead of a cell height.
    return CreateFont(-11, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "");
}

LOGFONT logFont(const char* face, int height, int weight, BYTE pitchAndFamily = 0)
{
    LOGFONT lf{};
    lf.lfHeight = static_cast<int16_t>(height);
    lf.lfWeight = static_cast<int16_t>(weight);
    lf.lfPitchAndFamily = pitchAndFamily;
    // The struct is zeroed and at most LF_FACESIZE - 1 characters are copied, so a long face name
    // is cut but stays terminated.
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

// A font selected into a DC for the length of a scope.
class SelectedFont {
public:
    // Takes over the font: the caller passes a fresh handle and must not delete it. The object
    // that was selected before is kept for the destructor.
    SelectedFont(HDC dc, HFONT font) : dc_(dc), font_(font), old_(SelectObject(dc, font)) {}
    // The old font goes back first, because a selected font cannot be deleted. Some tests delete
    // the DC while this object is still in scope; then the DC has already let go of the font, the
    // selection on the stale handle is refused, and the font is deleted all the same.
    ~SelectedFont()
    {
        SelectObject(dc_, old_);
        DeleteObject(font_);
    }
    // A copy would restore and delete the same font a second time.
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ old_;
};

TEXTMETRIC metricsOf(HDC dc)
{
    TEXTMETRIC tm{};
    EXPECT_TRUE(GetTextMetrics(dc, &tm));
    return tm;
}

// GetTextExtent packs both sizes into one value, with the width in the low word and the height in
// the high word.
int widthOf(HDC dc, const char* text) { return LOWORD(GetTextExtent(dc, text, static_cast<int>(std::strlen(text)))); }

}  // namespace

TEST(FaceMapping, WindowsFacesLandOnTheDejaVuFaces)
{
    struct Row {
        const char* face;
        int weight;
        BYTE pitchAndFamily;
        const char* file;
    };
    // Names match without regard to case. The pitch and family decide when the face is empty or
    // unknown. The weight switches files between FW_MEDIUM (500), still regular, and FW_SEMIBOLD
    // (600), already bold.
    const Row rows[] = {
        {"MS Sans Serif", FW_NORMAL, 0, "DejaVuSans.ttf"},
        {"ms sans serif", FW_BOLD, 0, "DejaVuSans-Bold.ttf"},
        {"MS Dialog", FW_BOLD, VARIABLE_PITCH | FF_SWISS, "DejaVuSans-Bold.ttf"},
        {"MS Dialog Light", FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "DejaVuSans.ttf"},
        {"Helv", FW_NORMAL, 0, "DejaVuSans.ttf"},
        {"System", FW_BOLD, 0, "DejaVuSans-Bold.ttf"},
        {"Arial", FW_SEMIBOLD, 0, "DejaVuSans-Bold.ttf"},
        {"Arial", FW_MEDIUM, 0, "DejaVuSans.ttf"},
        {"Courier", FW_NORMAL, 0, "DejaVuSansMono.ttf"},
        {"Courier New", FW_BOLD, 0, "DejaVuSansMono-Bold.ttf"},
        {"Times New Roman", FW_NORMAL, 0, "DejaVuSerif.ttf"},
        {"Tms Rmn", FW_BOLD, 0, "DejaVuSerif-Bold.ttf"},
        {"", FW_NORMAL, FIXED_PITCH, "DejaVuSansMono.ttf"},
        {"", FW_NORMAL, FF_MODERN, "DejaVuSansMono.ttf"},
        {"", FW_NORMAL, FF_ROMAN | VARIABLE_PITCH, "DejaVuSerif.ttf"},
        {"", FW_BOLD, FF_SWISS | VARIABLE_PITCH, "DejaVuSans-Bold.ttf"},
        {"", FW_DONTCARE, FF_DONTCARE, "DejaVuSans.ttf"},
        {"No Such Face", FW_NORMAL, FIXED_PITCH | FF_MODERN, "DejaVuSansMono.ttf"},
        {"Arial", FW_NORMAL, FIXED_PITCH, "DejaVuSans.ttf"},  // a face that exists wins over the pitch
    };
    for (const auto& r : rows) {
        // The height is the same for all rows, so a different file can come only from the face,
        // the weight or the pitch and family.
        auto choice = chooseFace(logFont(r.face, -11, r.weight, r.pitchAndFamily));
        // The pitch and family is printed as an int because a BYTE would go to the stream as a
        // character.
        EXPECT_EQ(choice.file, r.file) << "\"" << r.face << "\" weight " << r.weight << " pitch and family "
                                       << int(r.pitchAndFamily);
    }
}

TEST(Fonts, HeightsFollowTheLogfontRules)
{
    struct Row {
        const char* what;
        int height;
        int minCell, maxCell;  // tmHeight
        int characterHeight;   // tmHeight - tmInternalLeading, when fixed (else -1)
    };
    // A negative height fixes the character height exactly and leaves the cell a range, since the
    // internal leading comes from the font. A positive height limits the whole cell, which may
    // fall one pixel short: 16 allows 15 or 16.
    const Row rows[] = {
        {"negative: the character height", -11, 12, 14, 11},
        {"negative, large", -40, 44, 50, 40},
        {"positive: the cell height, not exceeded", 16, 15, 16, -1},
        {"positive, small", 8, 7, 8, -1},
        {"zero: the default size", 0, 12, 14, platform::gdi::kDefaultCharHeightPx},
        {"absurd heights are capped instead of rendered", -30000, 500, 700, platform::gdi::kMaxPixelsPerEm},
    };
    onMachine([&](platform::Machine&) {
        HDC dc = CreateCompatibleDC(0);
        for (const auto& r : rows) {
            LOGFONT lf = logFont("MS Sans Serif", r.height, FW_NORMAL);
            // The holder ends with each pass, so the DC is back to its old font before the next
            // height is tried and before DeleteDC.
            SelectedFont font(dc, CreateFontIndirect(&lf));
            TEXTMETRIC tm = metricsOf(dc);
            EXPECT_GE(tm.tmHeight, r.minCell) << r.what;
            EXPECT_LE(tm.tmHeight, r.maxCell) << r.what;
            EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent) << r.what;
            // Rows marked -1 fix just the cell, so their character height depends on the face and
            // is not checked.
            if (r.characterHeight >= 0) {
                EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, r.characterHeight) << r.what;
            }
        }
        DeleteDC(dc);
    });
}

TEST(Fonts, MetricsDescribeTheRealizedFace)
{
    onMachine([](platform::Machine&) {
        HDC dc = CreateCompatibleDC(0);
        // The buffer is reused by all the blocks below, and its size is what GetTextFace receives
        // as its limit.
        char face[LF_FACESIZE] = "marker";
        {
            SelectedFont bold(dc, dialogFont(FW_BOLD));
            TEXTMETRIC tm = metricsOf(dc);
            EXPECT_EQ(tm.tmWeight, FW_BOLD);
            EXPECT_NE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0) << "the bit set means variable pitch";
            EXPECT_NE(tm.tmPitchAndFamily & TMPF_TRUETYPE, 0);
            // The high four bits hold the family; the low bits are the pitch flags tested above.
            EXPECT_EQ(tm.tmPitchAndFamily & 0xF0, FF_SWISS);
            EXPECT_EQ(tm.tmCharSet, ANSI_CHARSET);
            EXPECT_GE(tm.tmAveCharWidth, 5);
            EXPECT_LE(tm.tmAveCharWidth, 9);
            EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
            // The returned length leaves out the terminator: "DejaVu Sans" has 11 characters.
            EXPECT_EQ(GetTextFace(dc, sizeof face, face), 11);
            EXPECT_STREQ(face, "DejaVu Sans");
            // Room for four means three characters and the terminator, so the result is 3.
            EXPECT_EQ(GetTextFace(dc, 4, face), 3) << "cut to the buffer";
            EXPECT_STREQ(face, "Dej");
        }
        {
            SelectedFont light(dc, dialogFont(FW_NORMAL));
            EXPECT_EQ(metricsOf(dc).tmWeight, FW_NORMAL);
        }
        {
            LOGFONT lf = logFont("Courier", -13, FW_NORMAL);
            SelectedFont mono(dc, CreateFontIndirect(&lf));
            TEXTMETRIC tm = metricsOf(dc);
            EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0) << "fixed pitch";
            EXPECT_EQ(tm.tmPitchAndFamily & 0xF0, FF_MODERN);
            // Both ends of the range count: 127 - 32 + 1 = 96 entries.
            int16_t widths[96];
            ASSERT_TRUE(GetCharWidth(dc, 32, 127, widths));
            // In a fixed-pitch face all widths are equal, so each has to match the average.
            for (int w : widths)
                EXPECT_EQ(w, tm.tmAveCharWidth);
            GetTextFace(dc, sizeof face, face);
            EXPECT_STREQ(face, "DejaVu Sans Mono");
        }
        EXPECT_TRUE(GetTextMetrics(dc, nullptr) == FALSE);
        int16_t w[2];
        // Characters above 255 do not exist here, so the range is refused. The array has two
        // entries for a range of 101, so the call must fail before writing any widths.
        EXPECT_FALSE(GetCharWidth(dc, 200, 300, w));
        DeleteDC(dc);
    });
}

TEST(Fonts, TheSystemFontIsTheBold16PixelFont)
{
    onMachine([](platform::Machine&) {
        HDC dc = CreateCompatibleDC(0);
        // Nothing is selected first, so these are the metrics of the font a new memory DC starts
        // with. The cell range is the one a requested height of 16 gives in the height test.
        TEXTMETRIC tm = metricsOf(dc);
        EXPECT_EQ(tm.tmWeight, FW_BOLD);
        EXPECT_LE(tm.tmHeight, 16);
        EXPECT_GE(tm.tmHeight, 15);
        DeleteDC(dc);
    });
}

TEST(Fonts, ARequestedAverageWidthSqueezesTheFace)
{
    onMachine([](platform::Machine&) {
        HDC dc = CreateCompatibleDC(0);
        int natural;
        {
            // A width of 0 leaves the face at its own proportions; the average measured here
            // becomes the basis for the squeezed request.
            SelectedFont f(dc, CreateFont(-20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
            natural = metricsOf(dc).tmAveCharWidth;
        }
        SelectedFont squeezed(dc, CreateFont(-20, natural / 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
        TEXTMETRIC tm = metricsOf(dc);
        // Average widths are whole pixels, so scaling and rounding may miss the requested value by
        // one.
        EXPECT_NEAR(tm.tmAveCharWidth, natural / 2, 1);
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 20) << "the height stays";
        DeleteDC(dc);
    });
}

TEST(TextMeasurement, ExtentsAddUpTheCharacterWidths)
{
    onMachine([](platform::Machine&) {
        HDC dc = CreateCompatibleDC(0);
        SelectedFont font(dc, dialogFont(FW_NORMAL));
        const char* text = "Save/Download & Citations";
        // The table covers all 256 byte values, so it can be indexed directly by character. The
        // cast in the loop keeps characters above 127 from becoming negative indices.
        int16_t widths[256];
        ASSERT_TRUE(GetCharWidth(dc, 0, 255, widths));
        int sum = 0;
        for (const char* p = text; *p; ++p)
            sum += widths[static_cast<unsigned char>(*p)];
        DWORD extent = GetTextExtent(dc, text, static_cast<int>(std::strlen(text)));
        // The sum has to match exactly: the extent includes no kerning or other adjustment between
        // neighbouring characters.
        EXPECT_EQ(LOWORD(extent), sum);
        EXPECT_EQ(HIWORD(extent), metricsOf(dc).tmHeight);
        // Starting from -1 makes sure the zero width seen for the empty text further down was
        // really written.
        SIZE size{-1, -1};
        EXPECT_TRUE(GetTextExtentPoint(dc, text, 4, &size));
        EXPECT_EQ(size.cx, widths['S'] + widths['a'] + widths['v'] + widths['e']) << "only the count given";
        // An empty text has no width but still has the height of a line, which callers can use for
        // spacing.
        EXPECT_TRUE(GetTextExtentPoint(dc, "", 0, &size));
        EXPECT_EQ(size.cx, 0);
        EXPECT_EQ(size.cy, metricsOf(dc).tmHeight);
        EXPECT_FALSE(GetTextExtentPoint(dc, text, -1, &size));
        // The count of 5 reaches past the embedded zero, yet just "ab" may be measured.
        EXPECT_EQ(GetTextExtent(dc, "ab\0cd", 5), GetTextExtent(dc, "ab", 2)) << "the text ends at its terminator";
        EXPECT_GT(widths[1], 0) << "a control character shows the default character";
        DeleteDC(dc);
    });
}

TEST(TextMeasurement, BoldLabelsAreWiderThanLightOnes)
{
    onMachine([](platform::Machine&) {
        HDC dc = CreateCompatibleDC(0);
        // Each font lives in its own block, so the light one is deselected and deleted before the
        // bold one is made.
        int light, bold;
        {
            SelectedFont f(dc, dialogFont(FW_NORMAL));
            light = widthOf(dc, "Citations");
        }
        {
            SelectedFont f(dc, dialogFont(FW_BOLD));
            bold = widthOf(dc, "Citations");
        }
        EXPECT_GT(bold, light);
        DeleteDC(dc);
    });
}

TEST(TextDrawing, TextOutCoversExactlyItsExtentInOpaqueMode)
{
    onMachine([](platform::Machine&) {
        Canvas24 canvas(200, 40);
        HDC dc = canvas.dc();
        SelectedFont font(dc, dialogFont(FW_BOLD));
        SetBkColor(dc, RGB(255, 0, 0));
        const char* text = "General";
        // The background mode is not set, so the default opaque mode of a new DC applies and the
        // whole cell is filled with the background colour.
        ASSERT_TRUE(TextOut(dc, 7, 5, text, 7));
        int width = widthOf(dc, text);
        TEXTMETRIC tm = metricsOf(dc);
        // The red bounds are compared with the text position plus the measured width and height,
        // which ties drawing to GetTextExtent and GetTextMetrics.
        RECT red = boundsOf(canvas.surface(), RGB(255, 0, 0));
        EXPECT_EQ(describe(red),
                  describe({7, 5, static_cast<int16_t>(7 + width), static_cast<int16_t>(5 + tm.tmHeight)}));
        // The ink is checked for staying inside the cell and not for an exact box, since the glyph
        // shapes do not touch all its edges.
        RECT ink = boundsOf(canvas.surface(), RGB(0, 0, 0));
        EXPECT_GE(ink.left, red.left);
        EXPECT_LE(ink.right, red.right);
        EXPECT_GE(ink.top, red.top);
        EXPECT_LE(ink.bottom, red.bottom);
    });
}

TEST(TextDrawing, TextAlignmentMovesTheCell)
{
    onMachine([](platform::Machine&) {
        Canvas24 canvas(200, 60);
        HDC dc = canvas.dc();
        SelectedFont font(dc, dialogFont(FW_NORMAL));
        SetBkColor(dc, RGB(255, 0, 0));
        TEXTMETRIC tm = metricsOf(dc);
        int w = widthOf(dc, "Tab");
        struct Case {
            const char* name;
            UINT align;
            RECT expected;
        };
        // RECT has 16-bit fields and a braced initializer does not accept an int that might not
        // fit, so the casts are gathered here.
        auto r = [](int l, int t, int rr, int b) {
            return RECT{static_cast<int16_t>(l), static_cast<int16_t>(t), static_cast<int16_t>(rr),
                        static_cast<int16_t>(b)};
        };
        // All cases draw at (100, 30). Centring halves the width first and then adds the full
        // width: with 21 pixels the cell would run from 90 to 111, so the odd pixel goes to the
        // right.
        const Case cases[] = {
            {"left top", TA_LEFT | TA_TOP, r(100, 30, 100 + w, 30 + tm.tmHeight)},
            {"right", TA_RIGHT, r(100 - w, 30, 100, 30 + tm.tmHeight)},
            {"centre", TA_CENTER, r(100 - w / 2, 30, 100 - w / 2 + w, 30 + tm.tmHeight)},
            {"baseline", TA_BASELINE, r(100, 30 - tm.tmAscent, 100 + w, 30 - tm.tmAscent + tm.tmHeight)},
            {"bottom", TA_BOTTOM, r(100, 30 - tm.tmHeight, 100 + w, 30)},
        };
        for (const auto& c : cases) {
            // The red of the previous case has to go, or the bounds would cover both cells.
            PatBlt(dc, 0, 0, 200, 60, WHITENESS);
            SetTextAlign(dc, c.align);
            TextOut(dc, 100, 30, "Tab", 3);
            EXPECT_EQ(describe(boundsOf(canvas.surface(), RGB(255, 0, 0))), describe(c.expected)) << c.name;
        }
        // TA_UPDATECP writes at the current position and moves it along.
        PatBlt(dc, 0, 0, 200, 60, WHITENESS);
        SetTextAlign(dc, TA_UPDATECP);
        // Both calls pass (150, 40), which must be ignored in this mode. The first text starts at
        // x = 10 and the second at 10 + w, leaving the position at 10 + 2w with y unchanged.
        MoveTo(dc, 10, 2);
        TextOut(dc, 150, 40, "Tab", 3);
        TextOut(dc, 150, 40, "Tab", 3);
        EXPECT_EQ(GetCurrentPosition(dc), static_cast<DWORD>(MAKELONG(10 + 2 * w, 2)));
        EXPECT_EQ(describe(boundsOf(canvas.surface(), RGB(255, 0, 0))),
                  describe(r(10, 2, 10 + 2 * w, 2 + tm.tmHeight)));
    });
}

TEST(TextDrawing, ExtTextOutFillsAndClipsToItsRectangle)
{
    onMachine([](platform::Machine&) {
        Canvas24 canvas(100, 30);
        HDC dc = canvas.dc();
        SetBkColor(dc, RGB(0, 0, 255));
        RECT r{10, 5, 30, 15};
        // The rectangle is filled with the background colour even though the text pointer is null
        // and the count is 0.
        EXPECT_TRUE(ExtTextOut(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr)) << "no text: only the fill";
        EXPECT_EQ(describe(boundsOf(canvas.surface(), RGB(0, 0, 255))), describe(r));

        PatBlt(dc, 0, 0, 100, 30, WHITENESS);
        SetBkColor(dc, RGB(255, 0, 0));
        // The text starts at 5 and would run well past 12, so a right edge at 12 shows the
        // clipping and a left edge at 5 shows that the text did not move.
        RECT clip{0, 0, 12, 30};
        ExtTextOut(dc, 5, 2, ETO_CLIPPED, &clip, "WWWW", 4, nullptr);
        RECT red = boundsOf(canvas.surface(), RGB(255, 0, 0));
        EXPECT_EQ(red.left, 5);
        EXPECT_EQ(red.right, 12) << "clipped at the rectangle's right edge";

        PatBlt(dc, 0, 0, 100, 30, WHITENESS);
        // Three advances of 20 from x = 0 end the cell at 60. Such numbers make a result based on
        // the font's own widths stand out.
        const int16_t dx[] = {20, 20, 20};
        ExtTextOut(dc, 0, 0, 0, nullptr, "abc", 3, dx);
        EXPECT_EQ(boundsOf(canvas.surface(), RGB(255, 0, 0)).right, 60) << "the given advances, not the font's";
    });
}

TEST(TextDrawing, DrawTextCoversWhatDtCalcrectMeasured)
{
    struct Row {
        const char* text;
        UINT format;
        int width;  // of the rectangle given to DT_CALCRECT
    };
    // The width of 10 is too narrow for the rows without wrapping, so the measured rectangle has
    // to grow. In the wrapping row 80 is the limit at which lines break.
    const Row rows[] = {
        {"Save/&Download", DT_SINGLELINE, 10},           {"Fish && Chips", DT_SINGLELINE, 10},
        {"&Citations\nand &Sources", DT_LEFT, 10},       {"a few words that wrap into lines", DT_WORDBREAK, 80},
        {"col\tcol", DT_SINGLELINE | DT_EXPANDTABS, 10},
    };
    onMachine([&](platform::Machine&) {
        Canvas24 canvas(300, 120);
        HDC dc = canvas.dc();
        SelectedFont font(dc, dialogFont(FW_NORMAL));
        SetBkColor(dc, RGB(255, 0, 0));
        for (const auto& r : rows) {
            PatBlt(dc, 0, 0, 300, 120, WHITENESS);
            // The rectangle starts with no height, so the height found afterwards was measured and
            // not passed through.
            RECT measured{4, 3, static_cast<int16_t>(4 + r.width), 3};
            int height = DrawText(dc, r.text, -1, &measured, r.format | DT_CALCRECT);
            EXPECT_EQ(height, measured.bottom - measured.top) << r.text;
            // When the colour is absent, the bounds come back with a right edge of 0, which serves
            // as the sign that nothing was drawn.
            EXPECT_EQ(boundsOf(canvas.surface(), RGB(255, 0, 0)).right, 0) << r.text << ": DT_CALCRECT draws nothing";
            // The drawing call gets a copy, so the measured rectangle stays intact for the
            // comparisons below.
            RECT drawn = measured;
            EXPECT_EQ(DrawText(dc, r.text, -1, &drawn, r.format), height) << r.text;
            // Equal bounds on all four sides mean that layout and drawing agree on prefixes, line
            // breaks and tab stops.
            RECT red = boundsOf(canvas.surface(), RGB(255, 0, 0));
            EXPECT_EQ(red.left, measured.left) << r.text;
            EXPECT_EQ(red.top, measured.top) << r.text;
            EXPECT_EQ(red.right, measured.right) << r.text;
            EXPECT_EQ(red.bottom, measured.bottom) << r.text;
        }
        // A single line measures as GetTextExtent of the text shown.
        RECT one{0, 0, 0, 0};
        DrawText(dc, "Save/&Download", -1, &one, DT_SINGLELINE | DT_CALCRECT);
        EXPECT_EQ(one.right, widthOf(dc, "Save/Download"));
        EXPECT_EQ(one.bottom, metricsOf(dc).tmHeight);
        RECT amp{0, 0, 0, 0};
        DrawText(dc, "Fish && Chips", -1, &amp, DT_SINGLELINE | DT_CALCRECT);
        EXPECT_EQ(amp.right, widthOf(dc, "Fish & Chips")) << "\"&&\" shows one \"&\"";
        RECT raw{0, 0, 0, 0};
        DrawText(dc, "Fish && Chips", -1, &raw, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
        EXPECT_EQ(raw.right, widthOf(dc, "Fish && Chips"));
        RECT part{0, 0, 0, 0};
        DrawText(dc, "abcdef", 3, &part, DT_SINGLELINE | DT_CALCRECT);
        EXPECT_EQ(part.right, widthOf(dc, "abc")) << "the count limits the text";
        // Without a rectangle there is nowhere to put the text, and the call answers a height of
        // 0.
        EXPECT_EQ(DrawText(dc, "x", -1, nullptr, 0), 0);
    });
}

TEST(TextDrawing, AMnemonicIsUnderlinedAndADoubleAmpersandIsNot)
{
    onMachine([](platform::Machine&) {
        Canvas24 canvas(120, 30);
        HDC dc = canvas.dc();
        SelectedFont font(dc, dialogFont(FW_NORMAL));
        // Without a background the black pixels come from glyphs and underlines alone.
        SetBkMode(dc, TRANSPARENT);
        // The underline distance is not part of TEXTMETRIC, so it is taken from the realized font
        // behind the DC.
        auto& realized = Gdi::current().fontOf(*Gdi::current().findDc(dc));
        // The text starts at y = 2; adding the ascent gives the baseline, and the font's offset
        // leads from there to the underline.
        int underlineRow = 2 + metricsOf(dc).tmAscent + realized.underlineOffset();
        int f = widthOf(dc, "F");
        struct Row {
            const char* text;
            UINT format;
            int underlineFrom, underlineTo;  // columns that must be inked on the underline row; -1: none
        };
        // The letters of "File" have no descenders, so ink in this row belongs to an underline.
        // For "Fi&le" the line must run from the end of "Fi" to the end of "Fil".
        const Row rows[] = {
            {"&File", DT_SINGLELINE, 0, f},
            {"Fi&le", DT_SINGLELINE, widthOf(dc, "Fi"), widthOf(dc, "Fil")},
            {"&&File", DT_SINGLELINE, -1, -1},
            {"&File", DT_SINGLELINE | DT_NOPREFIX, -1, -1},
        };
        const Surface& s = canvas.surface();
        for (const auto& r : rows) {
            PatBlt(dc, 0, 0, 120, 30, WHITENESS);
            RECT rect{0, 2, 120, 30};
            DrawText(dc, r.text, -1, &rect, r.format);
            for (int x = 0; x < 120; ++x) {
                bool inked = s.at(x, underlineRow) == RGB(0, 0, 0);
                // With both limits at -1 the condition is false in all columns, so the same loop
                // also proves that there is no underline.
                bool wanted = x >= r.underlineFrom && x < r.underlineTo;
                EXPECT_EQ(inked, wanted) << r.text << ": column " << x << " of the underline row";
            }
        }
    });
}

TEST(TextDrawing, AnUnderlinedFontUnderlinesTheWholeRun)
{
    onMachine([](platform::Machine&) {
        Canvas24 canvas(120, 30);
        HDC dc = canvas.dc();
        LOGFONT lf = logFont("MS Sans Serif", -11, FW_NORMAL);
        // The flag is set on the LOGFONT itself, so the underline comes from the font and not from
        // a prefix in the text.
        lf.lfUnderline = 1;
        SelectedFont font(dc, CreateFontIndirect(&lf));
        SetBkMode(dc, TRANSPARENT);
        EXPECT_EQ(metricsOf(dc).tmUnderlined, 1);
        TextOut(dc, 3, 2, "one two", 7);
        auto& realized = Gdi::current().fontOf(*Gdi::current().findDc(dc));
        int row = 2 + metricsOf(dc).tmAscent + realized.underlineOffset();
        int w = widthOf(dc, "one two");
        // The space between the words has to be underlined too, and the line may not extend beyond
        // the text on either side.
        for (int x = 0; x < 120; ++x)
            EXPECT_EQ(canvas.surface().at(x, row) == RGB(0, 0, 0), x >= 3 && x < 3 + w) << "column " << x;
    });
}

TEST(TextDrawing, DrawTextClipsToItsRectangleUnlessToldNot)
{
    onMachine([](platform::Machine&) {
        Canvas24 canvas(120, 30);
        HDC dc = canvas.dc();
        SetBkColor(dc, RGB(255, 0, 0));
        // The rectangle starts at x = 0, so the right edge of the red area equals the visible
        // width: 20 when clipped, the full text width with DT_NOCLIP.
        RECT r{0, 0, 20, 30};
        DrawText(dc, "Wide text", -1, &r, DT_SINGLELINE);
        EXPECT_EQ(boundsOf(canvas.surface(), RGB(255, 0, 0)).right, 20);
        PatBlt(dc, 0, 0, 120, 30, WHITENESS);
        DrawText(dc, "Wide text", -1, &r, DT_SINGLELINE | DT_NOCLIP);
        EXPECT_EQ(boundsOf(canvas.surface(), RGB(255, 0, 0)).right, widthOf(dc, "Wide text"));
    });
}

TEST(TextDrawing, TheSameTextDrawsTheSamePixelsOnEveryMachine)
{
    auto draw = [] {
        // The surface is copied out because the canvas ends with the body, and the comparison
        // takes place after both machines are done.
        std::optional<Surface> copy;
        onMachine([&](platform::Machine&) {
            Canvas24 canvas(160, 20);
            // Declared after the canvas, the font is released first, while the canvas and its DC
            // still exist.
            SelectedFont font(canvas.dc(), dialogFont(FW_BOLD));
            // TextOut does not interpret the ampersand, so it counts among the 20 characters
            // drawn.
            TextOut(canvas.dc(), 2, 2, "Repeatable &text 123", 20);
            copy = canvas.surface();
        });
        return *copy;
    };
    Surface first = draw();
    EXPECT_EQ(first, draw());
    // Two blank surfaces would also be equal, so some black pixel must be found for the comparison
    // to mean anything.
    bool anyInk = false;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            anyInk = anyInk || first.at(x, y) == RGB(0, 0, 0);
    EXPECT_TRUE(anyInk);
}

TEST(FontResources, WindowsFontFilesNeverLoad)
{
    onMachine([](platform::Machine& m) {
        EXPECT_EQ(AddFontResource("DIALOG.FON"), 0);
        EXPECT_EQ(AddFontResource("C:\\WINDOWS\\SYSTEM\\DIALOG.FON"), 0);
        // The load above failed, so there is nothing to remove and the call says so.
        EXPECT_EQ(RemoveFontResource("DIALOG.FON"), FALSE);
        EXPECT_EQ(AddFontResource(nullptr), 0);
        EXPECT_EQ(m.accounting().live(platform::Counted::GdiObject), 0);
    });
}

TEST(FontResources, AMissingFaceFileNamesThePackageToInstall)
{
    auto empty = std::filesystem::temp_directory_path() / "tessaline-no-fonts";
    std::filesystem::create_directories(empty);
    // The engine is given its font directory directly and needs no machine. The directory exists
    // but holds no fonts, so the failure concerns the missing file.
    FontEngine engine(empty);
    LOGFONT lf = logFont("MS Sans Serif", -11, FW_NORMAL);
    try {
        engine.realize(lf);
        // This records a failure without leaving the test, so the directory is still removed
        // below.
        ADD_FAILURE() << "a face without its file was realized";
    } catch (const FontFileMissing& e) {
        std::string message = e.what();
        // A normal-weight "MS Sans Serif" maps to DejaVuSans.ttf; the message must carry the full
        // path that was tried as well as the package name.
        EXPECT_NE(message.find((empty / "DejaVuSans.ttf").string()), std::string::npos) << message;
        EXPECT_NE(message.find("fonts-dejavu-core"), std::string::npos) << message;
    }
    std::filesystem::remove_all(empty);
}

TEST(TextMeasurement, TabbedTextGoesToItsStops)
{
    onMachine([](platform::Machine&) {
        Canvas24 canvas(300, 20);
        HDC dc = canvas.dc();
        SelectedFont font(dc, dialogFont(FW_NORMAL));
        int a = widthOf(dc, "a"), b = widthOf(dc, "b"), c = widthOf(dc, "c"), d = widthOf(dc, "d");
        int space = widthOf(dc, " "), average = metricsOf(dc).tmAveCharWidth;
        // The number of stops decides how they are read: a single value repeats, giving 50, 100
        // and so on, while several values are absolute positions.
        const int16_t every50[] = {50};
        const int16_t list[] = {30, 70};
        struct Row {
            const char* what;
            const char* text;
            int count;
            const int16_t* stops;
            int width;
        };
        // Widths are the last stop reached plus whatever follows it. In the fourth row the list
        // ends at 70, so the third tab adds the width of one space: 70 + c + space + d.
        const Row rows[] = {
            {"no stops: every eight average characters", "a\tb", 0, nullptr, 8 * average + b},
            {"one stop: every that many pixels", "a\tb\tc", 1, every50, 100 + c},
            {"a list of stops", "a\tb\tc", 2, list, 70 + c},
            {"after the last stop a tab is a space", "a\tb\tc\td", 2, list, 70 + c + space + d},
            {"no tabs: the plain extent", "abcd", 2, list, a + b + c + d},
        };
        for (const auto& r : rows) {
            DWORD extent = GetTabbedTextExtent(dc, r.text, static_cast<int>(std::strlen(r.text)), r.count, r.stops);
            EXPECT_EQ(LOWORD(extent), r.width) << r.what;
            EXPECT_EQ(HIWORD(extent), metricsOf(dc).tmHeight) << r.what;
        }
        // Drawn from x = 20 with the stops counted from 10: the first stop is at 60.
        SetBkColor(dc, RGB(255, 0, 0));
        // The b starts at 10 + 50 = 60 and ends at 60 + b. The returned width counts from the
        // starting x, hence 60 + b - 20 = 40 + b.
        LONG drawn = TabbedTextOut(dc, 20, 0, "a\tb", 3, 1, every50, 10);
        EXPECT_EQ(LOWORD(drawn), 40 + b);
        EXPECT_EQ(describe(boundsOf(canvas.surface(), RGB(255, 0, 0))),
                  describe({20, 0, static_cast<int16_t>(60 + b), metricsOf(dc).tmHeight}));
    });
}
