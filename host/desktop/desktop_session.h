// A person at the emulated machine: the desktop's task. Each frame it
// hands the SDL window's mouse and keyboard events to the platform's own
// input queue (the path keybd_event and the scripted user take), draws the
// screen when it changed, and waits until the next frame is due. Closing
// the window ends the session as leaving Windows does: WM_QUERYENDSESSION
// to every top-level window, then WM_ENDSESSION; a window that refuses
// keeps the session going.
#pragma once

#include "host/desktop/clipboard_bridge.h"
#include "host/desktop/session_recorder.h"

#include "platform/gdi/surface.h"
#include "platform/user/user_types.h"

#include <SDL2/SDL_events.h>

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace platform {
class Machine;
}

namespace host {

class SdlScreen;

class DesktopSession {
public:
    DesktopSession(platform::Machine& machine, SdlScreen& screen, double speed, std::ostream* layout,
                   SessionRecorder* recorder);

    // Runs until the person closed the window and the programs agreed.
    // `beforeEnd` runs once the person asked to close, before the
    // programs hear of it (the pictures and documents at exit).
    void run(const std::function<void()>& beforeEnd);

    // One SDL event into the machine; true when it asked to end.
    bool deliver(const SDL_Event& event);
    // WM_QUERYENDSESSION to every top-level window, then WM_ENDSESSION;
    // false when a window refused.
    static bool endSession(platform::Machine& machine);
    // The lines --print-layout writes: each visible top-level window and
    // its controls, on the screen.
    static std::string describeLayout(platform::Machine& machine);

    static constexpr uint32_t kFrameMs = 16;

private:
    void injectMouse(UINT message, POINT at);
    void drawIfChanged();

    platform::Machine& machine_;
    SdlScreen& screen_;
    double speed_;
    std::ostream* layout_;
    SessionRecorder* recorder_;
    ClipboardBridge clipboard_;
    platform::gdi::Surface frame_;
    std::optional<platform::gdi::Surface> shown_;
    std::string lastLayout_;
};

}  // namespace host
