/*
 * Exercises the GDI object layer through the Windows calls a program would make: it creates,
 * selects, describes and deletes pens, brushes, fonts, bitmaps and device contexts, then checks
 * return values and the machine's live counts. The test bodies run as callables handed to
 * onMachine, which supplies the machine whose accounting they read. Objects are read back through
 * GetObject, and pixels and default objects are observed through a memory DC. Order matters
 * throughout: a created object has to leave every DC, by selecting the old handle back or by
 * deleting the DC, before DeleteObject accepts it.
 */
#include "gdi_test_support.h"

#include "platform/kernel/global_memory.h"

#include <cstring>

using namespace gdi_test;
using platform::Counted;
using platform::gdi::Gdi;
using platform::gdi::GdiAllocation;

namespace {

// GDI objects and device contexts have separate counters, so a leaked DC does not show up here and
// a leaked pen does not show up in liveDcs.
int liveObjects(platform::Machine& m) { return m.accounting().live(Counted::GdiObject); }
int liveDcs(platform::Machine& m) { return m.accounting().live(Counted::DeviceContext); }

LOGPEN penOf(HGDIOBJ h)
{
    // The struct starts zeroed, so a refused GetObject yields zeros next to the recorded failure.
    // The check is an EXPECT because ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    LOGPEN p{};
    EXPECT_EQ(GetObject(h, sizeof p, &p), static_cast<int>(sizeof p));
    return p;
}

LOGBRUSH brushOf(HGDIOBJ h)
{
    LOGBRUSH b{};
    EXPECT_EQ(GetObject(h, sizeof b, &b), static_cast<int>(sizeof b));
    return b;
}

BITMAP bitmapOf(HGDIOBJ h)
{
    BITMAP b{};
    EXPECT_EQ(GetObject(h, sizeof b, &b), static_cast<int>(sizeof b));
    return b;
}

}  // namespace

TEST(GdiObjects, EveryObjectAndDcIsCountedUntilDeleted)
{
    onMachine([](platform::Machine& m) {
        HPEN pen = CreatePen(PS_DOT, 1, RGB(1, 2, 3));
        HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
        HFONT font = CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "");
        HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, nullptr);
        HDC dc = CreateCompatibleDC(0);
        for (HANDLE h : {pen, brush, font, bitmap, dc})
            EXPECT_NE(h, 0);
        // Four handles were made besides the DC. The count would be higher if the default pen,
        // brush, font or bitmap of the new DC were charged to the program.
        EXPECT_EQ(liveObjects(m), 4);
        EXPECT_EQ(liveDcs(m), 1);
        // None of the four was ever selected, so they can go while the DC is still alive.
        for (HGDIOBJ h : {pen, brush, font, bitmap})
            EXPECT_TRUE(DeleteObject(h));
        EXPECT_TRUE(DeleteDC(dc));
        EXPECT_EQ(liveObjects(m), 0);
        EXPECT_EQ(liveDcs(m), 0);
    });
}

TEST(GdiObjects, StaleAndForeignHandlesAreRefused)
{
    onMachine([](platform::Machine& m) {
        HDC dc = CreateCompatibleDC(0);
        HPEN pen = CreatePen(PS_SOLID, 1, 0);
        // The rest of this block needs a handle that is certainly stale, so a failed delete ends
        // the body here.
        ASSERT_TRUE(DeleteObject(pen));
        EXPECT_FALSE(DeleteObject(pen)) << "deleted twice";
        EXPECT_EQ(SelectObject(dc, pen), 0);
        // The buffer holds non-zero values so that a failed call that cleared it or wrote to it
        // would be noticed.
        LOGPEN marker{77, {77, 77}, 77};
        EXPECT_EQ(GetObject(pen, sizeof marker, &marker), 0);
        EXPECT_EQ(marker.lopnStyle, 77u) << "a failed GetObject leaves the buffer alone";

        EXPECT_EQ(SelectObject(dc, dc), 0) << "a DC is no GDI object";
        EXPECT_FALSE(DeleteObject(dc));
        // The brush stays alive through the refused DeleteDC and is deleted normally further down;
        // the final count of 0 shows that the refusal did not damage it.
        HBRUSH brush = CreateSolidBrush(0);
        EXPECT_FALSE(DeleteDC(brush)) << "a brush is no DC";
        HGLOBAL block = GlobalAlloc(GHND, 16);
        EXPECT_EQ(SelectObject(dc, block), 0) << "handle numbers of other kinds find nothing";
        EXPECT_EQ(SetTextColor(block, 0), CLR_INVALID);
        GlobalFree(block);
        DeleteObject(brush);
        DeleteDC(dc);
        EXPECT_FALSE(DeleteDC(dc)) << "a stale DC";
        // A live DC answers 96 to this query, so 0 can only mean that the handle was not found.
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 0);
        EXPECT_EQ(liveObjects(m), 0);
    });
}

TEST(GdiObjects, AFreshMemoryDcHoldsTheDefaultObjects)
{
    onMachine([](platform::Machine&) {
        HDC dc = CreateCompatibleDC(0);
        HPEN pen = CreatePen(PS_SOLID, 2, 0);
        HBRUSH brush = CreateSolidBrush(0);
        HFONT font = CreateFont(12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        HBITMAP bitmap = CreateBitmap(3, 3, 1, 24, nullptr);
        // SelectObject returns the object it replaces, so the first selection of each kind reveals
        // what the new DC was holding.
        EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
        EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
        EXPECT_EQ(SelectObject(dc, font), GetStockObject(SYSTEM_FONT));
        // The default bitmap is not compared with a stock handle as the others are; its handle is
        // kept and examined through GetObject.
        HGDIOBJ defaultBitmap = SelectObject(dc, bitmap);
        BITMAP bm = bitmapOf(defaultBitmap);
        EXPECT_EQ(bm.bmWidth, 1);
        EXPECT_EQ(bm.bmHeight, 1);
        EXPECT_EQ(bm.bmBitsPixel, 1) << "the default bitmap is monochrome";
        // The pen went in a few lines above, so it is both the new and the previous object here.
        EXPECT_EQ(SelectObject(dc, pen), pen) << "selecting again answers the object itself";
        // Nothing is selected back first. Deleting the DC has to release its hold on all four
        // objects, or the deletes in the loop below would be refused.
        DeleteDC(dc);
        for (HGDIOBJ h : {pen, brush, font, bitmap})
            EXPECT_TRUE(DeleteObject(h)) << "DeleteDC deselected everything";
    });
}

TEST(GdiObjects, ASelectedObjectCannotBeDeleted)
{
    onMachine([](platform::Machine& m) {
        HDC a = CreateCompatibleDC(0), b = CreateCompatibleDC(0);
        HPEN pen = CreatePen(PS_SOLID, 1, 0);
        // A pen may sit in two DCs at once, so whether it can be deleted depends on all holders,
        // not just on the last DC touched.
        HGDIOBJ oldA = SelectObject(a, pen), oldB = SelectObject(b, pen);
        EXPECT_FALSE(DeleteObject(pen));
        SelectObject(a, oldA);
        EXPECT_FALSE(DeleteObject(pen)) << "still in the second DC";
        SelectObject(b, oldB);
        EXPECT_TRUE(DeleteObject(pen));
        DeleteDC(a);
        DeleteDC(b);
        EXPECT_EQ(liveObjects(m), 0);
    });
}

TEST(GdiObjects, ABitmapIsSelectedIntoOneDcAtATime)
{
    onMachine([](platform::Machine&) {
        HDC a = CreateCompatibleDC(0), b = CreateCompatibleDC(0);
        HBITMAP bitmap = CreateBitmap(4, 4, 1, 24, nullptr);
        // The handle returned here serves both as proof that the selection worked and as the way
        // to free the bitmap from the first DC.
        HGDIOBJ oldA = SelectObject(a, bitmap);
        EXPECT_NE(oldA, 0);
        EXPECT_EQ(SelectObject(b, bitmap), 0);
        SelectObject(a, oldA);
        // The selection refused above must have left the second DC unchanged. It still holds its
        // default bitmap, which this call hands back.
        HGDIOBJ oldB = SelectObject(b, bitmap);
        EXPECT_EQ(oldB, oldA) << "both held the shared default bitmap";
        SelectObject(b, oldB);
        EXPECT_TRUE(DeleteObject(bitmap));
        DeleteDC(a);
        DeleteDC(b);
    });
}

TEST(GdiObjects, StockObjectsAreNotCountedAndSurviveDeletion)
{
    // One row type serves pens and brushes; the pen flag decides whether the handle is read as a
    // LOGPEN or as a LOGBRUSH.
    struct Row {
        int index;
        UINT style;  // pen or brush style
        COLORREF color;
        bool pen;
    };
    const Row rows[] = {
        {WHITE_BRUSH, BS_SOLID, RGB(255, 255, 255), false},
        {LTGRAY_BRUSH, BS_SOLID, RGB(192, 192, 192), false},
        {GRAY_BRUSH, BS_SOLID, RGB(128, 128, 128), false},
        {DKGRAY_BRUSH, BS_SOLID, RGB(64, 64, 64), false},
        {BLACK_BRUSH, BS_SOLID, RGB(0, 0, 0), false},
        {NULL_BRUSH, BS_NULL, 0, false},
        {WHITE_PEN, PS_SOLID, RGB(255, 255, 255), true},
        {BLACK_PEN, PS_SOLID, RGB(0, 0, 0), true},
        {NULL_PEN, PS_NULL, 0, true},
    };
    onMachine([&](platform::Machine& m) {
        for (const auto& r : rows) {
            HGDIOBJ h = GetStockObject(r.index);
            // Without a handle the remaining checks of the row mean nothing, so a missing stock
            // object ends the body.
            ASSERT_NE(h, 0) << r.index;
            EXPECT_EQ(GetStockObject(r.index), h) << "always the same handle";
            if (r.pen) {
                EXPECT_EQ(penOf(h).lopnStyle, r.style) << r.index;
                EXPECT_EQ(penOf(h).lopnColor, r.color) << r.index;
            } else {
                EXPECT_EQ(brushOf(h).lbStyle, r.style) << r.index;
                EXPECT_EQ(brushOf(h).lbColor, r.color) << r.index;
            }
            // Deleting a stock object reports success but destroys nothing, so programs that
            // delete whatever they hold keep working. The size query on the next line proves that
            // the handle is still valid.
            EXPECT_TRUE(DeleteObject(h));
            EXPECT_NE(GetObject(h, 0, nullptr), 0) << "still there after DeleteObject";
        }
        for (int font :
             {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT, DEVICE_DEFAULT_FONT, SYSTEM_FIXED_FONT})
            EXPECT_EQ(GetObject(GetStockObject(font), 0, nullptr), static_cast<int>(sizeof(LOGFONT))) << font;
        // These indices have no object: -1 is below the range, 9 is the gap between NULL_PEN (8)
        // and OEM_FIXED_FONT (10), 17 follows SYSTEM_FIXED_FONT (16), and the palette is not
        // provided either.
        for (int none : {-1, 9, DEFAULT_PALETTE, 17, 100})
            EXPECT_EQ(GetStockObject(none), 0) << none;
        // The count must not have moved in either direction: fetching a stock object adds nothing,
        // and the accepted deletes take nothing away.
        EXPECT_EQ(liveObjects(m), 0);
    });
}

TEST(GdiObjects, GetObjectDescribesEachKind)
{
    onMachine([](platform::Machine&) {
        HPEN pen = CreatePen(PS_DASH, 3, RGB(9, 8, 7));
        LOGPEN lp = penOf(pen);
        EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DASH));
        EXPECT_EQ(lp.lopnWidth.x, 3);
        EXPECT_EQ(lp.lopnColor, RGB(9, 8, 7));

        HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(1, 1, 1));
        LOGBRUSH lb = brushOf(hatch);
        EXPECT_EQ(lb.lbStyle, BS_HATCHED);
        EXPECT_EQ(lb.lbHatch, HS_DIAGCROSS);

        // Zeroing the whole struct matters because memcmp below also compares the bytes of
        // lfFaceName after its terminator.
        LOGFONT in{};
        in.lfHeight = -13;
        in.lfWeight = FW_BOLD;
        in.lfItalic = 1;
        in.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        std::strcpy(in.lfFaceName, "MS Dialog");
        HFONT font = CreateFontIndirect(&in);
        LOGFONT out{};
        EXPECT_EQ(GetObject(font, sizeof out, &out), static_cast<int>(sizeof out));
        EXPECT_EQ(std::memcmp(&in, &out, sizeof in), 0) << "the LOGFONT comes back as given";

        // A width of 17 is one bit more than a 16-bit word holds. At 16 the row would take 2 bytes
        // and the rounding would go untested.
        HBITMAP bitmap = CreateBitmap(17, 5, 1, 1, nullptr);
        BITMAP bm = bitmapOf(bitmap);
        EXPECT_EQ(bm.bmWidth, 17);
        EXPECT_EQ(bm.bmHeight, 5);
        EXPECT_EQ(bm.bmWidthBytes, 4) << "17 bits round up to two 16-bit words";
        EXPECT_EQ(bm.bmPlanes, 1);
        EXPECT_EQ(bm.bmBitsPixel, 1);

        EXPECT_EQ(GetObject(pen, 0, nullptr), static_cast<int>(sizeof(LOGPEN))) << "a null buffer asks for the size";
        LOGPEN part{};
        // The colour lies beyond the two bytes requested below, so finding 0x55 there afterwards
        // shows that the copy stopped at the given size.
        part.lopnColor = 0x55;
        EXPECT_EQ(GetObject(pen, 2, &part), 2) << "a short buffer gets what fits";
        EXPECT_EQ(part.lopnStyle, static_cast<UINT>(PS_DASH));
        EXPECT_EQ(part.lopnColor, 0x55u);
        for (HGDIOBJ h : {pen, hatch, font, bitmap})
            DeleteObject(h);
    });
}

TEST(GdiObjects, CreationRefusesWhatWindowsRefuses)
{
    // The creation is wrapped in a function because the table is built before onMachine starts;
    // the calls may run only once a machine exists.
    struct Row {
        const char* what;
        std::function<HGDIOBJ()> make;
    };
    // The large bitmap needs 32000 x 3 = 96,000 bytes a row and 3,072,000,000 bytes in all, more
    // than a signed 32-bit size can express. Pen style 7 and hatch 6 are the first values after
    // PS_INSIDEFRAME (6) and HS_DIAGCROSS (5).
    const std::vector<Row> rows = {
        {"a bitmap with two planes", [] { return CreateBitmap(4, 4, 2, 1, nullptr); }},
        {"a bitmap of 8 bits per pixel", [] { return CreateBitmap(4, 4, 1, 8, nullptr); }},
        {"a bitmap without width", [] { return CreateBitmap(0, 4, 1, 1, nullptr); }},
        {"a bitmap of negative height", [] { return CreateBitmap(4, -4, 1, 24, nullptr); }},
        {"a bitmap too large for memory", [] { return CreateBitmap(32000, 32000, 1, 24, nullptr); }},
        {"a compatible bitmap for no DC", [] { return CreateCompatibleBitmap(0, 4, 4); }},
        {"an unknown pen style", [] { return CreatePen(7, 1, 0); }},
        {"an unknown hatch", [] { return CreateHatchBrush(6, 0); }},
        {"a pattern brush of no bitmap", [] { return CreatePatternBrush(0); }},
        {"a brush of an unknown style",
         [] {
             LOGBRUSH lb{9, 0, 0};
             return CreateBrushIndirect(&lb);
         }},
        {"a font from no LOGFONT", [] { return CreateFontIndirect(nullptr); }},
    };
    onMachine([&](platform::Machine& m) {
        for (const auto& r : rows)
            EXPECT_EQ(r.make(), 0) << r.what;
        // A creation that is refused must not leave a counted object behind, even if the failure
        // came late.
        EXPECT_EQ(liveObjects(m), 0);
    });
}

TEST(GdiObjects, BitmapBitsAreRowsOfWordsTopDown)
{
    onMachine([](platform::Machine&) {
        // 3 x 2: monochrome rows take one word each; a set bit is white.
        const BYTE mono[] = {0b10100000, 0, 0b01000000, 0};
        // 2 x 2 colour: blue, green, red bytes; rows of 6 bytes are already even.
        const BYTE colour[] = {0, 0, 255, 0, 255, 0, 255, 0, 0, 10, 20, 30};
        HDC dc = CreateCompatibleDC(0);
        HBITMAP m1 = CreateBitmap(3, 2, 1, 1, mono);
        HGDIOBJ old = SelectObject(dc, m1);
        // The highest bit is the leftmost pixel: 101 in the first byte gives white, black, white.
        // The second byte merely pads the row to a word.
        EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
        EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 0));
        EXPECT_EQ(GetPixel(dc, 2, 0), RGB(255, 255, 255));
        // Row 1 starts at byte 2, after the padding. Its bits 010 make only the middle pixel
        // white.
        EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 255, 255));
        EXPECT_EQ(GetPixel(dc, 0, 1), RGB(0, 0, 0));
        HBITMAP c24 = CreateBitmap(2, 2, 1, 24, colour);
        // Selecting the colour bitmap releases the monochrome one. The handle saved earlier is
        // still the default bitmap, so one restore at the end frees both for deletion.
        SelectObject(dc, c24);
        EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
        EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 255, 0));
        EXPECT_EQ(GetPixel(dc, 0, 1), RGB(0, 0, 255));
        // Row 1 starts at byte 6, so this pixel is bytes 9 to 11: blue 10, green 20, red 30.
        EXPECT_EQ(GetPixel(dc, 1, 1), RGB(30, 20, 10));
        SelectObject(dc, old);
        DeleteObject(m1);
        DeleteObject(c24);
        DeleteDC(dc);
    });
}

TEST(GdiObjects, ACompatibleBitmapTakesTheFormatOfTheDcsBitmap)
{
    onMachine([](platform::Machine&) {
        HDC dc = CreateCompatibleDC(0);
        HBITMAP mono = CreateCompatibleBitmap(dc, 10, 10);
        EXPECT_EQ(bitmapOf(mono).bmBitsPixel, 1) << "a fresh memory DC holds a monochrome bitmap";
        // One pixel is enough, because it is the format of the selected bitmap that is taken over;
        // the size comes from the arguments.
        HBITMAP colour = CreateBitmap(1, 1, 1, 24, nullptr);
        HGDIOBJ old = SelectObject(dc, colour);
        HBITMAP fromColour = CreateCompatibleBitmap(dc, 10, 10);
        EXPECT_EQ(bitmapOf(fromColour).bmBitsPixel, 24);
        SelectObject(dc, old);
        for (HGDIOBJ h : {mono, colour, fromColour})
            DeleteObject(h);
        DeleteDC(dc);
    });
}

TEST(GdiObjects, AnAllocationCanBeMadeToFail)
{
    onMachine([](platform::Machine& m) {
        // The number counts creations of that kind from this call on: the first bitmap succeeds,
        // the second fails, and the third succeeds again because the failure happens once.
        // Creating the DC in between does not use up a turn.
        Gdi::current().failAllocation(GdiAllocation::Bitmap, 2);
        HDC dc = CreateCompatibleDC(0);
        HBITMAP first = CreateCompatibleBitmap(dc, 4, 4);
        HBITMAP second = CreateCompatibleBitmap(dc, 4, 4);
        HBITMAP third = CreateCompatibleBitmap(dc, 4, 4);
        EXPECT_NE(first, 0);
        EXPECT_EQ(second, 0);
        EXPECT_NE(third, 0);
        EXPECT_EQ(liveObjects(m), 2);
        // A count of 1 hits the very next DC. The live count stays at 1 for the DC made earlier,
        // so the failed one was not charged.
        Gdi::current().failAllocation(GdiAllocation::DeviceContext, 1);
        EXPECT_EQ(CreateCompatibleDC(0), 0);
        EXPECT_EQ(liveDcs(m), 1);
        DeleteObject(first);
        DeleteObject(third);
        DeleteDC(dc);
    });
}

TEST(GdiObjects, SystemColoursStartAsTheWindowsDefaults)
{
    struct Row {
        int index;
        COLORREF color;
    };
    const Row rows[] = {
        {COLOR_BTNFACE, RGB(192, 192, 192)},      {COLOR_BTNSHADOW, RGB(128, 128, 128)},
        {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)}, {COLOR_BTNTEXT, RGB(0, 0, 0)},
        {COLOR_WINDOW, RGB(255, 255, 255)},       {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
        {COLOR_WINDOWFRAME, RGB(0, 0, 0)},        {COLOR_GRAYTEXT, RGB(128, 128, 128)},
        {COLOR_HIGHLIGHT, RGB(0, 0, 128)},        {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
        {COLOR_ACTIVECAPTION, RGB(0, 0, 128)},    {COLOR_CAPTIONTEXT, RGB(255, 255, 255)},
    };
    onMachine([&](platform::Machine&) {
        for (const auto& r : rows)
            EXPECT_EQ(GetSysColor(r.index), r.color) << "colour " << r.index;
        EXPECT_EQ(GetSysColor(kSystemColorCount), 0u) << "an index Windows 3.1 lacks";
        // Index 99 names no system colour. The valid entry in the same call must take effect all
        // the same.
        int which[] = {COLOR_BTNFACE, 99};
        COLORREF colours[] = {RGB(1, 2, 3), RGB(4, 5, 6)};
        SetSysColors(2, which, colours);
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(1, 2, 3));
    });
    // A second machine starts after the first changed its button face, so colours kept in shared
    // state would show up here.
    onMachine([](platform::Machine&) {
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192)) << "each machine has its own colours";
    });
}

TEST(GdiObjects, TheScreenIs1024By768At96DotsPerInch)
{
    struct Row {
        int index;
        int value;
    };
    // The size in millimetres follows from pixels and density, with the fraction dropped: 1024 /
    // 96 x 25.4 = 270.9 gives 270, and 768 / 96 x 25.4 = 203.2 gives 203.
    const Row rows[] = {{HORZRES, 1024},
                        {VERTRES, 768},
                        {LOGPIXELSX, 96},
                        {LOGPIXELSY, 96},
                        {BITSPIXEL, 24},
                        {PLANES, 1},
                        {TECHNOLOGY, DT_RASDISPLAY},
                        {HORZSIZE, 270},
                        {VERTSIZE, 203},
                        {NUMCOLORS, -1}};
    onMachine([&](platform::Machine&) {
        // This memory DC holds a monochrome bitmap, yet 24 bits per pixel are expected: the
        // capabilities describe the screen, not the selected bitmap.
        HDC dc = CreateCompatibleDC(0);
        for (const auto& r : rows)
            EXPECT_EQ(GetDeviceCaps(dc, r.index), r.value) << "index " << r.index;
        EXPECT_NE(GetDeviceCaps(dc, RASTERCAPS) & RC_BITBLT, 0);
        DeleteDC(dc);
    });
}
