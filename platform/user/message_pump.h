// Keeping a task's messages flowing while it waits for something (a DDE
// answer, a program's window, a hook to finish), written on the message
// functions alone so every module uses the same pump.
//
// Trap: a WM_QUIT met while pumping belongs to the loop of whoever called
// the waiting code. The pump takes it, goes on dispatching what else comes,
// and posts it again when the pump goes, so that outer loop still ends.
// Posting it again at once would hand it straight back to the next
// PeekMessage: a wait that polls would find a message every turn, never let
// the clock move, and never end.
#pragma once

#include "platform/user/user_types.h"

#include <functional>

namespace platform::user {

class MessagePump {
public:
    MessagePump() = default;
    ~MessagePump();
    MessagePump(const MessagePump&) = delete;
    MessagePump& operator=(const MessagePump&) = delete;

    // Dispatches one waiting message, if there is one; keys for `dialog` (a
    // modeless dialog, 0 for none) go to IsDialogMessage first. False when
    // nothing waited, so the other tasks had their turn.
    bool dispatchOne(HWND dialog = 0);
    // Dispatches every waiting message; stops early at a WM_QUIT.
    void dispatchWaiting(HWND dialog = 0);

    bool quitSeen() const { return quitSeen_; }

private:
    bool quitSeen_ = false;
    int quitCode_ = 0;
};

// True when a pump would dispatch nothing and give no other task a turn:
// PeekMessage would answer FALSE at once. It changes nothing, so until the
// caller does something that could bring a message, a pump stays empty; a
// long computation that owes many pumps in a row may stop at the first
// such answer.
bool nothingToPump();

// A program's own message loop: GetMessage until WM_QUIT, whose code it
// returns. `takes`, when given, sees each message first and answers true for
// one it handled itself (an accelerator, a modeless dialog's key).
int runMessageLoop(const std::function<bool(MSG&)>& takes = nullptr);

}  // namespace platform::user
