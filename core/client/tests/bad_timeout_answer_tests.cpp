// The research client's answer to "Timeout" read as a decimal number,
// whatever it holds: only an answer that says the configured minutes
// spares the poke, so a client that answers garbage or a number too large
// for any time-out is given the configured value.
#include "core/client/client_link.h"
#include "core/client/signon/tests/online_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;
using namespace core::tests;
using standin::research::Handlers;
using standin::research::RequestReply;

namespace {

class BadTimeoutAnswer : public OnlineSession {};

}  // namespace

TEST_F(BadTimeoutAnswer, OnlyTheConfiguredMinutesSpareThePoke)
{
    struct Row {
        const char* answer;
        bool poked;
    };
    const Row rows[] = {
        {"7", false},
        {"7 minutes", false},
        {"4294967303", true},            // 7 once cut to 32 bits
        {"18446744073709551623", true},  // 7 once cut to 64 bits
        {"99999999999999999999999999999", true},
        {"", true},
        {"abc", true},
        {"-7", true},
        {"\x01\x02\x1b", true},
        {"70", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
            const std::string answer = row.answer;
            Handlers handlers;
            handlers.request = [answer](const std::string& item) {
                return item == "Timeout" ? RequestReply::answer(answer) : RequestReply::builtin();
            };
            client().handle(handlers);
            // The client's transcript lasts as long as the machine.
            const size_t pokedBefore = pokes("Timeout").size();
            state.config.settings.timeoutMinutes = 7;
            EXPECT_TRUE(checkLink(state, session));
            client().handle({});
            const std::vector<std::string> all = pokes("Timeout");
            const std::vector<std::string> poked(all.begin() + static_cast<std::ptrdiff_t>(pokedBefore), all.end());
            EXPECT_EQ(poked, row.poked ? std::vector<std::string>{"7"} : std::vector<std::string>{});
        });
    }
}
