// #include of a header the module provides: only its preprocessor lines
// count, so one C++ header of #defines names ids for the script and the code.
#include <gtest/gtest.h>

#include "platform/resources/resource_script_parser.h"

#include <map>
#include <string>

namespace {

// A header as the code would write it: C++ around the #defines, the C++
// part kept from the resource reader by RC_INVOKED.
constexpr const char kIdsHeader[] = R"(// Ids shared by the script and the code.
#pragma once
#define IDS_GREETING 101
#define IDS_FAREWELL (IDS_GREETING + 1)
#define IDD_ASK 300
#include "more_ids.h"

#ifndef RC_INVOKED
#include <cstdint>
namespace ids {
inline constexpr std::uint16_t kGreeting = IDS_GREETING;
#define IDS_NOT_FOR_THE_SCRIPT 999
}  // namespace ids
#endif
)";

struct Headers {
    std::map<std::string, std::string> files;
    ResourceIncludes resolver() const
    {
        // The callback captures this object and returns views into its strings. The Headers object
        // must therefore outlive the parse, and its map must not change meanwhile.
        return [this](std::string_view name) -> std::optional<std::string_view> {
            auto it = files.find(std::string(name));
            // An empty answer makes the parser skip the #include, which the script below relies on
            // for two of its headers.
            if (it == files.end())
                return std::nullopt;
            return std::string_view(it->second);
        };
    }
};

TEST(RcInclude, AHeadersDefinesNameTheScriptsIdsAndItsCodeIsPassedOver)
{
    // The second header is reached only through the #include inside the first.
    Headers headers{{{"ids.h", kIdsHeader}, {"more_ids.h", "#define IDS_NESTED 205\n"}}};
    // The #error is the trap: it fires if the block under #ifndef RC_INVOKED was read, because
    // that block defines the name tested here.
    const ResourceScript script = parseResourceScript(R"(#include "ids.h"
#include <windows.h>
#include "not_provided.h"
STRINGTABLE
BEGIN
    IDS_GREETING, "Hello"
    IDS_FAREWELL, "Goodbye"
    IDS_NESTED, "Nested"
END
#ifdef IDS_NOT_FOR_THE_SCRIPT
#error the C++ part was read
#endif
IDD_ASK DIALOG 0, 0, 100, 40
CAPTION "Ask"
BEGIN
    PUSHBUTTON "OK", IDOK, 10, 10, 40, 14
END
)",
                                                      "t.rc", headers.resolver());
    // ASSERT stops the test before a null result would be dereferenced.
    ASSERT_NE(script.strings.find(101), nullptr);
    EXPECT_EQ(*script.strings.find(101), "Hello");
    // IDS_FAREWELL is an expression over another macro: 101 + 1 = 102.
    ASSERT_NE(script.strings.find(102), nullptr);
    EXPECT_EQ(*script.strings.find(102), "Goodbye");
    ASSERT_NE(script.strings.find(205), nullptr) << "a header's own #include is read too";
    EXPECT_NE(script.findDialog(ResourceId(300)), nullptr);
}

TEST(RcInclude, FaultsInAHeaderNameTheHeaderAndItsLine)
{
    struct Row {
        const char* what;
        std::map<std::string, std::string> files;
        const char* expected;  // part of the message
    };
    // The second row shows that a conditional must close in the header that opened it. The third
    // never ends by itself, so it needs the limit on nesting.
    const Row rows[] = {
        {"a bad directive", {{"ids.h", "#define A 1\n#define\n"}}, "ids.h"},
        {"an #if left open", {{"ids.h", "#define A 1\n#ifdef A\n#define B 2\n"}}, "#if without #endif"},
        {"a header that includes itself", {{"ids.h", "#include \"ids.h\"\n"}}, "nested too deep"},
    };
    for (const Row& row : rows) {
        Headers headers{row.files};
        try {
            // This script is valid apart from its #include, so an error can come only from the
            // header.
            parseResourceScript("#include \"ids.h\"\nSTRINGTABLE\nBEGIN\n 1, \"x\"\nEND\n", "t.rc", headers.resolver());
            ADD_FAILURE() << row.what << ": no error";
        } catch (const ResourceError& e) {
            // Only a part of the message is compared, which leaves the rest of the wording free.
            EXPECT_NE(std::string(e.what()).find(row.expected), std::string::npos) << row.what << ": " << e.what();
        }
    }
}

}  // namespace
