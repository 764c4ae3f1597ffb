#include "standins/research/screen_painter.h"

#include "standins/research/screen.h"

#include "platform/gdi/gdi.h"

namespace standin::research {

namespace {

HFONT screenFont(int heightPx)
{
    return CreateFont(heightPx, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FIXED_PITCH | FF_MODERN,
                      kScreenFace);
}

// A font selected into a DC for one painting, and deleted afterwards.
class SelectedFont {
public:
    SelectedFont(HDC dc, int heightPx) : dc_(dc), font_(screenFont(heightPx)), old_(font_ ? SelectObject(dc, font_) : 0)
    {}
    ~SelectedFont()
    {
        if (font_) {
            SelectObject(dc_, old_);
            DeleteObject(font_);
        }
    }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ old_;
};

ScreenExtent cellOf(HDC dc)
{
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    return {tm.tmAveCharWidth, tm.tmHeight};
}

}  // namespace

ScreenExtent screenExtent(HDC dc, int fontHeightPx)
{
    SelectedFont font(dc, fontHeightPx);
    ScreenExtent cell = cellOf(dc);
    return {cell.width * kScreenColumns, cell.height * kScreenLines};
}

int screenFontHeightFor(HDC dc, ScreenExtent area)
{
    // From the height the lines alone allow, down until the columns fit too.
    for (int h = area.height / kScreenLines; h > kSmallestFontHeightPx; --h) {
        ScreenExtent e = screenExtent(dc, h);
        if (e.width <= area.width && e.height <= area.height)
            return h;
    }
    return kSmallestFontHeightPx;
}

void paintScreen(HDC dc, const std::vector<std::string>& lines, int fontHeightPx)
{
    SelectedFont font(dc, fontHeightPx);
    ScreenExtent cell = cellOf(dc);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, OPAQUE);
    for (int n = 0; n < kScreenLines; ++n) {
        // Every row is painted whole, so what an earlier screen left goes.
        std::string row = static_cast<size_t>(n) < lines.size() ? lines[static_cast<size_t>(n)] : std::string();
        row.resize(kScreenColumns, ' ');
        TextOut(dc, 0, n * cell.height, row.c_str(), kScreenColumns);
    }
}

}  // namespace standin::research
