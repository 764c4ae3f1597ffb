/*
 * Checks readBmp against BMP files built byte by byte in memory, and then brushes that follow the
 * system colours. The helper bmp assembles headers, colour table and rows with put16 and put32;
 * the tests compare the decoded surface with a picture of letters, or the error text with an
 * expected phrase. The later tests run inside onMachine, because they need a current Gdi and read
 * the machine's count of live GDI objects.
 */
#include "gdi_test_support.h"

#include "platform/gdi/bmp_reader.h"

#include <string>

using namespace gdi_test;
using platform::gdi::readBmp;
using platform::gdi::Surface;

namespace {

// Least significant byte first, the order BMP fields use, whatever the byte order of the host.
void put16(std::string& s, unsigned v)
{
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::string& s, uint32_t v)
{
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

// A BMP: file header (optional), Windows 3 header, colour table, rows as given.
std::string bmp(int width, int height, unsigned bits, const std::vector<COLORREF>& palette, const std::string& rows,
                bool withFileHeader = true, uint32_t compression = 0)
{
    std::string info;
    put32(info, 40);
    put32(info, static_cast<uint32_t>(width));
    // A negative height wraps to its two's complement, so -2 is written as 0xFFFFFFFE, which marks
    // rows stored top-down.
    put32(info, static_cast<uint32_t>(height));
    put16(info, 1);
    put16(info, bits);
    put32(info, compression);
    put32(info, static_cast<uint32_t>(rows.size()));
    put32(info, 0);
    put32(info, 0);
    // The number of colours used lets an 8-bit image carry two palette entries instead of 256.
    put32(info, static_cast<uint32_t>(palette.size()));
    put32(info, 0);
    // Colour table entries are blue, green, red and a zero byte, the reverse of the byte order in
    // a COLORREF.
    for (COLORREF c : palette) {
        info.push_back(static_cast<char>(GetBValue(c)));
        info.push_back(static_cast<char>(GetGValue(c)));
        info.push_back(static_cast<char>(GetRValue(c)));
        info.push_back(0);
    }
    if (!withFileHeader)
        return info + rows;
    std::string file = "BM";
    put32(file, static_cast<uint32_t>(14 + info.size() + rows.size()));
    put32(file, 0);
    // Offset of the pixels from the start of the file: 14 + 40 = 54 without a palette, 4 more for
    // each colour.
    put32(file, static_cast<uint32_t>(14 + info.size()));
    return file + info + rows;
}

// Takes ints so that values above 127 can be listed without a narrowing error in the braces.
std::string bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

}  // namespace

TEST(BmpReader, ReadsEachPixelDepth)
{
    struct Row {
        const char* what;
        std::string file;
        std::vector<std::string> picture;
        bool monochrome;
    };
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255), white = RGB(255, 255, 255), black = 0;
    // Palette indices fill a byte from its high bits: 0x12, 0x00 at 4 bits gives entries 1, 2, 0.
    // In the first case the file's first row, 010, is the bottom one and reads black, white,
    // black.
    const std::vector<Row> rows = {
        // Rows are bottom-up and padded to four bytes.
        {"1 bit, black and white: monochrome",
         bmp(3, 2, 1, {black, white}, bytes({0b01000000, 0, 0, 0, 0b10100000, 0, 0, 0})),
         {".#.", "#.#"},
         true},
        {"1 bit in colours: colour", bmp(2, 1, 1, {red, blue}, bytes({0b01000000, 0, 0, 0})), {"rb"}, false},
        {"4 bits", bmp(3, 1, 4, {black, red, blue}, bytes({0x12, 0x00, 0, 0})), {"rb#"}, false},
        {"8 bits with a short colour table",
         bmp(2, 2, 8, {white, red}, bytes({1, 0, 0, 0, 0, 1, 0, 0})),
         {".r", "r."},
         false},
        {"24 bits, blue green red", bmp(2, 1, 24, {}, bytes({0, 0, 255, 255, 0, 0, 0, 0})), {"rb"}, false},
        {"32 bits", bmp(1, 1, 32, {}, bytes({255, 0, 0, 0})), {"b"}, false},
        {"top-down rows", bmp(1, -2, 24, {}, bytes({0, 0, 255, 0, 0, 0, 0, 0})), {"r", "#"}, false},
        {"a packed DIB as resources hold it", bmp(1, 1, 24, {}, bytes({255, 0, 0, 0}), false), {"b"}, false},
    };
    for (const auto& r : rows) {
        std::string error;
        auto s = readBmp(r.file, &error);
        // Stops here on failure, since the lines below dereference the optional.
        ASSERT_TRUE(s.has_value()) << r.what << ": " << error;
        expectPicture(*s, r.picture, r.what);
        EXPECT_EQ(s->monochrome(), r.monochrome) << r.what;
    }
}

TEST(BmpReader, RefusesWhatItCannotReadWithAReason)
{
    struct Row {
        const char* what;
        std::string file;
        const char* reason;
    };
    // Two pixels of three bytes pad to 8 bytes a row, so the file is 54 + 16 = 70 bytes. Cutting
    // at 10 ends inside the file header, at 30 inside the info header, and at 69 one byte short of
    // the pixels.
    std::string good = bmp(2, 2, 24, {}, std::string(16, '\0'));
    const std::vector<Row> rows = {
        {"empty", "", "header is missing"},
        {"a file header only", good.substr(0, 10), "file header is cut short"},
        {"a cut header", good.substr(0, 30), "header is cut short"},
        {"cut pixels", good.substr(0, good.size() - 1), "pixels are cut short"},
        {"RLE compression", bmp(2, 2, 8, {0}, std::string(8, '\0'), true, 1), "compressed"},
        {"16 bits per pixel", bmp(2, 2, 16, {}, std::string(8, '\0')), "16 bits per pixel"},
        {"no width", bmp(0, 2, 24, {}, ""), "a size of 0 x 2"},
        {"an unknown header", bytes({20, 0, 0, 0, 1, 2, 3, 4}), "unknown header size 20"},
    };
    for (const auto& r : rows) {
        std::string error;
        EXPECT_FALSE(readBmp(r.file, &error).has_value()) << r.what;
        // Looks for a phrase inside the message, so the rest of the wording may change.
        EXPECT_NE(error.find(r.reason), std::string::npos) << r.what << ": " << error;
    }
}

TEST(BmpReader, ABitmapReadFromAFileCanBeSelectedAndDrawn)
{
    onMachine([](platform::Machine& m) {
        auto surface = readBmp(bmp(2, 1, 24, {}, bytes({0, 0, 255, 255, 0, 0, 0, 0})));
        ASSERT_TRUE(surface.has_value());
        auto& gdi = platform::gdi::Gdi::current();
        HBITMAP bitmap = gdi.addBitmap(std::make_shared<Surface>(*surface));
        ASSERT_NE(bitmap, 0);
        EXPECT_EQ(m.accounting().live(platform::Counted::GdiObject), 1);
        HDC source = CreateCompatibleDC(0);
        HGDIOBJ old = SelectObject(source, bitmap);
        Canvas24 dest(2, 1);
        BitBlt(dest.dc(), 0, 0, 2, 1, source, 0, 0, SRCCOPY);
        expectPicture(dest.surface(), {"rb"}, "blitted");
        // The bitmap has to leave the DC before the DeleteObject below, because an object in use
        // is refused.
        SelectObject(source, old);
        DeleteDC(source);
        EXPECT_TRUE(DeleteObject(bitmap));
    });
}

TEST(SystemColorBrushes, FollowTheSystemColoursAndAreNeverCountedOrDeleted)
{
    onMachine([](platform::Machine& m) {
        auto& gdi = platform::gdi::Gdi::current();
        HBRUSH face = gdi.systemColorBrush(COLOR_BTNFACE);
        ASSERT_NE(face, 0);
        EXPECT_EQ(gdi.systemColorBrush(COLOR_BTNFACE), face);
        // The count itself is one past the last valid index.
        EXPECT_EQ(gdi.systemColorBrush(kSystemColorCount), 0);
        EXPECT_EQ(m.accounting().live(platform::Counted::GdiObject), 0);
        Canvas24 canvas(2, 1);
        RECT r{0, 0, 2, 1};
        FillRect(canvas.dc(), &r, face);
        expectPicture(canvas.surface(), {"ss"}, "button face");
        int index = COLOR_BTNFACE;
        COLORREF red = RGB(255, 0, 0);
        SetSysColors(1, &index, &red);
        // The handle is the one obtained before the change, so a window that kept it paints in the
        // new colour.
        FillRect(canvas.dc(), &r, face);
        expectPicture(canvas.surface(), {"rr"}, "after SetSysColors");
        // Deleting reports success yet leaves the brush usable, which the next fill shows.
        EXPECT_TRUE(DeleteObject(face));
        FillRect(canvas.dc(), &r, face);
        expectPicture(canvas.surface(), {"rr"}, "still there");
    });
}
