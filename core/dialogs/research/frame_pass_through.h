// The frames that lie over a page's controls (the tab page's border and the
// group boxes) hand the mouse on to the control under the pointer.
//
// A frame is only drawn round the controls, but the window manager gives a
// click to the first window of the dialog under the pointer, and the frames
// come first in the template so that they are painted beneath the controls;
// a group box's "transparent" answer to the hit test only loses the click.
// So each frame answers the hit test as its own client area and passes
// every mouse message to the visible, enabled control beneath it (which
// takes the capture itself where it needs it, as a button or a combo box
// does).
#pragma once

#include "platform/afx/control_subclass.h"

#include <memory>
#include <vector>

namespace core::research {

class FramePassThrough : public afx::ControlSubclass {
public:
    explicit FramePassThrough(const std::vector<int>& frameIds) : frameIds_(frameIds) {}

protected:
    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    const std::vector<int>& frameIds_;
};

// The dialog's frames made to pass the mouse on, kept for its lifetime.
class PassThroughFrames {
public:
    void attach(HWND dialog, const std::vector<int>& frameIds);

private:
    std::vector<int> frameIds_;
    std::vector<std::unique_ptr<FramePassThrough>> frames_;
};

}  // namespace core::research
