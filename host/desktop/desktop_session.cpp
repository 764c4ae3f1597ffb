/*
 * Runs the session as a loop of frames: waiting SDL events become raw input for the emulated
 * machine, the screen is composed and shown if it differs, and the task then waits in the
 * machine's scheduler so that the programs can run. Clipboard text crosses when the window's focus
 * changes. The recorder, if there is one, hears of a key or left click before the machine does. A
 * request to close is put to the top-level windows, and the loop goes on if one of them refuses.
 */
#include "host/desktop/desktop_session.h"

#include "host/desktop/key_mapping.h"
#include "host/desktop/window_text.h"
#include "host/desktop/sdl_screen.h"

#include "platform/kernel/machine.h"
#include "platform/user/menu_display.h"
#include "platform/user/screen_image.h"
#include "platform/user/user.h"
#include "platform/user/user_system.h"

#include <SDL2/SDL_clipboard.h>

#include <chrono>
#include <ostream>
#include <sstream>

namespace host {

namespace {

using WallClock = std::chrono::steady_clock;

// Right and bottom lie just outside the rectangle, so plain differences give the size:
// 10,20,110,70 is "at 10,20 size 100x50".
std::string placeOf(const RECT& r)
{
    return "at " + std::to_string(r.left) + "," + std::to_string(r.top) + " size " + std::to_string(r.right - r.left) +
           "x" + std::to_string(r.bottom - r.top);
}

}  // namespace

// `layout` and `recorder` may be null, which turns that part off. They are kept as pointers, and
// the machine and screen as references, so all of them must outlive the session.
DesktopSession::DesktopSession(platform::Machine& machine, SdlScreen& screen, double speed, std::ostream* layout,
                               SessionRecorder* recorder)
    : machine_(machine),
      screen_(screen),
      speed_(speed),
      layout_(layout),
      recorder_(recorder),
      clipboard_(machine),
      frame_(platform::user::kScreenWidth, platform::user::kScreenHeight)
{}

// The event carries its own point besides the cursor's, so a click still in the queue keeps its
// place when the cursor moves on.
void DesktopSession::injectMouse(UINT message, POINT at)
{
    auto& user = platform::user::UserSystem::of(machine_);
    user.setCursorPos(at);
    platform::user::RawInput e;
    e.kind = platform::user::RawInput::Kind::Mouse;
    e.mouseMessage = message;
    e.pt = at;
    user.inject(e);
}

bool DesktopSession::deliver(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: return true;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            return true;
        // The window's contents may be lost; forgetting the last frame makes the next
        // drawIfChanged present it even though the emulated screen is the same.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
            shown_.reset();
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && SDL_HasClipboardText()) {
            // SDL hands over a buffer the caller must free with SDL_free.
            char* text = SDL_GetClipboardText();
            if (text)
                clipboard_.fromPerson(text);
            SDL_free(text);
        }
        // No value means nothing new to carry, and the person's clipboard is left alone.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            if (auto text = clipboard_.forPerson())
                SDL_SetClipboardText(text->c_str());
        return false;
    case SDL_MOUSEMOTION:
        // SdlScreen sets a logical size, so SDL has already divided by the scale: at scale 2 the
        // window's 200,100 arrives here as 100,50.
        injectMouse(WM_MOUSEMOVE, POINT{static_cast<int16_t>(event.motion.x), static_cast<int16_t>(event.motion.y)});
        return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        bool down = event.type == SDL_MOUSEBUTTONDOWN;
        POINT at{static_cast<int16_t>(event.button.x), static_cast<int16_t>(event.button.y)};
        UINT message = 0;
        switch (event.button.button) {
        case SDL_BUTTON_LEFT: message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP; break;
        case SDL_BUTTON_RIGHT: message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP; break;
        case SDL_BUTTON_MIDDLE: message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP; break;
        default: return false;
        }
        // Must come before the injection: the recorder looks up the window or menu item under the
        // point, and the machine's answer to the click may close it.
        if (recorder_ && event.button.button == SDL_BUTTON_LEFT) {
            if (down)
                recorder_->mousePressed(at);
            else
                recorder_->mouseReleased(at);
        }
        injectMouse(message, at);
        return false;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Goes by the key's place, not its character; the emulated keyboard makes the characters.
        // SDL's repeats of a held key pass through as further presses.
        std::optional<MappedKey> key = mapKey(event.key.keysym.scancode);
        if (!key)
            return false;
        bool down = event.type == SDL_KEYDOWN;
        if (recorder_)
            recorder_->key(*key, down);
        platform::user::RawInput e;
        e.kind = platform::user::RawInput::Kind::Key;
        e.vk = key->vk;
        e.scan = key->scan;
        e.extended = key->extended;
        e.up = !down;
        platform::user::UserSystem::of(machine_).inject(e);
        return false;
    }
    default: return false;
    }
}

// Asks all before telling any: if A and B agree and C refuses, A and B get WM_ENDSESSION with
// FALSE, later windows are not asked, and the result is false. Handlers may destroy windows while
// they answer, hence the IsWindow test before each message.
bool DesktopSession::endSession(platform::Machine& machine)
{
    auto& user = platform::user::UserSystem::of(machine);
    std::vector<HWND> windows = user.windows().childrenOf(user.windows().desktopHandle());
    std::vector<HWND> agreed;
    for (HWND w : windows) {
        if (!IsWindow(w))
            continue;
        if (!SendMessage(w, WM_QUERYENDSESSION, 0, 0)) {
            // Those that agreed hear that Windows goes on after all.
            for (HWND a : agreed)
                if (IsWindow(a))
                    SendMessage(a, WM_ENDSESSION, FALSE, 0);
            return false;
        }
        agreed.push_back(w);
    }
    for (HWND w : agreed)
        if (IsWindow(w))
            SendMessage(w, WM_ENDSESSION, TRUE, 0);
    return true;
}

std::string DesktopSession::describeLayout(platform::Machine& machine)
{
    auto& user = platform::user::UserSystem::of(machine);
    std::ostringstream out;
    for (HWND w : user.windows().childrenOf(user.windows().desktopHandle())) {
        if (!IsWindowVisible(w))
            continue;
        RECT r{};
        GetWindowRect(w, &r);
        out << "layout: window \"" << windowText(w) << "\" class \"" << windowClass(w) << "\" " << placeOf(r) << "\n";
        std::vector<RECT> items = platform::user::menuBarItems(w);
        for (size_t i = 0; i < items.size(); ++i) {
            char text[128] = {};
            GetMenuString(GetMenu(w), static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            out << "layout:   menu \"" << text << "\" " << placeOf(items[i]) << "\n";
        }
        // The list grows while it is walked, which visits controls level by level: children A and
        // B, then A's own child. The index stays valid when push_back moves the storage; an
        // iterator would not. A hidden control is skipped with everything inside it.
        std::vector<HWND> order = user.windows().childrenOf(w);
        for (size_t i = 0; i < order.size(); ++i) {
            HWND c = order[i];
            if (!IsWindowVisible(c))
                continue;
            for (HWND grandchild : user.windows().childrenOf(c))
                order.push_back(grandchild);
            GetWindowRect(c, &r);
            out << "layout:   control " << GetDlgCtrlID(c) << " \"" << windowText(c) << "\" class \"" << windowClass(c)
                << "\" " << placeOf(r) << "\n";
        }
    }
    // The open menus, with their items where a click chooses them.
    if (const auto* display = machine.madeService<platform::user::MenuDisplay>())
        for (const auto& popup : display->popups()) {
            out << "layout: popup " << placeOf(popup.rect) << "\n";
            for (size_t i = 0; i < popup.layout.items.size(); ++i) {
                char text[128] = {};
                GetMenuString(popup.menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
                RECT r = popup.layout.items[i];
                // Item rectangles count from the popup's corner: an item at 3,20 in a popup at
                // 100,50 is reported at 103,70.
                OffsetRect(&r, popup.rect.left, popup.rect.top);
                out << "layout:   item \"" << text << "\" " << placeOf(r) << "\n";
            }
        }
    return out.str();
}

void DesktopSession::drawIfChanged()
{
    platform::user::composeScreen(machine_, frame_);
    if (!shown_ || !(*shown_ == frame_)) {
        screen_.present(frame_);
        shown_ = frame_;
    }
    // Compared as text, so a block is written only after a change; the "layout: end" line tells a
    // reader that the block is complete.
    if (layout_) {
        std::string layout = describeLayout(machine_);
        if (layout != lastLayout_) {
            *layout_ << layout << "layout: end\n" << std::flush;
            lastLayout_ = layout;
        }
    }
}

void DesktopSession::run(const std::function<void()>& beforeEnd)
{
    auto& scheduler = machine_.scheduler();
    for (;;) {
        bool endAsked = false;
        SDL_Event event;
        // deliver stands first in the || on purpose: the other way round, events after a request
        // to close would be taken from the queue and lost.
        while (screen_.poll(event))
            endAsked = deliver(event) || endAsked;
        drawIfChanged();
        if (endAsked) {
            if (beforeEnd)
                beforeEnd();
            if (endSession(machine_))
                return;
        }
        // The next frame: when the wall clock says so, or virtual time
        // (paced to the wall clock) reaches it while every program waits.
        WallClock::time_point next = WallClock::now() + std::chrono::milliseconds(kFrameMs);
        // Whichever comes first ends the wait. The virtual deadline is one frame scaled by the
        // speed, with 0.5 to round: 16 ms at speed 1, 160 ms at speed 10.
        scheduler.wait(
            platform::TaskState::Event, "the person at the desktop", [next] { return WallClock::now() >= next; },
            machine_.clock().elapsed() + static_cast<uint64_t>(kFrameMs * speed_ + 0.5));
    }
}

}  // namespace host
