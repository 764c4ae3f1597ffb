// What choosing the library and file in the research client came to: the
// answer of the library and file step and of the answer screen's check.
#pragma once

namespace core {

enum class SourceStepResult : int {
    Accepted = 0,
    CommunicationFailed = 1,  // a command failed or the client did not end READY
    Abort = 2,                // the user gave up at the refusal prompt
    Retry = 3,                // back to the research dialog, fields as typed
    Ignore = 4,               // switch to the research client as it stands
};

}  // namespace core
