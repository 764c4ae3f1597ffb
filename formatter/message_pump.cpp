#include "formatter/message_pump.h"

#include "platform/kernel/machine.h"

namespace formatter {

// Until the window manager is linked the only thing that can wait for this
// task is work other tasks sent it, so the pump runs that and returns.
// TODO(window manager): the message pump becomes a PeekMessage (PM_REMOVE) /
// TranslateMessage / DispatchMessage loop when the window manager is linked.
void pumpMessages() { platform::Machine::current().scheduler().runIncoming(); }

}  // namespace formatter
