// The result codes of FMT_QRFRM and what each means.
#pragma once

#include <cstdint>

namespace formatter {

enum ResultCode : int16_t {
    kSuccess = 0,
    kInputNameEmpty = 2,
    kOutputNameEmpty = 3,
    kCannotOpen = 4,
    kWriteFailed = 7,
    kSameName = 8,
    kOutputUnusable = 9,
    kTooManyRunningHeads = 14,
    kEndInsideRunningHeads = 15,
    kCopyNotCreated = 51,
    kCopyWriteFailed = 52,
    kRunningHeadTableFull = 53,
    kOutOfMemory = 54,
};

// The meaning of a result code, for messages; "unknown result code" for
// anything else.
const char* resultMeaning(int16_t code);

// Thrown inside a call to end it with a result code; the export turns it
// into its return value after every file is closed and every table freed.
struct Failure {
    ResultCode code;
};

}  // namespace formatter
