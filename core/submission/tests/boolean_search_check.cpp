/*
 * Judges from the research client's transcript, window and screen whether a Boolean search was
 * left open. The commands are checked first, then the window, then the screen, and the first check
 * that fails ends the function with a message showing what was found. Nothing is sent to the
 * client, so the check can follow a search without disturbing it.
 */
#include "core/submission/tests/boolean_search_check.h"

#include "platform/user/user.h"

#include <vector>

namespace core::tests {
namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string shown(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += "\n  | " + line;
    return text;
}

}  // namespace

::testing::AssertionResult booleanSearchLeftOpen(standin::research::ResearchClientControl& client,
                                                 std::size_t transcriptFrom, const BooleanSearchLeftOpen& search)
{
    // For source "ARDLAW;CASES", request ".BO;RIPARIAN" and view ".ci" the last of these is
    // "[EXECUTE(.ns;.BO;RIPARIAN;.ci)]".
    const std::vector<std::string> expected{"[EXECUTE(.ss;.es)]", "[EXECUTE(.cl;" + search.source + ")]",
                                            "[EXECUTE(.ns;" + search.request + ";" + search.view + ")]"};
    std::vector<std::string> commands;
    const auto& entries = client.transcript();
    for (std::size_t i = transcriptFrom; i < entries.size(); ++i) {
        if (entries[i].kind != "execute")
            continue;
        if (entries[i].outcome != "ack")
            return ::testing::AssertionFailure()
                   << "the research client refused " << entries[i].data << ": " << entries[i].answer;
        commands.push_back(entries[i].data);
    }
    // With fewer than three commands all of them are taken, because end() - 3 would lie before the
    // beginning. The comparison then fails on the length alone.
    const std::vector<std::string> lastThree(commands.size() < 3 ? commands.begin() : commands.end() - 3,
                                             commands.end());
    if (lastThree != expected)
        return ::testing::AssertionFailure()
               << "commands: expected them to end with" << shown(expected) << "\ngot" << shown(commands);

    const HWND window = client.window();
    // A window of 0 is ruled out first: GetActiveWindow can return 0 as well and would then
    // compare equal.
    if (window == 0 || GetActiveWindow() != window || !IsZoomed(window))
        return ::testing::AssertionFailure() << "the research client is not the active window, maximised";

    const std::vector<std::string> screen = client.screen();
    if (search.view == ".ci") {
        // The results screen shows the request without its leading command: ".BO;WATER AND DATE >
        // 1990" becomes "WATER AND DATE > 1990". Without a semicolon, npos + 1 wraps to 0 and the
        // whole request is kept.
        const std::string request = search.request.substr(search.request.find(';') + 1);
        if (!contains(screen[0], "SEARCH RESULTS") || !contains(screen[0], "Source: " + search.source) ||
            !contains(screen[1], "Request: " + request))
            return ::testing::AssertionFailure()
                   << "the screen is not the results of " << request << " in " << search.source << ":" << shown(screen);
    }
    for (const char* unwanted : {"is not a correct", "LIBRARIES -- PAGE 1", "FILES - PAGE 1", "found no documents"})
        for (const auto& line : screen)
            if (contains(line, unwanted))
                return ::testing::AssertionFailure() << "the screen shows \"" << unwanted << "\":" << shown(screen);
    return ::testing::AssertionSuccess();
}

}  // namespace core::tests
