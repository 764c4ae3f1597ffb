// A started QUIRASEE session whose research client shows whatever screen a
// test sets ("P" leaves it as it is), for the tests that read one screen at
// a time; and the helpers that lay such screens out.
#pragma once

#include "core/client/retrieval/tests/retrieval_session.h"
#include "core/client/services/flow_preparation.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace core::tests {

class ScreenSession : public RetrievalSession {
protected:
    // The body runs with a started QUIRASEE session whose client now shows
    // whatever the body sets.
    void withScreens(const std::function<void(LibraryState&, SessionRecord&)>& body)
    {
        closeMessageWindows = true;  // screens that count nothing are shown
        withCitation(CitationRequest{}, [&](const LoadedLibrary& lib) {
            ASSERT_EQ(startResult, kRetrievalReady);
            standin::research::Handlers keepScreen;
            keepScreen.execute = [](const std::string& command) {
                return command == "[EXECUTE(P)]" ? standin::research::CommandReply::acknowledge()
                                                 : standin::research::CommandReply::builtin();
            };
            client().handle(keepScreen);
            body(lib.state(), *lib.state().session.record);
            client().handle({});
        });
    }

    void show(std::vector<std::string> lines) { ASSERT_EQ(client().setScreen(std::move(lines)), ""); }

    static void prepare(LibraryState& state, SessionRecord& session, uint16_t service)
    {
        session.functionCode = static_cast<int16_t>(service);
        ASSERT_TRUE(prepareServiceFlow(state.module, state.monitor, state.session, state.config, session));
    }
};

inline std::vector<std::string> screenWith(std::initializer_list<std::pair<int, std::string>> lines, int count = 24)
{
    std::vector<std::string> screen(static_cast<size_t>(count));
    for (const auto& [n, text] : lines)
        screen[static_cast<size_t>(n - 1)] = text;
    return screen;
}

inline std::string at(int column, const std::string& text)
{
    return std::string(static_cast<size_t>(column - 1), ' ') + text;
}

}  // namespace core::tests
