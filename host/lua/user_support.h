// What the window, control and input families share: reading a window
// argument (a title, a descriptor or a handle), time-outs in seconds of
// virtual time, and waits that work from the macro and from a user alike.
#pragma once

#include "platform/kernel/machine.h"
#include "platform/user/window_query.h"

extern "C" {
#include <lua.h>
}

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace host {

constexpr const char* kNoSuchWindow = "no such window";

// A title or descriptor (matched as Opt("WinTitleMatchMode") says) or a
// window handle; a descriptor that does not parse is misuse.
platform::user::WindowQuery windowArg(lua_State* L, int index, const char* what);
// The window argument's window now, or 0.
HWND findArg(lua_State* L, const platform::user::WindowQuery& query);

// A time-out argument in seconds, Opt("WinWaitTimeout") when absent; in
// milliseconds, nothing for math.huge (no time-out at all).
std::optional<uint64_t> waitTimeoutArg(lua_State* L, int index, const char* what);
// "5 s", "0.25 s", "no time-out", for messages.
std::string describeTimeout(std::optional<uint64_t> ms);

// Waits in virtual time until `ready` holds; false when the time-out ran
// out first. A task that owns windows (the macro inside its program) keeps
// dispatching its messages meanwhile, as a Win16 program's wait does, so
// the windows it waits on can open. Without a time-out, a wait that
// nothing can end becomes the machine's deadlock report.
bool waitFor(platform::Machine& machine, const std::string& what, const std::function<bool()>& ready,
             std::optional<uint64_t> timeoutMs);

// The machine's open windows, one a line, for failure messages.
std::string openWindows(platform::Machine& machine);

// The child control `id` of a window (at any depth, the first in Z order),
// or 0.
HWND findControl(platform::Machine& machine, HWND parent, int id);

}  // namespace host
