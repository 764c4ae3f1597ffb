// The running-head pre-pass: reads the prepared input once and collects the
// heads printed at the top of each screen page into the table, so the main
// pass can drop them.
//
// After a page line, a following line of at least 39 characters that is not
// a client line opens a block. On the first page only that first line is
// stored, as it is; on later pages every running-head line of the block is
// stored without its star paging, once. A separator line always ends a
// block and is never taken for a head; the pass then reads on, so the heads
// of later documents are still collected.
#pragma once

#include "formatter/line_reader.h"
#include "formatter/result_codes.h"
#include "formatter/running_head_table.h"

namespace formatter {

// kSuccess, or kTooManyRunningHeads, kEndInsideRunningHeads,
// kRunningHeadTableFull.
ResultCode collectRunningHeads(LineReader& reader, RunningHeadTable& table);

}  // namespace formatter
