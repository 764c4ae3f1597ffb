// One call's settings, copied from the export's arguments. A flag counts as
// set for any value but 0, as a C test of the word would take it.
#pragma once

#include <string>

namespace formatter {

enum class Layout { OneLinePerLine, Rewrapped, Reflow };

struct Settings {
    bool bodyOnly = false;
    bool dropRunningHeads = false;
    bool dropPageLines = false;
    bool documentIdLine = false;
    Layout layout = Layout::Reflow;
    int lineWidth = 61;  // layout 2: lines hold at most lineWidth - 1 characters
    std::string inputPath;
    std::string outputPath;
    bool append = false;
};

// layout 1 and 2 as numbered; any other number is the reflow.
inline Layout layoutFromNumber(int number)
{
    return number == 1 ? Layout::OneLinePerLine : number == 2 ? Layout::Rewrapped : Layout::Reflow;
}

}  // namespace formatter
