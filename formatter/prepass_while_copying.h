// The running-head pre-pass run on the temporary copy while it is made, so
// the copy is written once and read back only by the main pass.
//
// The copy ends every line feed of the text in CR CR LF, so a line begins
// after every line feed: the carriage return before it ends the line, and
// the line feed is passed over with it. A line of at most 199 characters
// with nothing but CR CR LF to stop it (the common one) is taken from the
// copy as it stands; any other stretch up to a line feed is read by a line
// reader of its own, which gives the lines a reader of the whole copy gives.
//
// The pass runs the message pump after every line it reads; here the lines
// are read before the copy is complete, so the caller runs the pump that
// many times once the copy is closed, where the pass would have run it.
#pragma once

#include "formatter/line_end_preparation.h"
#include "formatter/result_codes.h"
#include "formatter/running_head_table.h"

#include <cstdint>

namespace formatter {

struct PrepassResult {
    ResultCode code = kSuccess;
    uint64_t linesRead = 0;  // the pumps owed
};

// Makes the copy (started, and finished here) and collects its running
// heads as collectRunningHeads would from the finished copy. Throws as the
// copy's steps do.
PrepassResult collectRunningHeadsWhileCopying(TemporaryCopy& copy, RunningHeadTable& table);

}  // namespace formatter
