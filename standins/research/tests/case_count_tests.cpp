// QUIRASEE writes the number of cases it found as the service does, grouped
// by commas, so programs reading the count must remove them.
#include "standins/research/online_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

using namespace standin::research;

namespace {

// Every case carries the same cite, so looking it up should find exactly `cases` documents; only
// the party number tells them apart. The account gives signOn a logon to use, and the library is
// declared before the cases because their source field names it.
std::shared_ptr<const Corpus> corpusWithCasesAt(const std::string& cite, int cases)
{
    std::string text = "[account]\nlogon: QMV100A\n[library]\nname: ARDLAW\nfile: CASES Decisions\n";
    for (int i = 1; i <= cases; ++i)
        text += "[case]\ncite: " + cite + "\nname: Party " + std::to_string(i) +
                " v. Crown\ndate: 1990-01-01\nsource: ARDLAW;CASES\ntext:\n| The opinion.\n";
    auto parsed = parseCorpus(text);
    // An EXPECT, because an ASSERT cannot stand in a function that returns a value. After a failed
    // parse the std::get below throws, which ends the test.
    EXPECT_TRUE(std::holds_alternative<Corpus>(parsed));
    return std::make_shared<const Corpus>(std::get<Corpus>(std::move(parsed)));
}

}  // namespace

TEST(QuiraseeCount, ManyCasesAreCountedWithGroupedDigits)
{
    struct Row {
        int cases;
        const char* firstLine;
    };
    // 999 is the largest count without a comma; 1234 must read 1,234.
    const Row rows[] = {
        {2, "QUIRASEE has found 2 documents for 5 ARD 500."},
        {999, "QUIRASEE has found 999 documents for 5 ARD 500."},
        {1234, "QUIRASEE has found 1,234 documents for 5 ARD 500."},
    };
    for (const Row& row : rows) {
        // New memory and a new service for each row keep one row's sign-on out of the next.
        ServiceMemory memory;
        OnlineService service(corpusWithCasesAt("5 ARD 500", row.cases), memory);
        service.signOn("QMV100A", "HLC-01");
        const Screen screen = service.type(".QUIRASEE 5 ARD 500").screen;
        EXPECT_EQ(screen.line(1), row.firstLine) << row.cases << " cases";
    }
}
