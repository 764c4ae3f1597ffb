#include "formatter/running_head_prepass.h"

#include "formatter/markers.h"

namespace formatter {

namespace {

constexpr int kShortestBlockStart = 39;
constexpr int kHeadsPerPageLimit = 5;  // this many on one page is an error

}  // namespace

ResultCode collectRunningHeads(LineReader& reader, RunningHeadTable& table)
{
    Line line;
    bool firstPage = true;
    bool have = reader.read(line);
    while (have) {
        if (!isPageLine(line.view())) {
            have = reader.read(line);
            continue;
        }
        if (!reader.read(line))
            break;
        // The line after the page line is examined again at the top, so a
        // page line right after it is seen.
        if (line.length < kShortestBlockStart || isClientLine(line.view()))
            continue;
        if (firstPage) {
            firstPage = false;
            table.add(line.view());
            continue;
        }
        int heads = 0;
        char unpaged[Line::kCapacity];
        while (isRunningHeadLine(line.view()) && !hasSeparator(line.view())) {
            std::string_view head = withoutStarPaging(line.view(), unpaged);
            if (!table.holds(head)) {
                if (table.full())
                    return kRunningHeadTableFull;
                table.add(head);
            }
            if (++heads >= kHeadsPerPageLimit)
                return kTooManyRunningHeads;
            if (!reader.read(line))
                return kEndInsideRunningHeads;
        }
    }
    return kSuccess;
}

}  // namespace formatter
