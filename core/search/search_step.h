// What a composition step tells the dialog: whether it passed, and what the
// dialog must show the user when it did not.
//
// The steps never touch windows. A failure carries the message to show, the
// place to show it and the control to focus; the dialog does exactly that.
// A failure without a notice comes from a check that has already told the
// user itself (the client and request checks of the sign-on code).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace core::search {

enum class NoticePlace {
    ErrorBox,    // the system's error box, owned by the research dialog
    StatusLine,  // the research dialog's status line, with a beep
};

constexpr uint16_t kNoFocusChange = 0;

struct SearchNotice {
    uint16_t messageId = 0;  // string resource
    NoticePlace place = NoticePlace::ErrorBox;
    uint16_t focusControl = kNoFocusChange;

    friend bool operator==(const SearchNotice&, const SearchNotice&) = default;
};

struct SearchStepResult {
    bool passed = false;
    std::optional<SearchNotice> notice;
    // New text for the additional terms field (958), when the QUIRACITE
    // assembly put a connector in front of the user's terms.
    std::optional<std::string> additionalTermsShown;

    static SearchStepResult pass() { return {true, std::nullopt, std::nullopt}; }
    static SearchStepResult fail(SearchNotice notice) { return {false, notice, std::nullopt}; }
    static SearchStepResult failReported() { return {false, std::nullopt, std::nullopt}; }
};

}  // namespace core::search
