// The core library's own string resources: compared without regard to case,
// and composed into the error box's text.
#include "core/resources/string_ids.h"
#include "core/session/error_box.h"
#include "core/text/resource_text.h"
#include "core/session/tests/core_test_machine.h"

#include <gtest/gtest.h>

#include <string>

using namespace core;

TEST(EqualsResourceText, ComparesTheWholeTextWithoutRegardToCase)
{
    struct Row {
        const char* text;
        UINT id;
        bool expected;
    };
    const Row rows[] = {
        {"p", 101, true},           {"Para", 102, true},      {"PARAGRAPH", 103, true},
        {"paragraphs", 103, false}, {"PARAGRAP", 103, false}, {"outline", 101, false},
        {"", 101, false},           {"ANY", 404, true},       {"", 9999, false},  // a missing resource equals nothing
        {nullptr, 404, false},
    };
    tests::CoreTestMachine m(tests::Configuration::None);
    m.run([&](HINSTANCE module) {
        for (const auto& row : rows)
            EXPECT_EQ(equalsResourceText(module, row.text, row.id), row.expected)
                << "\"" << (row.text ? row.text : "(null)") << "\" against " << row.id;
    });
}

TEST(StringResources, TheApplicationNamesAreResourceSevenHundredOnePlusTheType)
{
    const char* expected[] = {"VIEWS 3.1",       "Microsoft Word 6.0",   "WordPerfect 6.0",
                              "Ami Pro 3.0",     "None - Stay in QUIRA", "Microsoft Word 2.0",
                              "WordPerfect 5.2", "Bound VIEWS 3.1",      "WordPerfect 6.1"};
    tests::CoreTestMachine m(tests::Configuration::None);
    m.run([&](HINSTANCE module) {
        for (UINT type = 1; type <= 9; ++type) {
            char name[64];
            LoadString(module, strings::kAppTypeNameBase + type, name, sizeof name);
            EXPECT_STREQ(name, expected[type - 1]) << "type " << type;
        }
    });
}

TEST(ComposeErrorMessage, BuildsTheErrorBoxText)
{
    struct Row {
        UINT id;
        UINT secondId;
        const char* pending;
        int size;
        std::string expected;
    };
    const Row rows[] = {
        {1005, 0, "", kErrorMessageSize, "Out of memory."},
        {1005, 0, nullptr, kErrorMessageSize, "Out of memory."},
        {1005, 404, "", kErrorMessageSize, "Out of memory.\n\nAny"},
        {4242, 0, "", kErrorMessageSize, "Unknown Error = 4242"},
        {60000, 1005, "", kErrorMessageSize, "Unknown Error = 60000\n\nOut of memory."},
        {1005, 404, "The research client dropped the line.", kErrorMessageSize,
         "The research client dropped the line."},
        {1005, 404, "", 17, "Out of memory.\n\n"},
        {4242, 0, "", 12, "Unknown Err"},
    };
    tests::CoreTestMachine m(tests::Configuration::None);
    m.run([&](HINSTANCE module) {
        for (const auto& row : rows) {
            char message[kErrorMessageSize];
            const int length = composeErrorMessage(module, row.id, row.secondId, row.pending, message, row.size);
            EXPECT_EQ(std::string(message), row.expected) << "id " << row.id << " second " << row.secondId;
            EXPECT_EQ(length, static_cast<int>(row.expected.size())) << "id " << row.id;
        }
    });
}
