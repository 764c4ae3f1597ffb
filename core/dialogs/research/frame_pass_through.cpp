/*
 * Sends mouse messages that land on a frame to a sibling control, found by walking the dialog's
 * children in z-order with the frames themselves left out. The frames share one list of ids, which
 * PassThroughFrames owns and each frame only refers to.
 */
#include "core/dialogs/research/frame_pass_through.h"

#include "platform/user/user.h"

#include <algorithm>

namespace core::research {

namespace {

// The wheel message lies above this range and goes to the previous procedure.
bool isMouseMessage(UINT message) { return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK; }

// The first visible, enabled control of the dialog under the point that is
// not one of the frames.
HWND controlBeneath(HWND dialog, POINT screen, const std::vector<int>& frameIds)
{
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child) || !IsWindowEnabled(child))
            continue;
        if (std::find(frameIds.begin(), frameIds.end(), GetDlgCtrlID(child)) != frameIds.end())
            continue;
        RECT r{};
        GetWindowRect(child, &r);
        if (screen.x >= r.left && screen.x < r.right && screen.y >= r.top && screen.y < r.bottom)
            return child;
    }
    return 0;
}

}  // namespace

LRESULT FramePassThrough::windowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCHITTEST)
        return HTCLIENT;
    if (!isMouseMessage(message))
        return callPrevious(message, wParam, lParam);
    // The casts keep the sign, so a word of 0xFFFB is -5 and not 65531.
    POINT point{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    ClientToScreen(hwnd(), &point);
    const HWND beneath = controlBeneath(GetParent(hwnd()), point, frameIds_);
    if (!beneath)
        return 0;
    // The receiver expects coordinates relative to its own client area.
    ScreenToClient(beneath, &point);
    return SendMessage(beneath, message, wParam, MAKELPARAM(point.x, point.y));
}

void PassThroughFrames::attach(HWND dialog, const std::vector<int>& frameIds)
{
    // Frames refer to this member, not to the caller's vector, so the object must stay in place
    // while they live.
    frameIds_ = frameIds;
    for (int id : frameIds) {
        auto frame = std::make_unique<FramePassThrough>(frameIds_);
        if (frame->attach(dialog, id))
            frames_.push_back(std::move(frame));
    }
}

}  // namespace core::research
