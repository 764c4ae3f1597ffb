// The kind letter that opens a saved search value.
//
// The system writes "C" (citation), "B" (Boolean), "X" (QUIRACITE) and "F"
// (PROSA). Callers that hand a saved search to the research dialog may also
// use "H", "I", "K" and "J" for the same kinds run at once, and "U" for a
// Boolean search run at once as a Folio VIEWS Update Infobase. Letters are
// read in either case.
#pragma once

#include <optional>

namespace core::saved {

enum class SavedKind { Citation, Boolean, Quiracite, Prosa };

// Marks for the whole dialog run, not for one entry.
struct SavedSearchMarks {
    bool runAtOnce = false;
    bool update = false;

    friend bool operator==(const SavedSearchMarks&, const SavedSearchMarks&) = default;
};

struct KindLetter {
    SavedKind kind;
    SavedSearchMarks marks;
};

std::optional<KindLetter> readKindLetter(char letter);

// The letter the system writes for a kind.
char writtenLetter(SavedKind kind);

}  // namespace core::saved
