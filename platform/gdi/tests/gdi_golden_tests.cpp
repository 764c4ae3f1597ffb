/*
 * Checks the golden-image comparison and the PNG round trip on small surfaces, then uses that
 * comparison on a full drawing made through GDI calls. The small tests work on files in a scratch
 * folder, so a reference can be absent, damaged or different without touching the source tree. The
 * test card runs inside a machine, draws on a 24-bit canvas and compares its surface with a stored
 * reference. Drawing helpers deselect and delete what they create, because that test ends by
 * counting live GDI objects and device contexts.
 */
#include "gdi_test_support.h"

#include "platform/gdi/golden_image.h"
#include "platform/gdi/png_io.h"

#include <cstring>
#include <filesystem>
#include <fstream>

using namespace gdi_test;
using platform::gdi::actualPathFor;
using platform::gdi::compareWithGolden;
using platform::gdi::readPng;
using platform::gdi::sourceTreePath;
using platform::gdi::Surface;
using platform::gdi::writePng;

namespace {

// A scratch folder for one test, removed afterwards.
class ScratchFolder {
public:
    // The name must differ between tests that may run together, since the constructor deletes
    // whatever already stands at that path.
    explicit ScratchFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / ("tessaline-gdi-" + name))
    {
        // Clears leftovers of a run that ended before its destructor. An old reference left here
        // would make the missing-reference test find a file.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Pixels not set here are expected to be white: the mismatch test changes (2,0) and looks for
// #ffffff as its old colour.
Surface sample()
{
    Surface s(5, 3);
    s.put(1, 1, RGB(255, 0, 0));
    s.put(4, 2, RGB(1, 2, 3));
    return s;
}

std::filesystem::path goldenPath(const char* name)
{
    return sourceTreePath(std::filesystem::path("platform/gdi/tests/golden") / name);
}

HBITMAP checkerBitmap()
{
    // CreateBitmap takes rows padded to 16 bits, so each 8-pixel row uses two bytes, the second
    // being padding: 8 rows make 16 bytes.
    static const BYTE bits[16] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
    return CreateBitmap(8, 8, 1, 1, bits);
}

// The caller owns the font and must delete it. The negative heights passed in ask for character
// height rather than cell height.
HFONT font(const char* face, int height, int weight, BYTE pitchAndFamily = 0, BYTE italic = 0)
{
    return CreateFont(height, 0, 0, 0, weight, italic, 0, 0, ANSI_CHARSET, 0, 0, 0, pitchAndFamily, face);
}

// LineTo leaves out the end pixel but moves the current position there, so a caller can go on with
// another LineTo from the same corner.
void line(HDC dc, int x0, int y0, int x1, int y1)
{
    MoveTo(dc, x0, y0);
    LineTo(dc, x1, y1);
}

// A raised button face as the 3-D look draws it.
void raisedBox(HDC dc, const RECT& r)
{
    HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    FillRect(dc, &r, face);
    DeleteObject(face);
    HPEN light = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    HPEN shade = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ old = SelectObject(dc, light);
    // For a 70 by 24 box the light pen runs from (0,23) up to (0,0) and right to x = 68. The shade
    // pen then runs from (69,1) down to (69,23) and back left to x = 1, so (0,23) stays light and
    // (69,0) keeps the face colour.
    line(dc, r.left, r.bottom - 1, r.left, r.top);
    LineTo(dc, r.right - 1, r.top);
    SelectObject(dc, shade);
    line(dc, r.right - 1, r.top + 1, r.right - 1, r.bottom - 1);
    LineTo(dc, r.left, r.bottom - 1);
    SelectObject(dc, old);
    DeleteObject(light);
    DeleteObject(shade);
}

// The test card: every kind of drawing the platform offers on one surface.
void drawTestCard(HDC dc, int width, int height)
{
    RECT all{0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height)};
    HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    FillRect(dc, &all, face);
    DeleteObject(face);

    // Caption: bold white text centred on the caption colour.
    RECT caption{0, 0, static_cast<int16_t>(width), 20};
    HBRUSH captionBrush = CreateSolidBrush(GetSysColor(COLOR_ACTIVECAPTION));
    FillRect(dc, &caption, captionBrush);
    DeleteObject(captionBrush);
    // Both fonts stay alive to the end of the card, as later sections switch between them. The
    // first SelectObject gives the font that has to be put back before they are deleted.
    HFONT bold = font("", -11, FW_BOLD, VARIABLE_PITCH | FF_SWISS);
    HFONT light = font("", -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS);
    HGDIOBJ oldFont = SelectObject(dc, bold);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
    DrawText(dc, "Test Card", -1, &caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    // A fan of lines in each pen.
    SetTextColor(dc, RGB(0, 0, 0));
    // With OPAQUE, the gaps in broken pens and hatches are filled with the white background
    // colour; in TRANSPARENT mode the button face would show through.
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 255, 255));
    struct PenRow {
        int style, width;
        COLORREF color;
    };
    // The broken styles keep width 1 because CreatePen draws them solid when wider.
    const PenRow pens[] = {{PS_SOLID, 1, RGB(0, 0, 0)},   {PS_DOT, 1, RGB(0, 0, 0)},
                           {PS_DASH, 1, RGB(0, 0, 128)},  {PS_DASHDOT, 1, RGB(128, 0, 0)},
                           {PS_SOLID, 3, RGB(0, 128, 0)}, {PS_SOLID, 2, RGB(128, 0, 128)}};
    int y = 30;
    for (const auto& p : pens) {
        HPEN pen = CreatePen(p.style, p.width, p.color);
        HGDIOBJ old = SelectObject(dc, pen);
        line(dc, 10, y, 110, y);
        // The fan shares the start (120,30), and its end moves 10 to the right per pen: y = 30
        // gives a vertical line, y = 80 ends at (170,85).
        line(dc, 120, 30, 120 + (y - 30), 85);
        SelectObject(dc, old);
        DeleteObject(pen);
        y += 10;
    }

    // Rectangles filled with every hatch and with the checker pattern brush.
    int x = 10;
    // Counts through the hatch constants as consecutive values. Six boxes start at x = 10 to 160,
    // leaving x at 190 for the pattern box.
    for (int hatch = HS_HORIZONTAL; hatch <= HS_DIAGCROSS; ++hatch, x += 30) {
        HBRUSH brush = CreateHatchBrush(hatch, RGB(0, 0, 128));
        HGDIOBJ old = SelectObject(dc, brush);
        Rectangle(dc, x, 95, x + 26, 121);
        SelectObject(dc, old);
        DeleteObject(brush);
    }
    HBITMAP checker = checkerBitmap();
    HBRUSH pattern = CreatePatternBrush(checker);
    // The brush is used after its bitmap is deleted, so the card also depends on
    // CreatePatternBrush keeping its own pixels.
    DeleteObject(checker);
    HGDIOBJ oldBrush = SelectObject(dc, pattern);
    // A monochrome pattern takes its two colours from the DC's text and background colours, so
    // both are set before the rectangle and put back afterwards.
    SetTextColor(dc, RGB(128, 0, 0));
    SetBkColor(dc, RGB(255, 255, 0));
    Rectangle(dc, x, 95, x + 50, 121);
    SelectObject(dc, oldBrush);
    DeleteObject(pattern);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));

    // A radio button's circle with its dot, and a filled arrow.
    Ellipse(dc, 248, 96, 272, 120);
    oldBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Ellipse(dc, 256, 104, 264, 112);
    POINT arrow[] = {{282, 100}, {310, 100}, {296, 116}};
    Polygon(dc, arrow, 3);
    SelectObject(dc, oldBrush);

    // An index-card outline with bevelled top corners, a label in bold with
    // a mnemonic and a focus rectangle around it.
    POINT card[] = {{10, 160}, {10, 140}, {14, 136}, {86, 136}, {90, 140}, {90, 161}};
    Polyline(dc, card, 6);
    SetBkMode(dc, TRANSPARENT);
    RECT label{10, 139, 90, 160};
    DrawText(dc, "&General", -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // DT_CALCRECT draws nothing and overwrites the rectangle with the text's size, so it gets a
    // copy.
    RECT measured = label;
    DrawText(dc, "&General", -1, &measured, DT_SINGLELINE | DT_CALCRECT);
    int16_t w = static_cast<int16_t>(measured.right - measured.left),
            h = static_cast<int16_t>(measured.bottom - measured.top);
    // Centres the box on the label's middle, (50,149), with margins of 2 and 1. A text of 41 by 13
    // gives (28,142)-(73,157); adding the full w after subtracting w / 2 keeps odd widths exact.
    RECT focus{static_cast<int16_t>(50 - w / 2 - 2), static_cast<int16_t>(149 - h / 2 - 1),
               static_cast<int16_t>(50 - w / 2 + w + 2), static_cast<int16_t>(149 - h / 2 + h + 1)};
    DrawFocusRect(dc, &focus);

    // The same in the light face, greyed, and "&&" that is no mnemonic.
    SelectObject(dc, light);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    TextOut(dc, 100, 140, "Disabled", 8);
    SetTextColor(dc, RGB(0, 0, 0));
    RECT amp{100, 155, 250, 170};
    DrawText(dc, "Fish && &Chips", -1, &amp, DT_LEFT | DT_SINGLELINE);

    // A raised button drawn off-screen and copied in, as the tab control paints.
    HDC memory = CreateCompatibleDC(dc);
    // Made from the target DC, because a new memory DC holds a monochrome bitmap and would yield
    // another one.
    HBITMAP offscreen = CreateCompatibleBitmap(dc, 70, 24);
    HGDIOBJ oldBitmap = SelectObject(memory, offscreen);
    HGDIOBJ oldMemoryFont = SelectObject(memory, bold);
    RECT button{0, 0, 70, 24};
    raisedBox(memory, button);
    SetBkMode(memory, TRANSPARENT);
    DrawText(memory, "&OK", -1, &button, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    BitBlt(dc, 240, 136, 70, 24, memory, 0, 0, SRCCOPY);
    // The font and bitmap must leave the memory DC before they are deleted; bold is deleted only
    // at the end of the card.
    SelectObject(memory, oldMemoryFont);
    SelectObject(memory, oldBitmap);
    DeleteObject(offscreen);
    DeleteDC(memory);

    // The other faces, and a word-wrapped paragraph in a frame.
    struct FaceRow {
        const char* face;
        int weight;
        BYTE italic;
        const char* sample;
    };
    const FaceRow faces[] = {{"Courier", FW_NORMAL, 0, "Courier 0123"},
                             {"Times New Roman", FW_NORMAL, 0, "Times"},
                             {"MS Sans Serif", FW_BOLD, 0, "Sans Bold"},
                             {"Arial", FW_NORMAL, 1, "Italic"}};
    y = 178;
    x = 10;
    for (const auto& f : faces) {
        HFONT hf = font(f.face, -12, f.weight, 0, f.italic);
        SelectObject(dc, hf);
        TextOut(dc, x, y, f.sample, static_cast<int>(std::strlen(f.sample)));
        // The low word of the extent is the text width. It must be measured while this face is
        // still selected, before the light font replaces it.
        x += LOWORD(GetTextExtent(dc, f.sample, static_cast<int>(std::strlen(f.sample)))) + 12;
        SelectObject(dc, light);
        DeleteObject(hf);
    }
    RECT para{200, 30, 310, 90};
    FrameRect(dc, &para, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT inner{204, 32, 306, 88};
    DrawText(dc, "Words wrap at spaces inside this frame.\nNew line.", -1, &inner, DT_WORDBREAK);

    SelectObject(dc, oldFont);
    DeleteObject(bold);
    DeleteObject(light);
}

}  // namespace

TEST(GoldenImage, AMissingReferenceIsWrittenAndFails)
{
    ScratchFolder folder("missing");
    // The "nested" folder does not exist yet, so the comparison has to create it along with the
    // reference.
    auto reference = folder.path() / "nested" / "card.png";
    auto first = compareWithGolden(sample(), reference);
    EXPECT_FALSE(first.matches);
    EXPECT_NE(first.message.find("look at it"), std::string::npos) << first.message;
    ASSERT_TRUE(std::filesystem::exists(reference));
    auto second = compareWithGolden(sample(), reference);
    EXPECT_TRUE(second.matches) << second.message;
}

TEST(GoldenImage, AMismatchWritesTheActualImageBesideTheReference)
{
    ScratchFolder folder("mismatch");
    auto reference = folder.path() / "card.png";
    ASSERT_TRUE(writePng(sample(), reference));
    Surface changed = sample();
    changed.put(2, 0, RGB(0, 0, 255));
    auto result = compareWithGolden(changed, reference);
    EXPECT_FALSE(result.matches);
    EXPECT_NE(result.message.find("1 pixels differ"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("(2,0): expected #ffffff, got #0000ff"), std::string::npos) << result.message;
    auto actual = actualPathFor(reference);
    EXPECT_EQ(actual.filename(), "card-ACTUAL.png");
    auto written = readPng(actual);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, changed);

    // A different size is reported as such, without a count of differing pixels.
    Surface bigger(6, 3);
    auto sized = compareWithGolden(bigger, reference);
    EXPECT_FALSE(sized.matches);
    EXPECT_NE(sized.message.find("expected 5x3, got 6x3"), std::string::npos) << sized.message;

    // This has to come last, since the matching comparison removes the file that the checks above
    // read.
    EXPECT_TRUE(compareWithGolden(sample(), reference).matches);
    EXPECT_FALSE(std::filesystem::exists(actual)) << "a match clears the old -ACTUAL file";
}

TEST(GoldenImage, AnUnreadableReferenceFailsWithItsReason)
{
    ScratchFolder folder("unreadable");
    auto reference = folder.path() / "card.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // comparison opens it.
    std::ofstream(reference) << "not a png";
    auto result = compareWithGolden(sample(), reference);
    EXPECT_FALSE(result.matches);
    EXPECT_NE(result.message.find("cannot read"), std::string::npos) << result.message;
    EXPECT_TRUE(std::filesystem::exists(actualPathFor(reference)));
}

TEST(Png, WritingAndReadingKeepEveryPixel)
{
    ScratchFolder folder("png");
    Surface s(7, 4);
    // The factors give varied channels that stay within a byte: the last pixel, (6,3), is RGB(216,
    // 180, 234).
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x)
            s.put(x, y, RGB(x * 36, y * 60, (x * y * 13) & 0xFF));
    ASSERT_TRUE(writePng(s, folder.path() / "a.png"));
    auto back = readPng(folder.path() / "a.png");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, s);

    std::string error;
    // Unlike the golden comparison, writePng is expected to fail when the parent folder is absent.
    EXPECT_FALSE(writePng(s, folder.path() / "no-such-folder" / "a.png", &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_FALSE(readPng(folder.path() / "missing.png", &error).has_value());
    EXPECT_NE(error.find("missing.png"), std::string::npos) << error;
}

TEST(GoldenImage, TestCard)
{
    onMachine([](platform::Machine& m) {
        {
            // The inner block destroys the canvas, and with it its DC and bitmap, before the live
            // counts are read; otherwise they would be counted as left behind.
            Canvas24 canvas(320, 200);
            drawTestCard(canvas.dc(), 320, 200);
            auto result = compareWithGolden(canvas.surface(), goldenPath("test-card.png"));
            EXPECT_TRUE(result.matches) << result.message;
        }
        EXPECT_EQ(m.accounting().live(platform::Counted::GdiObject), 0) << "the card leaves nothing behind";
        EXPECT_EQ(m.accounting().live(platform::Counted::DeviceContext), 0);
    });
}
