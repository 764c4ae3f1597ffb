// Shared pieces of the drawing tests: a machine to run on, a memory DC
// holding a colour bitmap, and pictures of small surfaces as rows of
// characters so expected pixels can be written down in a table.
#pragma once

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_service.h"
#include "platform/kernel/machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace gdi_test {

// Runs `body` as the main task of a fresh machine.
inline void onMachine(const std::function<void(platform::Machine&)>& body)
{
    platform::Machine machine;
    machine.run("main", [&] { body(machine); });
}

// A memory DC with a white colour bitmap of the given size selected; both
// go when it does.
class Canvas24 {
public:
    Canvas24(int width, int height) : width_(width), height_(height)
    {
        dc_ = CreateCompatibleDC(0);
        // A fresh memory DC holds a monochrome bitmap, so a colour one is made directly.
        bitmap_ = CreateBitmap(width, height, 1, 24, nullptr);
        old_ = SelectObject(dc_, bitmap_);
        PatBlt(dc_, 0, 0, width, height, WHITENESS);
    }
    ~Canvas24()
    {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas24(const Canvas24&) = delete;
    Canvas24& operator=(const Canvas24&) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const platform::gdi::Surface& surface() const
    {
        auto& gdi = platform::gdi::Gdi::current();
        return *gdi.findAs<platform::gdi::BitmapObject>(bitmap_)->surface;
    }

private:
    int width_, height_;
    HDC dc_ = 0;
    HBITMAP bitmap_ = 0;
    HGDIOBJ old_ = 0;
};

// The letters pictures use: '.' white, '#' black, 'r' red, 'g' grey,
// 'b' blue, 's' silver (button face), '?' anything else.
inline char letterOf(COLORREF c)
{
    switch (c) {
    case RGB(255, 255, 255): return '.';
    case RGB(0, 0, 0): return '#';
    case RGB(255, 0, 0): return 'r';
    case RGB(128, 128, 128): return 'g';
    case RGB(0, 0, 255): return 'b';
    case RGB(192, 192, 192): return 's';
    default: return '?';
    }
}

inline std::vector<std::string> pictureOf(const platform::gdi::Surface& s)
{
    std::vector<std::string> rows;
    for (int y = 0; y < s.height(); ++y) {
        std::string row;
        for (int x = 0; x < s.width(); ++x)
            row.push_back(letterOf(s.at(x, y)));
        rows.push_back(row);
    }
    return rows;
}

inline std::string joined(const std::vector<std::string>& rows)
{
    std::string out;
    for (auto& r : rows)
        out += "\n    " + r;
    return out;
}

// Compares a picture with the expected rows and prints both when they differ.
inline void expectPicture(const platform::gdi::Surface& s, const std::vector<std::string>& expected,
                          const std::string& what)
{
    auto got = pictureOf(s);
    EXPECT_EQ(got, expected) << what << "\n  expected:" << joined(expected) << "\n  got:" << joined(got);
}

// The bounding box of pixels of one colour; empty when there are none.
inline RECT boundsOf(const platform::gdi::Surface& s, COLORREF color)
{
    int l = s.width(), t = s.height(), r = -1, b = -1;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.at(x, y) == color) {
                l = std::min(l, x);
                t = std::min(t, y);
                r = std::max(r, x);
                b = std::max(b, y);
            }
    if (r < 0)
        return {0, 0, 0, 0};
    return {static_cast<int16_t>(l), static_cast<int16_t>(t), static_cast<int16_t>(r + 1), static_cast<int16_t>(b + 1)};
}

inline std::string describe(const RECT& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

}  // namespace gdi_test
