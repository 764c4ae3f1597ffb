#include "core/client/signon/sign_on.h"

namespace core {

// Not written yet: signing on. Until it is, no citation check or search can
// go online and each fails as a sign-on that could not connect.
bool signOn(LibraryState&, SessionRecord&) { return false; }

bool signOff(LibraryState&, SessionRecord&) { return false; }

void clearLogonId(LibraryState& state, SessionRecord&) { state.logonIdTemporary = false; }

}  // namespace core
