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

#include "formatter/markers.h"

#include "formatter/line_reader.h"
#include "formatter/result_codes.h"
#include "formatter/running_head_table.h"

#include <string_view>

namespace formatter {

// The pass as lines handed to it one by one, so it can run wherever the
// lines are read.
class RunningHeadCollector {
public:
    explicit RunningHeadCollector(RunningHeadTable& table) : table_(table) {}

    // The next line of the input; false once the pass has its result.
    bool take(std::string_view line);
    // The result, once take() said false or the input has ended.
    ResultCode result() const;
    // True when take() would do nothing with `line` but find it is no page
    // line: while a page line is looked for, a line too short for one or
    // not beginning with a blank (cleaning keeps both) is passed over.
    bool passesOver(std::string_view line) const { return looking_ == Looking::ForPageLine && !couldBePageLine(line); }

private:
    enum class Looking { ForPageLine, AtLineAfterPageLine, ForNextHead, Done };

    bool takeHead(std::string_view line);
    bool endWith(ResultCode code);
    bool examine(std::string_view line);

    RunningHeadTable& table_;
    Looking looking_ = Looking::ForPageLine;
    bool firstPage_ = true;
    int heads_ = 0;  // in the block being read
    ResultCode result_ = kSuccess;
};

// The pass over the reader's lines: kSuccess, or kTooManyRunningHeads,
// kEndInsideRunningHeads, kRunningHeadTableFull.
ResultCode collectRunningHeads(LineReader& reader, RunningHeadTable& table);

}  // namespace formatter
