/*
 * Checks how nextChosenService walks a session's mask: from the service in functionCode it goes on
 * to the next chosen one, or gives 0 when none follows. A zeroed record with these two fields is
 * enough.
 */
#include "core/client/retrieval/document_retrieval.h"

#include <gtest/gtest.h>

using namespace core;

TEST(ServiceOrder, TheNextChosenServiceFollowsInTheOrderOneTwoFourEight)
{
    struct Row {
        uint16_t mask;
        int16_t current;
        int16_t next;
    };
    // Unchosen services are skipped, and a chosen one that lies earlier is not returned to.
    const Row rows[] = {
        {kRiruViva | kRuzaruvu | kQuirasee, kRiruViva, kRuzaruvu},
        {kRiruViva | kQuirasee, kRiruViva, kQuirasee},
        {kRiruViva | kQuirasee, kQuirasee, 0},
        {kRuzaruvu | kQuirasee, kQuirasee, 0},
        {kRiruViva | kRuzaruvu, kRuzaruvu, 0},
        {kQuirastat, kQuirastat, 0},
        {0, kRiruViva, 0},
    };
    for (const Row& row : rows) {
        SessionRecord session{};
        session.serviceMask = row.mask;
        session.functionCode = row.current;
        EXPECT_EQ(nextChosenService(session), row.next) << "mask " << row.mask << " after " << row.current;
    }
}
