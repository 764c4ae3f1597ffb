#include "formatter/message_pump.h"

#include "platform/user/message_api.h"
#include "platform/user/message_pump.h"

namespace formatter {

// A WM_QUIT belongs to the host's own message loop: the pump stops at it
// and posts it again, so the host still ends when the call returns.
void pumpMessages() { platform::user::MessagePump().dispatchWaiting(); }

}  // namespace formatter
