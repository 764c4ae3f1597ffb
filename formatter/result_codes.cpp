/*
 * Maps a numeric result code to a fixed English phrase through a single switch. Each phrase is a
 * string literal, so the returned pointer stays valid for the whole run and the caller frees
 * nothing.
 */
#include "formatter/result_codes.h"

namespace formatter {

const char* resultMeaning(int16_t code)
{
    // The parameter is a plain int16_t, so a number outside the enum, such as 5, is legal here and
    // reaches the default instead of returning null.
    switch (code) {
    case kSuccess: return "success";
    case kInputNameEmpty: return "the input name is empty";
    case kOutputNameEmpty: return "the output name is empty";
    case kCannotOpen:
        return "the input cannot be opened for reading or a read of it failed, or the output cannot be opened for "
               "the pass";
    case kWriteFailed: return "a write to the output failed";
    case kSameName: return "input and output names are the same string, or name the same file";
    case kOutputUnusable: return "the output can neither be created nor opened for appending";
    case kTooManyRunningHeads: return "pre-pass: a page carries five or more running-head lines";
    case kEndInsideRunningHeads: return "pre-pass: the input ends inside a block of running heads";
    case kCopyNotCreated: return "the temporary copy cannot be created";
    case kCopyWriteFailed: return "a write to the temporary copy failed";
    // The 300 repeats RunningHeadTable::kEntries by hand; change both together.
    case kRunningHeadTableFull: return "pre-pass: the running-head table is full (300 entries)";
    case kOutOfMemory: return "out of memory for the line tables";
    default: return "unknown result code";
    }
}

}  // namespace formatter
