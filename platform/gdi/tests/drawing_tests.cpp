/*
 * Draws through the Win16 calls and checks the resulting pixels, return values and object counts.
 * The picture tests are tables: each case gets a white canvas, runs its draw function on the
 * canvas DC and is compared with strings of one letter per pixel. Cases must put stock objects
 * back and delete what they made, because the live GDI object count has to be zero afterwards. The
 * other tests cover clipping, saved states, blits between formats, raster codes evaluated without
 * a DC, and window DCs that draw at an offset into a shared surface.
 */
#include "gdi_test_support.h"

#include "platform/gdi/raster_ops.h"

using namespace gdi_test;
using platform::gdi::DrawingTarget;
using platform::gdi::Gdi;
using platform::gdi::Region;
using platform::gdi::Surface;

namespace {

// One drawing on a small white canvas and the picture it must leave.
struct PictureCase {
    const char* name;
    int width, height;
    std::function<void(HDC)> draw;
    // One string per row, top first: "." is white, "#" black, "r" red, "b" blue and "g" grey.
    std::vector<std::string> expected;
};

// SelectObject answers the pen it replaced, which is free to delete once the new one is in. When
// that is a stock pen, the delete does no harm to it.
void selectPen(HDC dc, int style, int width, COLORREF color)
{
    DeleteObject(SelectObject(dc, CreatePen(style, width, color)));
}
void selectBrush(HDC dc, HBRUSH brush) { DeleteObject(SelectObject(dc, brush)); }

// Deselects and deletes what the drawings above selected, so each case
// ends with nothing left on the machine.
void restoreStock(HDC dc)
{
    // Selecting the stock pen hands back the case's own pen, so this one line both releases and
    // deletes it.
    DeleteObject(SelectObject(dc, GetStockObject(BLACK_PEN)));
    DeleteObject(SelectObject(dc, GetStockObject(WHITE_BRUSH)));
}

// The caller owns the bitmap. A set bit is white, so row 0 (0xAA) starts white and row 1 (0x55)
// starts black.
HBITMAP checkerBitmap()
{
    // 8 x 8, one bit per pixel, rows padded to 16 bits: 0xAA55 alternates.
    static const BYTE bits[16] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
    return CreateBitmap(8, 8, 1, 1, bits);
}

}  // namespace

TEST(Drawing, PicturesOfThePrimitives)
{
    const std::vector<PictureCase> cases = {
        {"a line stops before its end point",
         6,
         3,
         [](HDC dc) {
             // From x = 1 to x = 5 the line covers pixels 1 to 4; a following LineTo would draw
             // pixel 5 as its start.
             MoveTo(dc, 1, 1);
             LineTo(dc, 5, 1);
         },
         {"......", ".####.", "......"}},
        {"a diagonal line",
         5,
         5,
         [](HDC dc) {
             MoveTo(dc, 0, 0);
             LineTo(dc, 4, 4);
         },
         {"#....", ".#...", "..#..", "...#.", "....."}},
        {"a dotted pen fills its gaps with the background colour when opaque",
         8,
         1,
         [](HDC dc) {
             selectPen(dc, PS_DOT, 1, RGB(0, 0, 0));
             // Gaps take this colour because the background mode is still the default, OPAQUE.
             SetBkColor(dc, RGB(255, 0, 0));
             MoveTo(dc, 0, 0);
             LineTo(dc, 8, 0);
             restoreStock(dc);
         },
         {"#r#r#r#r"}},
        {"a dotted pen leaves its gaps alone when transparent",
         8,
         1,
         [](HDC dc) {
             selectPen(dc, PS_DOT, 1, RGB(0, 0, 0));
             SetBkMode(dc, TRANSPARENT);
             MoveTo(dc, 0, 0);
             LineTo(dc, 8, 0);
             restoreStock(dc);
         },
         {"#.#.#.#."}},
        {"a pen three wide",
         7,
         5,
         [](HDC dc) {
             selectPen(dc, PS_SOLID, 3, RGB(0, 0, 255));
             MoveTo(dc, 1, 2);
             // The line's own pixels are 1 to 4 in row 2; a width of three adds one on every side,
             // giving columns 0 to 5 in rows 1 to 3.
             LineTo(dc, 5, 2);
             restoreStock(dc);
         },
         {".......", "bbbbbb.", "bbbbbb.", "bbbbbb.", "......."}},
        {"the null pen draws nothing",
         4,
         2,
         [](HDC dc) {
             SelectObject(dc, GetStockObject(NULL_PEN));
             MoveTo(dc, 0, 0);
             LineTo(dc, 4, 0);
             // Stock objects need no deleting, so selecting the black pen back is all the cleanup.
             SelectObject(dc, GetStockObject(BLACK_PEN));
         },
         {"....", "...."}},
        {"a polyline",
         5,
         4,
         [](HDC dc) {
             POINT pts[] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
             // Corners are drawn because the next segment starts there, but the last point (0, 3)
             // starts nothing and stays white.
             Polyline(dc, pts, 4);
         },
         {"#####", "....#", "....#", ".####"}},
        {"a rectangle: pen outline, brush inside, right and bottom outside",
         7,
         6,
         [](HDC dc) {
             selectBrush(dc, CreateSolidBrush(RGB(128, 128, 128)));
             // Right 6 and bottom 5 are excluded, so the outline runs over columns 1 to 5 and rows
             // 1 to 4.
             Rectangle(dc, 1, 1, 6, 5);
             restoreStock(dc);
         },
         {".......", ".#####.", ".#ggg#.", ".#ggg#.", ".#####.", "......."}},
        {"a rectangle without a pen is one pixel smaller",
         6,
         5,
         [](HDC dc) {
             SelectObject(dc, GetStockObject(NULL_PEN));
             SelectObject(dc, GetStockObject(BLACK_BRUSH));
             // The box spans columns 1 to 4 and rows 1 to 3, yet the fill stops at column 3 and
             // row 2: the last column and row belong to the outline, which the null pen does not
             // draw.
             Rectangle(dc, 1, 1, 5, 4);
             SelectObject(dc, GetStockObject(BLACK_PEN));
             SelectObject(dc, GetStockObject(WHITE_BRUSH));
         },
         {"......", ".###..", ".###..", "......", "......"}},
        {"a rectangle given right to left is the same rectangle",
         5,
         4,
         [](HDC dc) { Rectangle(dc, 4, 3, 0, 0); },
         {"####.", "#..#.", "####.", "....."}},
        {"FillRect, FrameRect and InvertRect",
         8,
         4,
         [](HDC dc) {
             HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
             // The first is filled, the second gets a frame one pixel thick, and the third, two
             // white pixels in the bottom row, turns black.
             RECT a{0, 0, 3, 2}, b{4, 0, 8, 4}, c{0, 3, 2, 4};
             FillRect(dc, &a, red);
             FrameRect(dc, &b, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
             InvertRect(dc, &c);
             // FillRect took the brush as an argument without selecting it into the DC, so it can
             // be deleted directly.
             DeleteObject(red);
         },
         {"rrr.####", "rrr.#..#", "....#..#", "##..####"}},
        {"a focus rectangle inverts every other pixel of its frame",
         6,
         4,
         [](HDC dc) {
             RECT r{0, 0, 6, 4};
             // Frame pixels whose x + y is even are inverted: (0, 0), (5, 1), (0, 2) and (1, 3)
             // among them.
             DrawFocusRect(dc, &r);
         },
         {"#.#.#.", ".....#", "#.....", ".#.#.#"}},
        {"a focus rectangle drawn twice is gone",
         6,
         4,
         [](HDC dc) {
             RECT r{0, 0, 6, 4};
             DrawFocusRect(dc, &r);
             // Inverting the same pixels again restores them, which is how a focus rectangle is
             // removed without repainting.
             DrawFocusRect(dc, &r);
         },
         {"......", "......", "......", "......"}},
        {"a pattern brush from a monochrome bitmap paints black in the text colour and white in the background colour",
         4,
         2,
         [](HDC dc) {
             HBITMAP bm = checkerBitmap();
             selectBrush(dc, CreatePatternBrush(bm));
             DeleteObject(bm);  // the brush keeps its own copy
             SetTextColor(dc, RGB(0, 0, 255));
             SetBkColor(dc, RGB(255, 0, 0));
             // Tile row 0 is white, black, white, black. White takes the red background colour and
             // black the blue text colour, giving "rbrb"; row 1 is the opposite.
             PatBlt(dc, 0, 0, 4, 2, PATCOPY);
             restoreStock(dc);
         },
         {"rbrb", "brbr"}},
        {"a pattern lines up with the brush origin",
         4,
         1,
         [](HDC dc) {
             HBITMAP bm = checkerBitmap();
             selectBrush(dc, CreatePatternBrush(bm));
             DeleteObject(bm);
             // Moving the origin one to the right puts tile column 7 at x = 0. That bit of 0xAA is
             // clear, so the row now starts black instead of white.
             SetBrushOrg(dc, 1, 0);
             PatBlt(dc, 0, 0, 4, 1, PATCOPY);
             restoreStock(dc);
         },
         {"#.#."}},
        {"a hatched brush leaves its gaps alone when transparent",
         8,
         3,
         [](HDC dc) {
             selectBrush(dc, CreateHatchBrush(HS_VERTICAL, RGB(0, 0, 255)));
             SetBkMode(dc, TRANSPARENT);
             RECT r{0, 0, 8, 3};
             // The black backing makes untouched gaps visible: had the gaps been painted, they
             // would show the white background colour.
             FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
             // Swapping the white brush in returns the hatch brush, which is then both usable for
             // FillRect and free to delete.
             HBRUSH hatch = static_cast<HBRUSH>(SelectObject(dc, GetStockObject(WHITE_BRUSH)));
             FillRect(dc, &r, hatch);
             DeleteObject(hatch);
         },
         {"b#######", "b#######", "b#######"}},
        {"a hatched brush fills its gaps with the background colour when opaque",
         8,
         2,
         [](HDC dc) {
             HBRUSH hatch = CreateHatchBrush(HS_HORIZONTAL, RGB(0, 0, 255));
             SetBkColor(dc, RGB(255, 0, 0));
             RECT r{0, 0, 8, 2};
             // The hatch line lies on the first row of the pattern, so row 0 is blue and row 1 is
             // all gap.
             FillRect(dc, &r, hatch);
             DeleteObject(hatch);
         },
         {"bbbbbbbb", "rrrrrrrr"}},
        {"PatBlt DSTINVERT and BLACKNESS",
         4,
         2,
         [](HDC dc) {
             PatBlt(dc, 0, 0, 2, 2, DSTINVERT);
             PatBlt(dc, 4, 0, -1, 1, BLACKNESS);  // negative sizes reach left
         },
         {"##.#", "##.."}},
        {"an XOR pen drawn twice is gone, R2_NOT inverts",
         4,
         2,
         [](HDC dc) {
             selectPen(dc, PS_SOLID, 1, RGB(255, 0, 0));
             SetROP2(dc, R2_XORPEN);
             MoveTo(dc, 0, 0);
             // White XOR red leaves cyan, and the second pass over the same pixels XORs red out
             // again and restores white.
             LineTo(dc, 4, 0);
             MoveTo(dc, 0, 0);
             LineTo(dc, 4, 0);
             // R2_NOT ignores the pen colour: the red pen turns white pixels black.
             SetROP2(dc, R2_NOT);
             MoveTo(dc, 0, 1);
             LineTo(dc, 2, 1);
             SetROP2(dc, R2_COPYPEN);
             restoreStock(dc);
         },
         {"....", "##.."}},
        {"the clip rectangle holds drawing in, an excluded rectangle keeps it out",
         6,
         3,
         [](HDC dc) {
             IntersectClipRect(dc, 1, 0, 6, 3);
             // Columns 2 and 3 of row 1 are taken out of a clip that already starts at column 1,
             // which leaves ".#..##" in that row.
             ExcludeClipRect(dc, 2, 1, 4, 2);
             PatBlt(dc, 0, 0, 6, 3, BLACKNESS);
         },
         {".#####", ".#..##", ".#####"}},
        {"the viewport and window origins move drawing",
         6,
         3,
         [](HDC dc) {
             SetViewportOrg(dc, 3, 1);
             // A device coordinate is logical - window origin + viewport origin. For the point (3,
             // 1) that is 3 - 1 + 3 = 5 and 1 - 0 + 1 = 2.
             SetWindowOrg(dc, 1, 0);
             SetPixel(dc, 1, 0, RGB(0, 0, 0));    // lands on device (3,1)
             SetPixel(dc, 3, 1, RGB(255, 0, 0));  // device (5,2)
         },
         {"......", "...#..", ".....r"}},
    };
    for (const auto& c : cases) {
        onMachine([&](platform::Machine& m) {
            {
                // The inner block ends the canvas's life before the counts below are read;
                // otherwise its own bitmap and DC could still be counted.
                Canvas24 canvas(c.width, c.height);
                c.draw(canvas.dc());
                expectPicture(canvas.surface(), c.expected, c.name);
            }
            EXPECT_EQ(m.accounting().live(platform::Counted::GdiObject), 0) << c.name;
            EXPECT_EQ(m.accounting().live(platform::Counted::DeviceContext), 0) << c.name;
        });
    }
}

TEST(Drawing, PixelsOutsideTheClipOrTheSurfaceAreInvalid)
{
    onMachine([](platform::Machine&) {
        Canvas24 canvas(4, 4);
        EXPECT_EQ(SetPixel(canvas.dc(), 1, 1, RGB(10, 20, 30)), RGB(10, 20, 30));
        EXPECT_EQ(GetPixel(canvas.dc(), 1, 1), RGB(10, 20, 30));
        EXPECT_EQ(GetPixel(canvas.dc(), 4, 0), CLR_INVALID);
        EXPECT_EQ(SetPixel(canvas.dc(), -1, 0, 0), CLR_INVALID);
        // The clip shrinks to the single pixel (0, 0), so (1, 1) is still on the surface but no
        // longer readable through the DC.
        IntersectClipRect(canvas.dc(), 0, 0, 1, 1);
        EXPECT_EQ(GetPixel(canvas.dc(), 1, 1), CLR_INVALID);
        EXPECT_EQ(SetPixel(canvas.dc(), 2, 2, 0), CLR_INVALID);
        // Reads the surface itself, past the clip, to show that the refused SetPixel changed
        // nothing.
        EXPECT_EQ(canvas.surface().at(2, 2), RGB(255, 255, 255));
    });
}

TEST(Drawing, ClipBoxAndVisibilityFollowTheClip)
{
    onMachine([](platform::Machine&) {
        Canvas24 canvas(20, 10);
        // Starts with impossible values, so a GetClipBox that wrote nothing would be noticed.
        RECT box{-1, -1, -1, -1};
        EXPECT_EQ(GetClipBox(canvas.dc(), &box), SIMPLEREGION);
        EXPECT_EQ(describe(box), describe({0, 0, 20, 10}));
        EXPECT_EQ(IntersectClipRect(canvas.dc(), 2, 3, 8, 9), SIMPLEREGION);
        // A hole inside the rectangle leaves several disjoint boxes, hence COMPLEXREGION; their
        // bounding box stays the same.
        EXPECT_EQ(ExcludeClipRect(canvas.dc(), 4, 4, 5, 5), COMPLEXREGION);
        GetClipBox(canvas.dc(), &box);
        EXPECT_EQ(describe(box), describe({2, 3, 8, 9}));
        EXPECT_TRUE(PtVisible(canvas.dc(), 2, 3));
        EXPECT_FALSE(PtVisible(canvas.dc(), 4, 4));
        // Lies wholly to the right of the clip, whose right edge is 8.
        RECT outside{10, 0, 12, 2};
        EXPECT_FALSE(RectVisible(canvas.dc(), &outside));
        // Columns 15 to 16 miss the clip of 2 to 8, so nothing remains. This comes last on the
        // canvas since the clip can only shrink here.
        EXPECT_EQ(IntersectClipRect(canvas.dc(), 15, 0, 16, 1), NULLREGION);
        EXPECT_EQ(IntersectClipRect(0, 0, 0, 1, 1), ERROR);
    });
}

TEST(Drawing, SavedStatesBringBackColoursModesObjectsAndTheClip)
{
    onMachine([](platform::Machine&) {
        Canvas24 canvas(8, 8);
        HDC dc = canvas.dc();
        HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
        int level = SaveDC(dc);
        EXPECT_EQ(level, 1);
        SelectObject(dc, red);
        SetTextColor(dc, RGB(1, 2, 3));
        SetBkMode(dc, TRANSPARENT);
        IntersectClipRect(dc, 0, 0, 1, 1);
        SetViewportOrg(dc, 2, 2);
        // This second state already contains the red pen and the colour (1, 2, 3); the first holds
        // the defaults.
        EXPECT_EQ(SaveDC(dc), 2);
        SetTextColor(dc, RGB(4, 5, 6));
        // -1 drops back one state, to the one saved last. Level 1 stays saved for the RestoreDC
        // below.
        EXPECT_TRUE(RestoreDC(dc, -1));
        EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
        EXPECT_FALSE(DeleteObject(red)) << "the pen is selected";
        // A positive argument names the level SaveDC answered and brings back everything as it was
        // at that call, including the pen that was selected then.
        EXPECT_TRUE(RestoreDC(dc, level));
        EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
        EXPECT_EQ(GetBkMode(dc), OPAQUE);
        EXPECT_EQ(GetViewportOrg(dc), 0u);
        // (5, 5) lies outside the 1 x 1 clip set earlier, so a colour instead of CLR_INVALID shows
        // that the clip was restored.
        EXPECT_EQ(SetPixel(dc, 5, 5, RGB(0, 0, 0)), RGB(0, 0, 0)) << "the clip is gone";
        EXPECT_TRUE(DeleteObject(red)) << "no state holds the pen any more";
        EXPECT_FALSE(RestoreDC(dc, 1)) << "nothing is saved";
        EXPECT_FALSE(RestoreDC(dc, -1));
        EXPECT_FALSE(RestoreDC(dc, 0));
    });
}

TEST(Drawing, AnObjectKeptByASavedStateCannotBeDeleted)
{
    onMachine([](platform::Machine&) {
        Canvas24 canvas(2, 2);
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
        HGDIOBJ old = SelectObject(canvas.dc(), brush);
        SaveDC(canvas.dc());
        // Takes the brush out of the current state, but the saved state still counts as a use.
        SelectObject(canvas.dc(), old);
        EXPECT_FALSE(DeleteObject(brush));
        RestoreDC(canvas.dc(), -1);
        // RestoreDC selected the brush again, so it has to be swapped out once more before it can
        // be deleted.
        SelectObject(canvas.dc(), old);
        EXPECT_TRUE(DeleteObject(brush));
    });
}

TEST(Drawing, MoveToAnswersThePreviousPositionInOneDword)
{
    onMachine([](platform::Machine&) {
        Canvas24 canvas(2, 2);
        EXPECT_EQ(MoveTo(canvas.dc(), 7, -3), 0u);
        // x goes in the low word and y in the high word. The -3 is cut to 16 bits, 0xFFFD, so the
        // position (7, -3) reads 0xFFFD0007.
        EXPECT_EQ(MoveTo(canvas.dc(), 1, 1), static_cast<DWORD>(MAKELONG(7, static_cast<WORD>(-3))));
        POINT p{99, 99};
        EXPECT_TRUE(MoveToEx(canvas.dc(), 0, 0, &p));
        EXPECT_EQ(p.x, 1);
        EXPECT_EQ(p.y, 1);
        // The position moves to the end of the line, although that pixel is neither drawn nor on
        // this canvas.
        LineTo(canvas.dc(), 2, 1);
        EXPECT_EQ(GetCurrentPosition(canvas.dc()), static_cast<DWORD>(MAKELONG(2, 1)));
        EXPECT_EQ(MoveTo(0, 1, 1), 0u);
    });
}

TEST(Drawing, BitBltCopiesBetweenMemoryDcsAndWithinOne)
{
    onMachine([](platform::Machine&) {
        Canvas24 source(4, 2), dest(4, 2);
        SetPixel(source.dc(), 0, 0, RGB(255, 0, 0));
        SetPixel(source.dc(), 1, 1, RGB(0, 0, 255));
        EXPECT_TRUE(BitBlt(dest.dc(), 2, 0, 2, 2, source.dc(), 0, 0, SRCCOPY));
        expectPicture(dest.surface(), {"..r.", "...b"}, "copied to the right half");

        // Overlapping: the source is taken before anything is written, so
        // copying to the right does not smear.
        EXPECT_TRUE(BitBlt(dest.dc(), 1, 0, 3, 2, dest.dc(), 0, 0, SRCCOPY));
        // Columns 0 to 2 land on 1 to 3. Red moves from column 2 to 3, and the blue pixel in
        // column 3 is overwritten by the white one from column 2.
        expectPicture(dest.surface(), {"...r", "...."}, "moved one right over itself");

        // Bad input draws nothing and fails where Windows fails.
        EXPECT_FALSE(BitBlt(dest.dc(), 0, 0, 2, 2, 0, 0, 0, SRCCOPY)) << "no source DC";
        // Destination columns 0 to 3 would read source columns -20000 to -19997, which do not
        // exist. The real source pixels would land at column 20000 and beyond, off the canvas, so
        // the call succeeds without changing anything.
        EXPECT_TRUE(BitBlt(dest.dc(), 0, 0, 30000, 30000, source.dc(), -20000, 0, SRCCOPY))
            << "a huge blit from outside the source brings nothing";
        expectPicture(dest.surface(), {"...r", "...."}, "unchanged");
    });
}

TEST(Drawing, BitBltConvertsBetweenMonochromeAndColour)
{
    onMachine([](platform::Machine&) {
        Canvas24 colour(4, 1);
        HDC monoDc = CreateCompatibleDC(0);
        HBITMAP mono = CreateCompatibleBitmap(monoDc, 4, 1);  // monochrome, like the DC's own
        HGDIOBJ old = SelectObject(monoDc, mono);
        PatBlt(monoDc, 0, 0, 4, 1, WHITENESS);
        SetPixel(monoDc, 1, 0, RGB(0, 0, 0));
        // The answer is the colour stored, not the one asked for: 3 * 200 = 600 reaches the
        // threshold of 384 for white.
        EXPECT_EQ(SetPixel(monoDc, 2, 0, RGB(200, 200, 200)), RGB(255, 255, 255)) << "light grey lands as white";

        SetTextColor(colour.dc(), RGB(0, 0, 255));
        SetBkColor(colour.dc(), RGB(255, 0, 0));
        BitBlt(colour.dc(), 0, 0, 4, 1, monoDc, 0, 0, SRCCOPY);
        expectPicture(colour.surface(), {"rbrr"}, "black takes the text colour, white the background colour");

        // Back to monochrome: the source's background colour becomes white.
        SetBkColor(colour.dc(), RGB(0, 0, 255));
        // The row red, blue, red, red becomes black, white, black, black.
        BitBlt(monoDc, 0, 0, 4, 1, colour.dc(), 0, 0, SRCCOPY);
        SetTextColor(colour.dc(), RGB(0, 0, 0));
        SetBkColor(colour.dc(), RGB(255, 255, 255));
        // With black text on a white background the conversion shows the monochrome bits as they
        // are, so the picture reveals what the blit above stored.
        BitBlt(colour.dc(), 0, 0, 4, 1, monoDc, 0, 0, SRCCOPY);
        expectPicture(colour.surface(), {"#.##"}, "only the blue pixel was the background colour");

        // The DC's first bitmap goes back in, since a bitmap still selected cannot be deleted.
        SelectObject(monoDc, old);
        DeleteObject(mono);
        DeleteDC(monoDc);
    });
}

TEST(Drawing, RasterOperationsCombineAsTheirNamesSay)
{
    struct Row {
        const char* name;
        DWORD rop;
        std::function<COLORREF(COLORREF, COLORREF, COLORREF)> expected;  // pattern, source, destination
    };
    const std::vector<Row> rows = {
        {"SRCCOPY", SRCCOPY, [](COLORREF, COLORREF s, COLORREF) { return s; }},
        {"SRCPAINT", SRCPAINT, [](COLORREF, COLORREF s, COLORREF d) { return s | d; }},
        {"SRCAND", SRCAND, [](COLORREF, COLORREF s, COLORREF d) { return s & d; }},
        {"SRCINVERT", SRCINVERT, [](COLORREF, COLORREF s, COLORREF d) { return s ^ d; }},
        {"SRCERASE", SRCERASE, [](COLORREF, COLORREF s, COLORREF d) { return s & ~d; }},
        {"NOTSRCCOPY", NOTSRCCOPY, [](COLORREF, COLORREF s, COLORREF) { return ~s; }},
        {"NOTSRCERASE", NOTSRCERASE, [](COLORREF, COLORREF s, COLORREF d) { return ~(s | d); }},
        {"MERGECOPY", MERGECOPY, [](COLORREF p, COLORREF s, COLORREF) { return p & s; }},
        {"MERGEPAINT", MERGEPAINT, [](COLORREF, COLORREF s, COLORREF d) { return ~s | d; }},
        {"PATCOPY", PATCOPY, [](COLORREF p, COLORREF, COLORREF) { return p; }},
        {"PATPAINT", PATPAINT, [](COLORREF p, COLORREF s, COLORREF d) { return p | ~s | d; }},
        {"PATINVERT", PATINVERT, [](COLORREF p, COLORREF, COLORREF d) { return p ^ d; }},
        {"DSTINVERT", DSTINVERT, [](COLORREF, COLORREF, COLORREF d) { return ~d; }},
        {"BLACKNESS", BLACKNESS, [](COLORREF, COLORREF, COLORREF) { return COLORREF{0}; }},
        {"WHITENESS", WHITENESS, [](COLORREF, COLORREF, COLORREF) { return COLORREF{0xFFFFFF}; }},
    };
    // Bits 16 to 23 (F0, AA, C3) already contain all eight combinations of pattern, source and
    // destination bits, so a wrong entry anywhere in a truth table changes the result.
    const COLORREF p = 0x00F0CC0F, s = 0x00AA3C55, d = 0x00C3F00F;
    for (const auto& r : rows) {
        COLORREF got = platform::gdi::applyRop3(platform::gdi::rop3Index(r.rop), p, s, d);
        // The mask drops the high byte, which the ~ in some expected expressions sets and which is
        // no part of a colour.
        EXPECT_EQ(got, r.expected(p, s, d) & 0xFFFFFF) << r.name;
    }
    // An operand is unused when flipping its bit leaves the index unchanged. PATCOPY has index
    // 0xF0, where the halves for source 0 and source 1 agree; SRCCOPY has 0xCC, where they differ.
    EXPECT_FALSE(platform::gdi::rop3UsesSource(PATCOPY));
    EXPECT_TRUE(platform::gdi::rop3UsesSource(SRCCOPY));
    EXPECT_TRUE(platform::gdi::rop3UsesPattern(MERGECOPY));
    EXPECT_FALSE(platform::gdi::rop3UsesPattern(SRCINVERT));
    // Here s plays the pen. R2_MASKPEN is code 9, and 9 - 1 = binary 1000 sets just the bit for
    // pen 1 and destination 1, which is AND.
    EXPECT_EQ(platform::gdi::applyRop2(R2_MASKPEN, s, d), s & d);
    EXPECT_EQ(platform::gdi::applyRop2(R2_NOTXORPEN, s, d), ~(s ^ d) & 0xFFFFFF);
    EXPECT_EQ(platform::gdi::applyRop2(R2_NOP, s, d), d);
}

TEST(Drawing, PatBltRefusesOperationsThatNeedASource)
{
    onMachine([](platform::Machine&) {
        Canvas24 canvas(2, 1);
        // PatBlt has no source DC to read, so a code that depends on the source fails before any
        // pixel is touched.
        EXPECT_FALSE(PatBlt(canvas.dc(), 0, 0, 2, 1, SRCCOPY));
        expectPicture(canvas.surface(), {".."}, "untouched");
    });
}

TEST(Drawing, AWindowDcDrawsAtItsOriginInsideItsVisibleArea)
{
    onMachine([](platform::Machine& m) {
        Gdi& gdi = Gdi::current();
        auto surface = std::make_shared<Surface>(8, 4);
        DrawingTarget target{surface, 2, 1, Region({2, 1, 6, 3})};  // a 4 x 2 client area at (2,1)
        HDC dc = gdi.openWindowDc(target);
        ASSERT_NE(dc, 0);
        EXPECT_EQ(m.accounting().live(platform::Counted::DeviceContext), 1);
        // Reaches far past the client area on all sides; the region in the target limits it to 4 x
        // 2 pixels.
        PatBlt(dc, -5, -5, 50, 50, BLACKNESS);
        // Logical (0, 0) is surface pixel (2, 1), the origin given in the target.
        SetPixel(dc, 0, 0, RGB(255, 0, 0));
        expectPicture(*surface, {"........", "..r###..", "..####..", "........"}, "client area only");

        EXPECT_FALSE(DeleteDC(dc)) << "a window DC is released, not deleted";
        HBITMAP bitmap = CreateBitmap(1, 1, 1, 1, nullptr);
        EXPECT_EQ(SelectObject(dc, bitmap), 0) << "no bitmaps in window DCs";
        // The refused selection did not count as a use, so the bitmap can go at once.
        DeleteObject(bitmap);

        // The window moved: the same DC now draws at the new place.
        surface->fill(Surface::kWhite);
        // The handle stays the same while origin and visible region are replaced: drawing now
        // starts at (0, 0) and is held to 2 x 2 pixels.
        EXPECT_TRUE(gdi.retarget(dc, {surface, 0, 0, Region({0, 0, 2, 2})}));
        PatBlt(dc, 0, 0, 8, 8, BLACKNESS);
        expectPicture(*surface, {"##......", "##......", "........", "........"}, "after retarget");

        RECT box;
        EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
        EXPECT_EQ(describe(box), describe({0, 0, 2, 2}));
        EXPECT_TRUE(gdi.closeDc(dc));
        // The handle was freed by the first close and no longer finds a DC.
        EXPECT_FALSE(gdi.closeDc(dc)) << "a stale DC";
        EXPECT_EQ(m.accounting().live(platform::Counted::DeviceContext), 0);
        EXPECT_EQ(gdi.openWindowDc({}), 0) << "a target needs a surface";
    });
}

TEST(Drawing, PicturesOfEllipsesAndPolygons)
{
    const std::vector<PictureCase> cases = {
        {"a circle: pen outline, brush inside",
         9,
         9,
         [](HDC dc) {
             selectBrush(dc, CreateSolidBrush(RGB(128, 128, 128)));
             // The circle has its centre at 4.5 and a radius of 3.5. In row 1 the pixel centres
             // lie 3 above it, which allows sqrt(12.25 - 9) = 1.8 to either side, so columns 3 to
             // 5 are inside.
             Ellipse(dc, 1, 1, 8, 8);
             restoreStock(dc);
         },
         {".........", "...###...", "..#ggg#..", ".#ggggg#.", ".#ggggg#.", ".#ggggg#.", "..#ggg#..", "...###...",
          "........."}},
        {"a flat ellipse",
         8,
         4,
         [](HDC dc) {
             SelectObject(dc, GetStockObject(BLACK_BRUSH));
             Ellipse(dc, 0, 0, 8, 4);
             SelectObject(dc, GetStockObject(WHITE_BRUSH));
         },
         {".######.", "########", "########", ".######."}},
        {"a triangle",
         7,
         4,
         [](HDC dc) {
             selectBrush(dc, CreateSolidBrush(RGB(128, 128, 128)));
             POINT pts[] = {{0, 0}, {6, 0}, {3, 3}};
             // The outline closes itself from the last point to the first, and the corners are
             // drawn as pixels, so the tip at (3, 3) appears.
             Polygon(dc, pts, 3);
             restoreStock(dc);
         },
         {"#######", ".#ggg#.", "..#g#..", "...#..."}},
        {"a self-crossing polygon: alternate leaves the overlap empty",
         7,
         3,
         [](HDC dc) {
             SelectObject(dc, GetStockObject(NULL_PEN));
             SelectObject(dc, GetStockObject(BLACK_BRUSH));
             // Two overlapping rectangles drawn as one outline.
             POINT pts[] = {{0, 0}, {5, 0}, {5, 3}, {2, 3}, {2, 0}, {7, 0}, {7, 3}, {0, 3}};
             // Each row crosses the outline at 0, 2, 5 and 7. Alternate filling takes the runs 0
             // to 2 and 5 to 7 and skips the one between.
             Polygon(dc, pts, 8);
             SelectObject(dc, GetStockObject(BLACK_PEN));
             SelectObject(dc, GetStockObject(WHITE_BRUSH));
         },
         {"##...##", "##...##", "##...##"}},
        {"the same polygon with winding fills the overlap",
         7,
         3,
         [](HDC dc) {
             SelectObject(dc, GetStockObject(NULL_PEN));
             SelectObject(dc, GetStockObject(BLACK_BRUSH));
             // The edges at 0 and 2 run up and those at 5 and 7 run down, so the winding number
             // goes 1, 2, 1, 0 in size and is nonzero from 0 to 7. The call answers the previous
             // mode, which is the default.
             EXPECT_EQ(SetPolyFillMode(dc, WINDING), ALTERNATE);
             POINT pts[] = {{0, 0}, {5, 0}, {5, 3}, {2, 3}, {2, 0}, {7, 0}, {7, 3}, {0, 3}};
             Polygon(dc, pts, 8);
             SelectObject(dc, GetStockObject(BLACK_PEN));
             SelectObject(dc, GetStockObject(WHITE_BRUSH));
         },
         {"#######", "#######", "#######"}},
    };
    for (const auto& c : cases) {
        onMachine([&](platform::Machine& m) {
            {
                Canvas24 canvas(c.width, c.height);
                c.draw(canvas.dc());
                expectPicture(canvas.surface(), c.expected, c.name);
            }
            EXPECT_EQ(m.accounting().live(platform::Counted::GdiObject), 0) << c.name;
        });
    }
}
