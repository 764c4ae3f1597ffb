// The research dialog's fields that feed a search request, as plain values.
//
// The dialog copies its controls into a SearchFields and the composition
// works on that alone, so every rule can be run without windows. Texts are
// as the controls hold them: not stripped, not cut; the composition applies
// the reading limits itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace core::search {

namespace control_id {
constexpr uint16_t kSource = 1015;
constexpr uint16_t kQuiraciteCitation = 953;
constexpr uint16_t kAdditionalTerms = 958;
constexpr uint16_t kBooleanRequest = 904;
constexpr uint16_t kProsaRequest = 903;
constexpr uint16_t kMandatoryTerms = 1021;
constexpr uint16_t kDateList = 959;
constexpr uint16_t kFirstDate = 960;
constexpr uint16_t kSecondDate = 1012;
constexpr uint16_t kViewList = 954;
constexpr uint16_t kMaxDocuments = 1022;
}  // namespace control_id

// Positions of the date list; NoSelection when the list has none.
enum class DateChoice : int16_t {
    NoSelection = -1,
    NotApplicable = 0,  // "N/A"
    After = 1,          // "Date After"
    Before = 2,         // "Date Before"
    Between = 3,        // "Date Between"
    Is = 4,             // "Date Is"
};

// Which date fields the dialog shows for a date choice: the first for
// every real choice but "N/A", the second only for "Date Between".
struct DateFieldsShown {
    bool first = false;
    bool second = false;
};
DateFieldsShown dateFieldsShown(DateChoice choice);

constexpr int kNoViewSelected = -1;

struct SearchFields {
    std::string source{};           // 1015, as last stored from the field
    std::string citation{};         // 953 (the same text as the citation page's 114)
    std::string additionalTerms{};  // 958
    std::string booleanRequest{};   // 904
    std::string prosaRequest{};     // 903, as last stored
    std::string mandatoryTerms{};   // 1021
    DateChoice dateChoice = DateChoice::After;
    std::string firstDate{};             // 960
    std::string secondDate{};            // 1012
    int viewPosition = kNoViewSelected;  // 954
    // 1022 read as a signed number (GetDlgItemInt); empty when the field
    // does not hold a number.
    std::optional<int> maxDocuments = 25;
};

}  // namespace core::search
