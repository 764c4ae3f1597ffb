// Shared pieces of the composition tests: the core library's search strings
// as its resource script defines them, sign-on checks that record what was
// asked, and a block filled with markers.
#pragma once

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/resources/quira_vk_script.h"
#include "core/search/request_checks.h"
#include "core/search/search_request_block.h"
#include "core/search/search_step.h"
#include "core/search/search_strings.h"
#include "platform/resources/resource_script_parser.h"

extern const std::string_view kSearchStringsScript;

namespace core::search::testing {

// Serves strings parsed from the real script text, so the tests compose with the same templates
// and view items that the script defines.
class ScriptStrings final : public StringResources {
public:
    ScriptStrings()
        : script_(parseResourceScript(kSearchStringsScript, "quira-vk.rc",
                                      [](std::string_view name) -> std::optional<std::string_view> {
                                          // Resolves the names of included headers from a table in
                                          // memory, so no file is read. An empty optional marks an
                                          // unknown name, which keeps it apart from a header whose
                                          // text is empty.
                                          const auto& headers = quiraVkResourceHeaders();
                                          const auto it = headers.find(std::string(name));
                                          if (it == headers.end())
                                              return std::nullopt;
                                          return it->second;
                                      }))
    {}
    std::string load(uint16_t id) const override
    {
        // An id that the script lacks gives an empty string, not an error, so callers cannot tell
        // it from a string defined as empty.
        const std::string* text = script_.strings.find(id);
        return text ? *text : std::string();
    }

private:
    ResourceScript script_;
};

// Passes or fails as told and records each call as "client" or
// "request <control> citation|search".
class RecordingChecks final : public RequestChecks {
public:
    explicit RecordingChecks(bool clientPasses = true, bool requestPasses = true)
        : clientPasses_(clientPasses), requestPasses_(requestPasses)
    {}
    bool checkClient() override
    {
        // Recorded before the result is returned, so a failing check appears in the log too.
        calls.push_back("client");
        return clientPasses_;
    }
    bool checkRequest(uint16_t control, RequestSubject subject) override
    {
        // Gives, for example, "request 953 citation"; the tests compare this text exactly, so its
        // wording must match theirs.
        calls.push_back("request " + std::to_string(control) +
                        (subject == RequestSubject::Citation ? " citation" : " search"));
        return requestPasses_;
    }
    std::vector<std::string> calls;

private:
    bool clientPasses_;
    bool requestPasses_;
};

// A block as a previous search left it, so a test sees what a step wrote.
inline SearchRequestBlock usedBlock()
{
    // Cleared first, then marked. The block is returned by value, so each caller gets its own
    // copy.
    SearchRequestBlock block{};
    block.titleId = 999;
    std::strcpy(block.source, "OLD;SOURCE");
    std::strcpy(block.view, "old view");
    std::strcpy(block.typeName, "OldType");
    std::strcpy(block.request, "OLD REQUEST");
    return block;
}

// Turns a result into one comparable line, so a mismatch prints readably. A missing file part
// reads "failed with 1207 in the status line, focus " and then the control number.
inline std::string describe(const SearchStepResult& result)
{
    std::string text = result.passed ? "passed" : "failed";
    if (result.notice) {
        text += " with " + std::to_string(result.notice->messageId) +
                (result.notice->place == NoticePlace::ErrorBox ? " in the error box" : " in the status line") +
                ", focus " + std::to_string(result.notice->focusControl);
    }
    return text;
}

inline std::string statusLine(uint16_t id, uint16_t focus = kNoFocusChange)
{
    // Goes through describe, so expected and actual texts share one wording and cannot drift
    // apart.
    return describe(SearchStepResult::fail({id, NoticePlace::StatusLine, focus}));
}

inline std::string errorBox(uint16_t id, uint16_t focus = kNoFocusChange)
{
    return describe(SearchStepResult::fail({id, NoticePlace::ErrorBox, focus}));
}

// Equals describe's output only when there is no notice, so a pass that carries a message would
// not match.
inline const std::string kPassed = "passed";
// A failure without a notice, which is what the composition returns when a sign-on check fails.
inline const std::string kFailedReported = "failed";

}  // namespace core::search::testing
