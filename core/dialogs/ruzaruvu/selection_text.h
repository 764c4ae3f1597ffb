// The RUZARUV'U selective display as a text: the chosen history codes in
// list order, then the chosen treatment codes, separated by single commas;
// "Any" when nothing is chosen. Codes are case-sensitive.
#pragma once

#include <array>
#include <string>

namespace core {

inline constexpr int kHistoryCount = 9;
inline constexpr int kTreatmentCount = 15;
inline constexpr int kMaxSelectionLength = 64;

// The codes parallel to the entries of the two lists.
inline constexpr std::array<const char*, kHistoryCount> kHistoryCodes = {"(", "a", "cc", "Dm", "m",
                                                                         "r", "s", "Su", "v"};
inline constexpr std::array<const char*, kTreatmentCount> kTreatmentCodes = {"c",  "d", "e", "Ex", "f",  "ha", "j", "L",
                                                                             "Lp", "o", "p", "q",  "Va", "Vo", "Vp"};

// Which entries of the two lists are chosen.
struct RuzaruvuSelection {
    std::array<bool, kHistoryCount> history{};
    std::array<bool, kTreatmentCount> treatments{};

    friend bool operator==(const RuzaruvuSelection&, const RuzaruvuSelection&) = default;
};

// The codes of an unfavourable history or treatment.
RuzaruvuSelection negativeSelection();

// The entries the text names: its first 64 characters split at commas, each
// piece compared with the history codes, then with the treatment codes; the
// first equal code counts. Pieces that name no code ("Any") are ignored.
RuzaruvuSelection parseSelectionText(const char* text);

// The text of a selection, "Any" for none; never longer than 64 characters.
std::string selectionText(const RuzaruvuSelection& selection);

}  // namespace core
