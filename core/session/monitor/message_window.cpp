#include "core/session/monitor/message_window.h"

namespace core {

// Not written yet: the window itself. Until it is, a service that found
// nothing shows no screen; the retrieval's own message still follows.
void showMessageWindow(LibraryState&, SessionRecord&) {}

}  // namespace core
