#include "formatter/running_head_prepass.h"

#include "formatter/markers.h"

namespace formatter {

namespace {

constexpr int kShortestBlockStart = 39;
constexpr int kHeadsPerPageLimit = 5;  // this many on one page is an error

}  // namespace

bool RunningHeadCollector::take(std::string_view line)
{
    switch (looking_) {
    case Looking::ForPageLine: break;
    case Looking::AtLineAfterPageLine:
        if (static_cast<int>(line.size()) < kShortestBlockStart || isClientLine(line))
            break;
        if (firstPage_) {
            firstPage_ = false;
            table_.add(line);
            break;
        }
        heads_ = 0;
        return takeHead(line);
    case Looking::ForNextHead: return takeHead(line);
    case Looking::Done: return false;
    }
    // Every line not taken as a head is examined as a page line, so a page
    // line right after one is seen.
    return examine(line);
}

bool RunningHeadCollector::examine(std::string_view line)
{
    looking_ = isPageLine(line) ? Looking::AtLineAfterPageLine : Looking::ForPageLine;
    return true;
}

bool RunningHeadCollector::takeHead(std::string_view line)
{
    if (!isRunningHeadLine(line) || hasSeparator(line))
        return examine(line);
    char unpaged[Line::kCapacity];
    std::string_view head = withoutStarPaging(line, unpaged);
    if (!table_.holds(head)) {
        if (table_.full())
            return endWith(kRunningHeadTableFull);
        table_.add(head);
    }
    if (++heads_ >= kHeadsPerPageLimit)
        return endWith(kTooManyRunningHeads);
    looking_ = Looking::ForNextHead;
    return true;
}

bool RunningHeadCollector::endWith(ResultCode code)
{
    result_ = code;
    looking_ = Looking::Done;
    return false;
}

ResultCode RunningHeadCollector::result() const
{
    // A head whose block the input ended in.
    return looking_ == Looking::ForNextHead ? kEndInsideRunningHeads : result_;
}

ResultCode collectRunningHeads(LineReader& reader, RunningHeadTable& table)
{
    RunningHeadCollector collector(table);
    Line line;
    while (reader.read(line))
        if (!collector.take(line.view()))
            break;
    return collector.result();
}

}  // namespace formatter
