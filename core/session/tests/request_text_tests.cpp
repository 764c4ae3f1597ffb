// The request text a caller hands in, made fit for the research dialog.
#include "core/resources/string_ids.h"
#include "core/session/request_text.h"
#include "core/session/tests/core_test_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;

namespace {

const char* outcomeName(RequestOutcome outcome)
{
    switch (outcome) {
    case RequestOutcome::Kept: return "kept";
    case RequestOutcome::NoneSelected: return "none selected";
    case RequestOutcome::InvalidSelection: return "invalid selection";
    }
    return "?";
}

}  // namespace

TEST(RequestText, IsNormalisedInPlace)
{
    struct Row {
        std::string input;
        RequestOutcome outcome;
        std::string text;  // what is left in place (for Kept, the new request)
    };
    const std::string longRequest = std::string(300, 'a');
    const std::vector<Row> rows = {
        {"214 ARD 771;\r\n", RequestOutcome::Kept, "214 ARD 771"},
        {"101 nvr 88", RequestOutcome::Kept, "101 NVR 88"},
        {"a,b. ;:", RequestOutcome::Kept, "A,B"},
        {"first line\nsecond line.\r\n", RequestOutcome::Kept, "FIRST LINE SECOND LINE"},
        {"one\r\ntwo", RequestOutcome::Kept, "ONE TWO"},
        {"\r", RequestOutcome::Kept, ""},
        {".;: ,", RequestOutcome::Kept, ""},
        {longRequest, RequestOutcome::Kept, std::string(255, 'A')},
        {std::string(255, 'b'), RequestOutcome::Kept, std::string(255, 'B')},
        {std::string(254, 'c') + ".;", RequestOutcome::Kept, std::string(254, 'C')},
        // Cut first, so characters beyond 255 never count.
        {std::string(255, 'd') + "\t", RequestOutcome::Kept, std::string(255, 'D')},
        {"caf\xe9", RequestOutcome::Kept, "CAF\xc9"},
        {"214\tARD 771", RequestOutcome::InvalidSelection, "214\tARD 771"},
        {"bell\a", RequestOutcome::InvalidSelection, "bell\a"},
        {"form\ffeed", RequestOutcome::InvalidSelection, "form\ffeed"},
        {"vertical\vtab", RequestOutcome::InvalidSelection, "vertical\vtab"},
        {"", RequestOutcome::NoneSelected, ""},
    };
    tests::CoreTestMachine m(tests::Configuration::None);
    m.run([&](HINSTANCE) {
        for (const auto& row : rows) {
            std::vector<char> buffer(row.input.begin(), row.input.end());
            buffer.push_back('\0');
            const RequestOutcome outcome = normaliseRequestText(buffer.data());
            EXPECT_EQ(outcome, row.outcome)
                << "\"" << row.input << "\": expected " << outcomeName(row.outcome) << ", got " << outcomeName(outcome);
            EXPECT_EQ(std::string(buffer.data()), row.text) << "\"" << row.input << "\"";
        }
        EXPECT_EQ(normaliseRequestText(nullptr), RequestOutcome::NoneSelected);
    });
}

TEST(RequestText, ReplacementsAreTheLibrarysStrings)
{
    struct Row {
        RequestOutcome outcome;
        // 0 means that no string replaces the request.
        UINT id;
        std::string text;
    };
    const Row rows[] = {
        {RequestOutcome::NoneSelected, strings::kNoneSelected, "(none selected)"},
        {RequestOutcome::InvalidSelection, strings::kInvalidSelection, "(invalid selection)"},
        {RequestOutcome::Kept, 0, ""},
    };
    tests::CoreTestMachine m(tests::Configuration::None);
    m.run([&](HINSTANCE module) {
        for (const auto& row : rows) {
            EXPECT_EQ(replacementStringId(row.outcome), row.id) << outcomeName(row.outcome);
            char text[64] = "";
            // For id 0 nothing is loaded and the buffer stays empty, which is what the Kept row
            // expects.
            if (row.id != 0)
                LoadString(module, row.id, text, sizeof text);
            EXPECT_EQ(std::string(text), row.text) << outcomeName(row.outcome);
        }
    });
}
