// Whether and under which name the research dialog saves the search it is
// about to run (preference SaveSearchMode), and the name checks of the
// "Save this Search?" dialog.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core::saved {

// The research dialog's functions, numbered as the DefaultTab preference.
enum class SearchFunction { Citation = 0, Get = 1, Boolean = 2, Prosa = 3, Quiracite = 4 };

constexpr int kSaveAutomatically = 0;
constexpr int kSaveAskEachTime = 1;
constexpr int kSaveNever = 2;

// A mode outside 0-2 counts as asking each time.
int effectiveSaveSearchMode(int saveSearchMode);

// The fields the proposed name is made of, as the dialog holds them.
struct DefaultNameFields {
    SearchFunction function = SearchFunction::Citation;
    bool riruVivaChecked = false;
    bool quiraseeChecked = false;
    std::string citation;        // 114 (Citation, Get) or 953 (QUIRACITE): the same text
    std::string booleanRequest;  // 904
    std::string prosaRequest;    // 903
};

constexpr std::size_t kSearchNameMaxChars = 33;  // the name field's limit
constexpr std::size_t kShortenedNameChars = 30;  // followed by "..."

// The proposed name: "Riru-Viva ", "QUIRASEE " or "Ruzaruv'u " and the
// citation for a citation check; "QUIRASEE " or "QUIRASTAT " and the citation
// for a Get; the request for Boolean and PROSA; "QUIRACITE(citation)".
// Shortened to fit the name field.
std::string defaultSearchName(const DefaultNameFields& fields);

// A name longer than 33 characters becomes its first 30 and "...".
std::string shortenSearchName(std::string_view name);

// Names are profile keys: they must not hold "=" or "[".
bool isAcceptableSearchName(std::string_view name);

enum class SaveDecision {
    DontSave,              // mode "never"
    SaveUnderDefaultName,  // without asking
    AskForName,            // show "Save this Search?" with the default name
};

// Mode "automatically" saves without asking only when no search of that
// name is saved yet, and only when the name can be a key at all: a request
// holding "=" or "[" is shown to the user instead of being written as a
// broken key.
SaveDecision decideSave(int saveSearchMode, std::string_view defaultName, bool defaultNameSaved);

// What the "Save this Search?" dialog does with the name entered when the
// user presses Save or Enter.
enum class EnteredName {
    Refused,       // holds "=" or "[": the dialog tells the user and stays
    DontSave,      // empty: ends as Don't Save
    AskToReplace,  // already saved: ask before replacing
    Save,
};
EnteredName judgeEnteredName(std::string_view name, bool alreadySaved);

}  // namespace core::saved
