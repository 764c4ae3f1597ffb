// Retrieval from a task's queue in Win16's order, and the machine's input
// queue: injected keys and mouse events, the journal playback hook, the
// keyboard and mouse hooks, key state.
#include "platform/kernel/machine.h"
#include "platform/user/keyboard_layout.h"
#include "platform/user/user_system.h"
#include "platform/user/winuser_constants.h"

#include <cstdlib>

namespace platform::user {

namespace {

// Both ends belong to the range, and 0, 0 means no filter rather than message 0 alone.
bool inRange(UINT message, UINT first, UINT last)
{
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

// Tells whether the range overlaps the key, mouse or non-client mouse messages, so that a
// retrieval of other messages leaves the input alone. A range of just WM_TIMER (0x113) starts
// after the last key message and ends before the first mouse message, so the answer is false.
bool rangeHasInput(UINT first, UINT last)
{
    if (first == 0 && last == 0)
        return true;
    return (last >= WM_KEYFIRST && first <= WM_KEYLAST) || (last >= WM_MOUSEFIRST && first <= WM_MOUSELAST) ||
           (last >= WM_NCMOUSEMOVE && first <= WM_NCMBUTTONDBLCLK);
}

bool isButtonDown(UINT m) { return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN; }

RawInput fromJournal(const EVENTMSG& e)
{
    RawInput r;
    r.journalMessage = e.message;
    if (e.message >= WM_KEYFIRST && e.message <= WM_KEYLAST) {
        r.kind = RawInput::Kind::Key;
        // The low byte of paramL is the virtual key and the next one the scan code: 0x1E41 gives
        // vk 0x41 and scan 0x1E.
        r.vk = static_cast<BYTE>(e.paramL & 0xFF);
        r.scan = static_cast<BYTE>((e.paramL >> 8) & 0xFF);
        r.up = e.message == WM_KEYUP || e.message == WM_SYSKEYUP;
        r.extended = (e.paramH & 0x8000) != 0;
    } else {
        r.kind = RawInput::Kind::Mouse;
        r.mouseMessage = e.message;
        // The casts keep the sign, so a coordinate word of 0xFFFF becomes -1 and not 65535.
        r.pt = POINT{static_cast<int16_t>(e.paramL), static_cast<int16_t>(e.paramH)};
    }
    return r;
}

}  // namespace

int16_t UserSystem::keyState(BYTE vk) const
{
    // Bit 0x80 of the stored byte means down and bit 0x01 toggled. A stored 0x81 answers 0x8001,
    // which is negative as an int16_t, so callers can test for down with < 0.
    uint16_t v = (keyState_[vk] & 0x80 ? 0x8000 : 0) | (keyState_[vk] & 0x01);
    return static_cast<int16_t>(v);
}

int16_t UserSystem::asyncKeyState(BYTE vk) const { return static_cast<int16_t>(asyncState_[vk] & 0x80 ? 0x8000 : 0); }

// asyncState_ and cursorPos_ change here, as the event enters the queue, while keyState_ waits
// until prepare removes the key message. The two key states therefore differ while a key is still
// queued. The serial returned is what inputTaken expects.
uint64_t UserSystem::inject(RawInput e)
{
    e.serial = nextSerial_++;
    if (e.kind == RawInput::Kind::Key) {
        if (e.scan == 0)
            e.scan = static_cast<BYTE>(mapVirtualKey(e.vk, 0));
        asyncState_[e.vk] = e.up ? 0 : 0x80;
    } else if (e.kind == RawInput::Kind::Mouse) {
        cursorPos_ = e.pt;
    }
    input_.push_back(e);
    return e.serial;
}

// Serials grow along the queue, so a front serial above the given one means that event has gone,
// whether delivered or dropped. With 6 in front, event 5 is gone and event 6 is not.
bool UserSystem::inputTaken(uint64_t serial) const { return input_.empty() || input_.front().serial > serial; }

void UserSystem::systemModalChanged(bool on)
{
    if (hooks_.journalPlaying())
        hooks_.call(WH_JOURNALPLAYBACK, static_cast<int16_t>(on ? HC_SYSMODALON : HC_SYSMODALOFF), 0, 0);
}

// The capture window wins over the window under the mouse, and the focus window over the active
// one. A handle whose window no longer exists gives task 0 and window 0, which the callers treat
// as input without a target.
HTASK UserSystem::inputTarget(const RawInput& e, HWND* window) const
{
    HWND target = 0;
    if (e.kind == RawInput::Kind::Mouse) {
        target = capture_ ? capture_ : windowFromPoint(e.pt);
    } else {
        target = focus_ ? focus_ : active_;
    }
    const Window* w = windows_.find(target);
    if (window)
        *window = w ? target : HWND{0};
    return w ? w->task : HTASK{0};
}

void UserSystem::dropUntargetedInput()
{
    // Input nobody can take (no focus, no active window, nothing under the
    // mouse) is lost, as on Win16.
    while (!input_.empty() && !hooks_.journalPlaying() && inputTarget(input_.front(), nullptr) == 0)
        input_.pop_front();
}

// The task that asks the playback hook for its next event. An event's real target is unknown until
// it has been fetched, so the task holding the keyboard does the asking; without such a window the
// hook's installer does, which keeps playback going.
HTASK UserSystem::journalFetcher() const
{
    HWND w = focus_ ? focus_ : active_;
    if (const Window* rec = windows_.find(w))
        return rec->task;
    return hooks_.journalInstaller();
}

// A fingerprint of what decides who can take input: the front event, focus, active window, capture
// and journal state. hasMessage skips the input when the caller's earlier value still matches, so
// input already looked at does not count again until something changes.
uint64_t UserSystem::inputSignature() const
{
    uint64_t head = input_.empty() ? 0 : input_.front().serial;
    uint64_t sig = head * 1000003u;
    sig ^= (static_cast<uint64_t>(focus_) << 1) ^ (static_cast<uint64_t>(active_) << 17) ^
           (static_cast<uint64_t>(capture_) << 33);
    if (hooks_.journalPlaying()) {
        sig ^= 0x9E3779B97F4A7C15ull;
        // The last term switches when the event's time arrives, so the signature changes then even
        // though nothing was injected.
        if (journal_.cached)
            sig ^= (static_cast<uint64_t>(journal_.event.message) << 40) ^ (journal_.playableAt << 3) ^
                   (machine_.clock().elapsed() >= journal_.playableAt ? 0x5555ull : 0x3333ull);
    }
    return sig;
}

// Looks at the sources in takeMessage's order but runs no hook and sends no message. True is
// therefore only a likely answer for input: takeMessage may still find that a hook drops the event
// or the filter leaves it.
bool UserSystem::hasMessage(Task& task, HWND filter, UINT first, UINT last, std::optional<uint64_t> skipInputAt)
{
    HTASK self = task.handle();
    TaskQueue& q = queueOfTask(task);
    for (auto& m : q.posted)
        if ((filter == 0 || m.hwnd == filter) && inRange(m.message, first, last))
            return true;
    // WM_QUIT ignores both the window filter and the range, here and in takeMessage; only posted
    // messages that match come before it.
    if (q.quit)
        return true;
    if (rangeHasInput(first, last) && !(skipInputAt && *skipInputAt == inputSignature())) {
        if (hooks_.journalPlaying()) {
            if (!journal_.cached && journalFetcher() == self)
                return true;
            if (journal_.cached && machine_.clock().elapsed() >= journal_.playableAt) {
                // A delayed event has to be asked for again once its time has come, which is the
                // fetcher's work, whoever the event is for.
                if (journal_.delayed && journalFetcher() == self)
                    return true;
                if (!journal_.delayed && inputTarget(fromJournal(journal_.event), nullptr) == self)
                    return true;
                // An event with no target still has to be taken and skipped by someone, or
                // playback would stop at it; the fetcher does that.
                if (!journal_.delayed && inputTarget(fromJournal(journal_.event), nullptr) == 0 &&
                    journalFetcher() == self)
                    return true;
            }
        } else {
            dropUntargetedInput();
            if (!input_.empty() && inputTarget(input_.front(), nullptr) == self)
                return true;
        }
    }
    if (inRange(WM_PAINT, first, last) && paintTarget(self, filter))
        return true;
    if (inRange(WM_TIMER, first, last) && timers_.anyDue(self, filter))
        return true;
    return false;
}

HWND UserSystem::paintTarget(HTASK self, HWND filter)
{
    // With no window waiting for its paint there is nothing to walk; this
    // keeps the polls of a pump cheap (a window-less program's, and a
    // retrieval's between its screens).
    if (!paintMayBePending_ || windows_.topLevel().empty())
        return 0;
    // The flag is cleared only when a whole walk meets no window needing paint. A hidden window or
    // one of another task keeps it set, since its paint is still owed; the early return leaves it
    // set too.
    bool pending = false;
    for (HWND h : windows_.all())
        if (const Window* w = windows_.find(h); w && w->needsPaint) {
            pending = true;
            if (w->task == self && (filter == 0 || filter == h) && windows_.isVisible(h))
                return h;
        }
    paintMayBePending_ = pending;
    return 0;
}

// Sources are tried in a fixed order: posted messages, WM_QUIT, input, WM_PAINT, timers. A paint
// or timer thus waits until nothing before it matches. Without PM_REMOVE the message is copied out
// and its source kept, except for input that prepare drops.
bool UserSystem::takeMessage(Task& task, MSG& out, HWND filter, UINT first, UINT last, UINT flags)
{
    HTASK self = task.handle();
    bool remove = (flags & PM_REMOVE) != 0;
    TaskQueue& q = queueOfTask(task);
    // Nothing anywhere: say so without walking each source.
    if (q.posted.empty() && !q.quit && input_.empty() && !hooks_.journalPlaying() && timers_.empty() &&
        windows_.topLevel().empty())
        return false;
    for (auto it = q.posted.begin(); it != q.posted.end(); ++it)
        if ((filter == 0 || it->hwnd == filter) && inRange(it->message, first, last)) {
            out = *it;
            if (remove)
                q.posted.erase(it);
            return true;
        }
    if (q.quit) {
        out = MSG{};
        out.message = WM_QUIT;
        out.wParam = static_cast<WPARAM>(q.quitCode);
        out.time = machine_.clock().now();
        out.pt = cursorPos_;
        if (remove)
            q.quit = false;
        return true;
    }
    if (rangeHasInput(first, last)) {
        bool got = hooks_.journalPlaying() ? takeJournalInput(task, out, filter, first, last, flags)
                                           : takeInput(task, out, filter, first, last, flags);
        if (got)
            return true;
    }
    if (inRange(WM_PAINT, first, last))
        if (HWND h = paintTarget(self, filter)) {
            // needsPaint is not cleared here even with PM_REMOVE, so the same window gets WM_PAINT
            // again until its paint is done.
            out = MSG{};
            out.hwnd = h;
            out.message = WM_PAINT;
            out.time = machine_.clock().now();
            out.pt = cursorPos_;
            return true;
        }
    if (inRange(WM_TIMER, first, last))
        if (auto m = timers_.take(self, filter, remove)) {
            out = *m;
            out.pt = cursorPos_;
            return true;
        }
    return false;
}

bool UserSystem::takeInput(Task& task, MSG& out, HWND filter, UINT first, UINT last, UINT flags)
{
    bool remove = (flags & PM_REMOVE) != 0;
    // A dropped event lets the loop try the next one, but one the filter leaves ends the search:
    // later input must not overtake it.
    for (;;) {
        dropUntargetedInput();
        if (input_.empty())
            return false;
        RawInput e = input_.front();
        // Only the front event counts. While it belongs to another task, this task gets no input,
        // even if its own events wait behind it.
        if (inputTarget(e, nullptr) != task.handle())
            return false;
        Delivery d = prepare(e, task, out, filter, first, last, remove);
        if (d == Delivery::Leave)
            return false;
        if (d == Delivery::Drop || remove) {
            // prepare runs hooks and sends messages, and those may have taken this event already.
            // Comparing serials on the copy keeps the pop from removing the event after it.
            if (!input_.empty() && input_.front().serial == e.serial)
                input_.pop_front();
        }
        if (d == Delivery::Deliver)
            return true;
    }
}

bool UserSystem::takeJournalInput(Task& task, MSG& out, HWND filter, UINT first, UINT last, UINT flags)
{
    bool remove = (flags & PM_REMOVE) != 0;
    // A hook can supply events that are all dropped without end; after 1000 rounds the caller gets
    // false and control back.
    for (int guard = 0; guard < 1000 && hooks_.journalPlaying(); ++guard) {
        bool fetcher = journalFetcher() == task.handle();
        // The hook is asked when no event is held, or when the wait it asked for is over. Asking
        // again replaces the held event.
        if (!journal_.cached || (journal_.delayed && machine_.clock().elapsed() >= journal_.playableAt)) {
            if (!fetcher)
                return false;
            EVENTMSG e{};
            LRESULT delay = hooks_.call(WH_JOURNALPLAYBACK, HC_GETNEXT, 0, reinterpret_cast<LPARAM>(&e));
            // The hook may end the playback during the call, and then whatever it left in e is not
            // used.
            if (!hooks_.journalPlaying()) {
                journal_ = JournalState{};
                return false;
            }
            journal_.cached = true;
            journal_.event = e;
            journal_.delayed = delay > 0;
            if (delay > 0) {
                // A delay of 50 at elapsed time 1000 gives playableAt 1050. Until then the event
                // is only held; the next fetch after that plays it if the hook answers 0. The
                // scheduled callback is empty because only its place on the clock is wanted.
                journal_.playableAt = machine_.clock().elapsed() + static_cast<uint64_t>(delay);
                machine_.clock().schedule(
                    static_cast<uint32_t>(delay), [] {}, "journal playback delay");
                return false;
            }
            journal_.playableAt = machine_.clock().elapsed();
        }
        if (machine_.clock().elapsed() < journal_.playableAt || journal_.delayed)
            return false;
        RawInput raw = fromJournal(journal_.event);
        HTASK target = inputTarget(raw, nullptr);
        if (target != task.handle() && !(target == 0 && fetcher))
            return false;
        Delivery d = target == 0 ? Delivery::Drop : prepare(raw, task, out, filter, first, last, remove);
        if (d == Delivery::Leave)
            return false;
        if (d == Delivery::Drop || remove) {
            // The event is cleared before the hook hears HC_SKIP, so a retrieval made from inside
            // the hook cannot find it again. HC_SKIP moves the hook on; without it HC_GETNEXT
            // would give the same event.
            journal_ = JournalState{};
            hooks_.call(WH_JOURNALPLAYBACK, HC_SKIP, 0, 0);
            if (!hooks_.journalPlaying())
                journal_ = JournalState{};
        }
        if (d == Delivery::Deliver)
            return true;
    }
    return false;
}

void UserSystem::noteKey(const RawInput& e)
{
    BYTE& s = keyState_[e.vk];
    if (e.up) {
        s &= static_cast<BYTE>(~0x80);
    } else {
        // Only the change from up to down flips the toggle bit, so auto-repeat does not. From 0x00
        // a press gives 0x81, a repeat 0x81, the release 0x01, the next press 0x80 and its release
        // 0x00.
        if (!(s & 0x80))
            s ^= 0x01;  // toggles on each press
        s |= 0x80;
    }
    // Shift, Ctrl and Alt do not count as a key pressed since Alt, so Alt with Shift alone still
    // ends as a plain Alt release in prepare.
    for (BYTE side : {VK_SHIFT, VK_CONTROL, VK_MENU})
        if (e.vk == side)
            return;
    if (!e.up)
        keySinceAlt_ = true;
}

// Turns a raw event into the message in out. Deliver means out is ready, Leave that the filter
// does not want it and it stays queued, Drop that it must go, even on a peek. Without remove, the
// hooks get HC_NOREMOVE, and key state, activation, cursor and click memory are left alone.
UserSystem::Delivery UserSystem::prepare(const RawInput& e, Task& task, MSG& out, HWND filter, UINT first, UINT last,
                                         bool remove)
{
    out = MSG{};
    out.time = machine_.clock().now();
    out.pt = cursorPos_;
    int16_t hookCode = static_cast<int16_t>(remove ? HC_ACTION : HC_NOREMOVE);

    if (e.kind == RawInput::Kind::Character) {
        HWND target = 0;
        inputTarget(e, &target);
        out.hwnd = target;
        out.message = WM_CHAR;
        out.wParam = static_cast<unsigned char>(e.character);
        out.lParam = 1;
        if ((filter && filter != target) || !inRange(WM_CHAR, first, last))
            return Delivery::Leave;
        // A character no key gives passes the keyboard hooks as key 0, so a
        // hook that blocks typing blocks it too.
        if (hooks_.call(WH_KEYBOARD, hookCode, 0, out.lParam) != 0)
            return Delivery::Drop;
        return Delivery::Deliver;
    }

    if (e.kind == RawInput::Kind::Key) {
        HWND target = 0;
        inputTarget(e, &target);
        // keyState_ does not hold this event yet, since noteKey runs after the hooks, so the press
        // of Alt itself has to be added.
        bool altHeld = (keyState_[VK_MENU] & 0x80) != 0 || (e.vk == VK_MENU && !e.up);
        bool ctrlHeld = (keyState_[VK_CONTROL] & 0x80) != 0;
        UINT message;
        if (e.journalMessage) {
            message = e.journalMessage;
        } else if (e.vk == VK_MENU && e.up) {
            // Alt released on its own is a system key; after another key or with Ctrl held it is
            // an ordinary WM_KEYUP.
            message = (!keySinceAlt_ && !ctrlHeld) ? WM_SYSKEYUP : WM_KEYUP;
        } else {
            // F10 is the keyboard's other way into the menu bar: a system key.
            bool system = (altHeld && !ctrlHeld) || focus_ == 0 || e.vk == VK_F10;
            message = system ? (e.up ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (e.up ? WM_KEYUP : WM_KEYDOWN);
        }
        uint32_t flagsWord = 0;
        if (e.extended || isExtendedKey(e.vk))
            flagsWord |= KF_EXTENDED;
        if (altHeld)
            flagsWord |= KF_ALTDOWN;
        if (keyState_[e.vk] & 0x80)
            flagsWord |= KF_REPEAT;
        if (e.up)
            flagsWord |= KF_UP | KF_REPEAT;
        // Repeat count 1 in the low word, scan code and flags in the high word. For scan 0x1E a
        // first press gives 0x001E0001, a repeat 0x401E0001 and a release 0xC01E0001. The cast
        // below goes through int32_t so that bit 31 stays the sign in a wider LPARAM.
        uint32_t lParam = 1u | (static_cast<uint32_t>(e.scan) << 16) | (flagsWord << 16);
        out.hwnd = target;
        out.message = message;
        out.wParam = e.vk;
        out.lParam = static_cast<LPARAM>(static_cast<int32_t>(lParam));
        if ((filter && filter != target) || !inRange(message, first, last))
            return Delivery::Leave;
        if (hooks_.call(WH_KEYBOARD, hookCode, e.vk, out.lParam) != 0) {
            if (!remove)
                return Delivery::Drop;
            hooks_.call(WH_CBT, HCBT_KEYSKIPPED, e.vk, out.lParam);
            return Delivery::Drop;
        }
        if (remove) {
            if (e.vk == VK_MENU && !e.up)
                keySinceAlt_ = false;
            noteKey(e);
        }
        return Delivery::Deliver;
    }

    // Mouse.
    HWND target = 0;
    inputTarget(e, &target);
    if (!windows_.find(target))
        return Delivery::Drop;
    LRESULT hit = HTCLIENT;
    // A captured mouse skips the hit test: the capture window gets client messages wherever the
    // mouse is.
    if (capture_ != target)
        for (;;) {
            hit = send(target, WM_NCHITTEST, 0, MAKELPARAM(e.pt.x, e.pt.y));
            if (hit != HTTRANSPARENT || !windows_.find(target))
                break;
            // A window that lets the mouse through (a group box, a static
            // text) hands it to the window beneath. Only the windows of the
            // task taking the event are asked: one of another task's beneath
            // loses the click.
            HWND beneath = windowBeneath(target, e.pt);
            const Window* under = windows_.find(beneath);
            if (!under || under->task != task.handle())
                break;
            target = beneath;
        }
    // The hit test ran window code that may have destroyed the window, so it is looked up afresh.
    // The same is done after the hooks and the sends below.
    Window* w = windows_.find(target);
    if (!w)
        return Delivery::Drop;
    if (hit == HTERROR || hit == HTNOWHERE || hit == HTTRANSPARENT)
        return Delivery::Drop;
    if (!windows_.isEnabled(target) || !windows_.isEnabled(windows_.topLevelOf(target)))
        return Delivery::Drop;
    UINT message = e.mouseMessage;
    // A second press on the same window soon after the first is a double
    // click. Only a press the window was given counts as a first one (see
    // the end), so one a hook discarded or a filter left in the queue does not.
    uint64_t now = machine_.clock().elapsed();
    bool doubleClick = false;
    if (isButtonDown(message)) {
        bool soon = lastClick_.hwnd == target && lastClick_.message == message &&
                    now - lastClick_.at <= kDoubleClickMs && std::abs(lastClick_.pt.x - e.pt.x) <= 2 &&
                    std::abs(lastClick_.pt.y - e.pt.y) <= 2;
        bool classWants = w->cls && (w->cls->style & CS_DBLCLKS);
        // Outside the client area a double click needs no CS_DBLCLKS, so a caption reports one for
        // any class. Adding 2 turns WM_LBUTTONDOWN (0x201) into WM_LBUTTONDBLCLK (0x203).
        doubleClick = soon && (classWants || hit != HTCLIENT);
        if (doubleClick)
            message += 2;
    }
    bool client = hit == HTCLIENT;
    // Non-client messages lie in the same order as the client ones: 0x201 - 0x200 + 0xA0 gives
    // WM_NCLBUTTONDOWN, 0xA1. The filter is tested on this final number.
    UINT final = client ? message : message - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
    if ((filter && filter != target) || !inRange(final, first, last))
        return Delivery::Leave;
    MOUSEHOOKSTRUCT mh{e.pt, target, static_cast<UINT>(hit), 0};
    if (hooks_.call(WH_MOUSE, hookCode, static_cast<WPARAM>(final), reinterpret_cast<LPARAM>(&mh)) != 0) {
        if (remove)
            hooks_.call(WH_CBT, HCBT_CLICKSKIPPED, static_cast<WPARAM>(final), reinterpret_cast<LPARAM>(&mh));
        return Delivery::Drop;
    }
    if (!windows_.find(target))
        return Delivery::Drop;
    bool press = isButtonDown(message) || message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK ||
                 message == WM_MBUTTONDBLCLK;
    if (remove && press) {
        HWND top = windows_.topLevelOf(target);
        if (top != active_) {
            LRESULT ma =
                send(target, WM_MOUSEACTIVATE, top, MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
            // An answer of 0 activates as well. The two ANDEAT answers lose the press, and since
            // that returns before lastClick_ is set, it cannot begin a double click.
            if (ma == MA_ACTIVATE || ma == MA_ACTIVATEANDEAT || ma == 0)
                setActive(top, true);
            if (ma == MA_ACTIVATEANDEAT || ma == MA_NOACTIVATEANDEAT)
                return Delivery::Drop;
        }
    }
    // The window is told message, not final, so even over a caption WM_SETCURSOR carries the
    // client form of the mouse message.
    if (remove && windows_.find(target))
        send(target, WM_SETCURSOR, target, MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
    if (!(w = windows_.find(target)))
        return Delivery::Drop;
    out.hwnd = target;
    out.message = final;
    if (client) {
        RECT c = clientRectScreen(*w);
        WPARAM keys = 0;
        if (keyState_[VK_SHIFT] & 0x80)
            keys |= MK_SHIFT;
        if (keyState_[VK_CONTROL] & 0x80)
            keys |= MK_CONTROL;
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK)
            keys |= MK_LBUTTON;
        if (message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK)
            keys |= MK_RBUTTON;
        out.wParam = keys;
        // Client messages carry the point relative to the client area: (120, 80) with its corner
        // at (100, 50) becomes (20, 30). Non-client ones keep screen coordinates and put the hit
        // code in wParam.
        out.lParam = MAKELPARAM(static_cast<WORD>(e.pt.x - c.left), static_cast<WORD>(e.pt.y - c.top));
    } else {
        out.wParam = static_cast<WPARAM>(hit);
        out.lParam = MAKELPARAM(static_cast<WORD>(e.pt.x), static_cast<WORD>(e.pt.y));
    }
    // A double click empties the memory, so a third quick press is a single one again and not a
    // second double click.
    if (remove && isButtonDown(e.mouseMessage))
        lastClick_ = doubleClick ? LastClick{} : LastClick{target, e.mouseMessage, now, e.pt};
    return Delivery::Deliver;
}

}  // namespace platform::user
