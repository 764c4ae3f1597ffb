#include "core/client/retrieval/citation_retrieval.h"

namespace core {

// Not written yet: the citation services. Until they are, starting a
// retrieval fails.
int startCitationRetrieval(LibraryState&, SessionRecord&) { return kRetrievalFailed; }

}  // namespace core
