// The library's resource scripts are read as one, each #including the id
// headers it uses, so a name two headers #define with different numbers
// takes whichever header came last: a script would quietly give a string
// or control the other header's number. Every name has one number.
#include "core/resources/quira_vk_script.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

namespace {

TEST(ResourceHeaders, EveryIdNameHasOneNumberAcrossTheHeaders)
{
    const std::regex define(R"(^#define\s+(\w+)\s+(\d+)\b)", std::regex::multiline);
    std::map<std::string, std::pair<std::string, std::string>> seen;  // name: number, header
    for (const auto& [path, text] : core::quiraVkResourceHeaders()) {
        const std::string body(text);
        ASSERT_FALSE(body.empty()) << path;
        for (std::sregex_iterator it(body.begin(), body.end(), define), end; it != end; ++it) {
            const std::string name = (*it)[1], number = (*it)[2];
            auto [at, added] = seen.emplace(name, std::make_pair(number, path));
            EXPECT_TRUE(added || at->second.first == number)
                << name << " is " << at->second.first << " in " << at->second.second << " but " << number << " in "
                << path;
        }
    }
    EXPECT_GT(seen.size(), 100u);
}

}  // namespace
