// A retrieval whose research client, once the first service has started,
// answers every screen line with garbage: random bytes, control
// characters, lines of up to 400 characters, empty lines and lines it does
// not have. Whatever the service, QUIRADATA keeps to its answers and the
// retrieval ends within a bounded number of calls.
#include "core/client/retrieval/tests/retrieval_session.h"

#include <random>
#include <set>

using namespace core;
using namespace core::tests;
using standin::research::Handlers;
using standin::research::RequestReply;

namespace {

class GarbageScreens : public RetrievalSession {
protected:
    // A user that, until the retrieval is over, presses OK in every pages
    // dialog and Enter in every error box and visible message window, one
    // at a time and without waiting for each to close: an error box can
    // come while a message window is still on its way out.
    bool over = false;
    void answerEverything()
    {
        over = false;
        m.user([this](platform::user::ScriptedUser& u, platform::user::DialogSteps& steps) {
            platform::user::WindowQuery pages;
            pages.dialog = 500;
            const auto errorBox = platform::user::WindowQuery::parse("[CLASS:#32770; CONTROL:65535]");
            const auto messageWindow = platform::user::WindowQuery::byClass("QuiraMsg");
            while (!over) {
                if (const HWND d = u.find(pages)) {
                    steps.click(d, IDOK);
                } else if (const HWND box = u.find(errorBox)) {
                    SetActiveWindow(box);
                    u.send("{ENTER}");
                } else if (const HWND w = u.find(messageWindow); w && IsWindowVisible(w)) {
                    u.send("{ENTER}");
                }
                u.sleep(300);
            }
        });
    }
};

std::string garbageLine(std::mt19937& random)
{
    const int kind = static_cast<int>(random() % 6);
    if (kind == 0)
        return "";
    const size_t length = kind == 1 ? 400 : random() % 120;
    std::string line(length, ' ');
    for (char& c : line)
        c = static_cast<char>(1 + random() % 255);
    return line;
}

constexpr int kCallLimit = 400;

}  // namespace

TEST_F(GarbageScreens, QuiradataKeepsToItsAnswersAndEnds)
{
    struct Row {
        const char* name;
        uint16_t services;
        const char* citation;
        unsigned seed;
        unsigned garbageOneIn;  // of the line requests
    };
    const Row rows[] = {
        {"QUIRASEE, every line", kQuirasee, "223 ARD 14", 1, 1},
        {"QUIRASEE, one line in five", kQuirasee, "223 ARD 14", 2, 5},
        {"QUIRASEE, one line in forty", kQuirasee, "223 ARD 14", 7, 40},
        {"QUIRASTAT, every line", kQuirastat, "14 ARC 201", 3, 1},
        {"QUIRASTAT, one line in twenty", kQuirastat, "14 ARC 201", 8, 20},
        {"Riru-Viva then QUIRASEE, one line in ten", kRiruViva | kQuirasee, "223 ARD 14", 4, 10},
        {"RUZARUV'U then QUIRASEE, one line in ten", kRuzaruvu | kQuirasee, "223 ARD 14", 5, 10},
        {"all four, every line", kRiruViva | kRuzaruvu | kQuirasee | kQuirastat, "223 ARD 14", 6, 1},
        {"all four, one line in thirty", kRiruViva | kRuzaruvu | kQuirasee | kQuirastat, "223 ARD 14", 9, 30},
    };
    const std::set<int> answers = {-1, 0, 2, 3, 4, 5};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CitationRequest request;
        request.services = row.services;
        request.citation = row.citation;
        withCitation(request, [&](const LoadedLibrary& lib) {
            ASSERT_EQ(startResult, kRetrievalReady);
            auto random = std::make_shared<std::mt19937>(row.seed);
            Handlers garbage;
            const unsigned oneIn = row.garbageOneIn;
            garbage.request = [random, oneIn](const std::string& item) {
                if (item.rfind("line", 0) != 0 || (*random)() % oneIn != 0)
                    return RequestReply::builtin();
                if ((*random)() % 40 == 0)
                    return RequestReply::noData();
                return RequestReply::answer(garbageLine(*random));
            };
            client().handle(garbage);
            answerEverything();
            int answer = 3;
            int calls = 0;
            while (answer >= 3 && calls < kCallLimit) {
                answer = lib.data(caller);
                ++calls;
                EXPECT_EQ(answers.count(answer), 1u) << "call " << calls << " answered " << answer;
            }
            // The users end when the session does.
            over = true;
            client().handle({});
            EXPECT_LT(calls, kCallLimit) << "the retrieval does not end";
            EXPECT_EQ(lib.state().call.progressWindow, 0);
        });
    }
}
