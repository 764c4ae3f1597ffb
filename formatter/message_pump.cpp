#include "formatter/message_pump.h"

#include "platform/user/message_api.h"
#include "platform/user/message_pump.h"

namespace formatter {

// A WM_QUIT belongs to the host's own message loop: the pump stops at it
// and posts it again, so the host still ends after the call. A pump that
// would find nothing is not run: it would change nothing.
void pumpMessages()
{
    if (!platform::user::nothingToPump())
        platform::user::MessagePump().dispatchWaiting();
}

// Once a pump finds nothing, the ones after it find nothing either, since
// nothing runs between them that could bring a message.
void pumpMessages(uint64_t times)
{
    for (; times > 0 && !platform::user::nothingToPump(); --times)
        platform::user::MessagePump().dispatchWaiting();
}

}  // namespace formatter
