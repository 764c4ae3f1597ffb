// Window geometry as plain functions: the non-client frame a style gives,
// the client rectangle inside it, non-client hit testing and the system
// metrics of the emulated display (1024 x 768, the drawing layer's screen).
#pragma once

#include "platform/user/user_types.h"

namespace platform::user {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kCaptionHeight = 20;  // SM_CYCAPTION, including the line under it
constexpr int kBorder = 1;
constexpr int kDialogFrame = 4;
constexpr int kThickFrame = 4;
constexpr int kMenuBarHeight = 18;
constexpr int kScrollBarWidth = 17;
constexpr int kCaptionButton = 18;  // SM_CXSIZE: system menu, minimise and maximise boxes
constexpr int kIconSize = 32;
constexpr uint32_t kDoubleClickMs = 500;

struct FrameShape {
    DWORD style = 0;
    DWORD exStyle = 0;
    bool hasMenuBar = false;
    bool minimized = false;
};

int GetSystemMetricValue(int index);
// Width of the frame around the caption and client area.
int frameWidth(const FrameShape& shape);
RECT clientRectOf(const RECT& window, const FrameShape& shape);
// WM_NCHITTEST's answer for a point in screen coordinates.
LRESULT hitTestOf(const RECT& window, const FrameShape& shape, POINT screen);
bool contains(const RECT& r, POINT p);

}  // namespace platform::user
