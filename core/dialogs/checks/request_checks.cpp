#include "core/dialogs/checks/request_checks.h"

namespace core {

// Not written yet: the checks. Until they are, every field passes unchecked
// and the client is not compared with the mask.
int checkClientMask(LibraryState&, const char*, bool) { return -1; }

int matchClient(LibraryState&, const char*, char*) { return -1; }

bool citationFieldChecks(LibraryState&, HWND, SessionRecord&) { return true; }

bool clientCheck(LibraryState&, HWND, SessionRecord&) { return true; }

bool requestCheck(LibraryState&, HWND, int, bool, SessionRecord&, bool) { return true; }

void deliverClient(LibraryState&, SessionRecord&, const char*) {}

}  // namespace core
