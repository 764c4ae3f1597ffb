// Where the message window and its two controls stand: plain arithmetic on
// the screen's and the window's sizes, kept apart from the window code.
#pragma once

namespace core {

struct Placement {
    int x;
    int y;
    int width;
    int height;

    bool operator==(const Placement&) const = default;
};

// 7/8 of the screen wide and half of it high, its left edge at 1/16 of the
// screen's width and its top at a quarter of its height.
constexpr Placement messageWindowPlacement(int screenWidth, int screenHeight)
{
    return {screenWidth / 16, screenHeight / 4, screenWidth * 7 / 8, screenHeight / 2};
}

inline constexpr int kMessageMargin = 10;
// The text leaves this much of the height below it for the button.
inline constexpr int kMessageTextHeightLess = 53;
inline constexpr int kMessageButtonWidth = 79;
inline constexpr int kMessageButtonHeight = 23;
// The button's top edge stands this far above the bottom edge.
inline constexpr int kMessageButtonRise = 33;

// The text control fills the window but for a margin and the button's row.
constexpr Placement messageTextPlacement(int width, int height)
{
    return {kMessageMargin, kMessageMargin, width - 2 * kMessageMargin, height - kMessageTextHeightLess};
}

// The OK button, centred below the text.
constexpr Placement messageButtonPlacement(int width, int height)
{
    return {(width - kMessageButtonWidth) / 2, height - kMessageButtonRise, kMessageButtonWidth, kMessageButtonHeight};
}

}  // namespace core
