// Connectors at the start of the QUIRACITE additional terms.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/search/request_assembly.h"
#include "core/search/tests/search_test_support.h"

namespace core::search {
namespace {

using testing::ScriptStrings;

// The terms are trimmed and compared with the connectors regardless of case. A match is joined on
// as it is; otherwise "AND " goes in front, both in the request and in the text for the field. The
// request is in upper case, but the field keeps the user's letters: "  smith jones " is shown as
// "AND smith jones".
TEST(Connectors, JoinTheTermsOrGetAndInFrontOfThem)
{
    const ScriptStrings strings;
    struct Row {
        const char* terms;
        const char* request;
        // nullopt means the field is left as typed, which is not the same as setting it to an
        // empty text.
        std::optional<std::string> shown;  // new text of field 958
    };
    const Row rows[] = {
        {"or smith", ".BO;QUIRACITE(1 A 2) OR SMITH", std::nullopt},
        {"  OR smith  ", ".BO;QUIRACITE(1 A 2) OR SMITH", std::nullopt},
        {"and smith", ".BO;QUIRACITE(1 A 2) AND SMITH", std::nullopt},
        {"smith", ".BO;QUIRACITE(1 A 2) AND SMITH", "AND smith"},
        {"  smith jones ", ".BO;QUIRACITE(1 A 2) AND SMITH JONES", "AND smith jones"},
        // "W/ " ends in a blank, so a distance does not match it
        {"w/5 smith", ".BO;QUIRACITE(1 A 2) AND W/5 SMITH", "AND w/5 smith"},
        {"W/ smith", ".BO;QUIRACITE(1 A 2) W/ SMITH", std::nullopt},
        {"pre/ 3 smith", ".BO;QUIRACITE(1 A 2) PRE/ 3 SMITH", std::nullopt},
        {"w/seg smith", ".BO;QUIRACITE(1 A 2) W/SEG SMITH", std::nullopt},
        {"w/sent smith", ".BO;QUIRACITE(1 A 2) W/SENT SMITH", std::nullopt},
        {"w/para smith", ".BO;QUIRACITE(1 A 2) W/PARA SMITH", std::nullopt},
        {"not w/5 smith", ".BO;QUIRACITE(1 A 2) NOT W/5 SMITH", std::nullopt},
        {"& smith", ".BO;QUIRACITE(1 A 2) & SMITH", std::nullopt},
        {"/s smith", ".BO;QUIRACITE(1 A 2) /S SMITH", std::nullopt},
        {"not /s smith", ".BO;QUIRACITE(1 A 2) NOT /S SMITH", std::nullopt},
        {"orange", ".BO;QUIRACITE(1 A 2) AND ORANGE", "AND orange"},
        {"or", ".BO;QUIRACITE(1 A 2) AND OR", "AND or"},  // the connector's blank is part of it
        {"not w/seg smith", ".BO;QUIRACITE(1 A 2) NOT W/SEG SMITH", std::nullopt},
        {"", ".BO;QUIRACITE(1 A 2)", std::nullopt},
        {"   ", ".BO;QUIRACITE(1 A 2)", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("terms \"") + row.terms + "\"");
        SearchFields fields;
        fields.citation = "1 a 2";
        fields.additionalTerms = row.terms;
        SearchRequestBlock block = testing::usedBlock();
        const SearchStepResult result = assembleQuiraciteRequest(fields, strings, block);
        // A fatal check, so a row that fails here ends the test and the rows after it are not
        // tried.
        ASSERT_TRUE(result.passed) << testing::describe(result);
        EXPECT_STREQ(row.request, block.request);
        EXPECT_EQ(row.shown, result.additionalTermsShown);
    }
}

// Strings of a module whose connector 605 is missing.
class StringsWithoutOneConnector final : public StringResources {
public:
    // Replaces one string with an empty one and passes the other ids on to the ordinary strings,
    // so connector 605 is the sole difference from the test above.
    std::string load(uint16_t id) const override { return id == 605 ? std::string() : strings_.load(id); }

private:
    ScriptStrings strings_;
};

// An empty connector would count as the beginning of any text. "smith" would then be taken to
// start with a connector and be joined on without "AND", so an empty string has to be skipped in
// the comparison.
TEST(Connectors, AMissingConnectorStringMatchesNothing)
{
    const StringsWithoutOneConnector strings;
    SearchFields fields;
    fields.citation = "1 a 2";
    fields.additionalTerms = "smith";
    SearchRequestBlock block = testing::usedBlock();
    const SearchStepResult result = assembleQuiraciteRequest(fields, strings, block);
    EXPECT_STREQ(".BO;QUIRACITE(1 A 2) AND SMITH", block.request);
    EXPECT_EQ("AND smith", result.additionalTermsShown);
}

}  // namespace
}  // namespace core::search
