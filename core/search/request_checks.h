// The sign-on code's checks that a search runs in the middle of its own.
//
// The client check and the request check read their fields from the dialog,
// store the client and the request text in the session and tell the user
// themselves when they fail; the composition only needs to know whether to
// go on. The dialog passes an object that runs them on its window.
#pragma once

#include <cstdint>

namespace core::search {

// What the request check looks at: a citation (its message is 1008 "A valid
// citation must be entered.") or a search (1034 "Please enter a search
// request.").
enum class RequestSubject { Citation, Search };

class RequestChecks {
public:
    virtual ~RequestChecks() = default;
    virtual bool checkClient() = 0;
    // The request check of `control`, with the force flag set, so an empty
    // or placeholder text fails whatever function the session ran before.
    virtual bool checkRequest(uint16_t control, RequestSubject subject) = 0;
};

}  // namespace core::search
