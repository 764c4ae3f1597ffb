/*
 * Maps a kind letter to a search kind and its marks, and a kind back to its letter. The way back
 * drops the marks: "H" is read as a citation to run at once, but a citation is written as "C". A
 * new kind needs a case in both switches.
 */
#include "core/saved_search/saved_kind.h"

namespace core::saved {

namespace {

// The values stand in the order runAtOnce, update.
constexpr SavedSearchMarks kAsStored = {false, false};
constexpr SavedSearchMarks kRunAtOnce = {true, false};
constexpr SavedSearchMarks kRunAtOnceAsUpdate = {true, true};

// Changes only a to z, whatever the locale.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::optional<KindLetter> readKindLetter(char letter)
{
    switch (upper(letter)) {
    case 'C': return KindLetter{SavedKind::Citation, kAsStored};
    case 'B': return KindLetter{SavedKind::Boolean, kAsStored};
    case 'X': return KindLetter{SavedKind::Quiracite, kAsStored};
    case 'F': return KindLetter{SavedKind::Prosa, kAsStored};
    case 'H': return KindLetter{SavedKind::Citation, kRunAtOnce};
    case 'I': return KindLetter{SavedKind::Boolean, kRunAtOnce};
    case 'K': return KindLetter{SavedKind::Quiracite, kRunAtOnce};
    case 'J': return KindLetter{SavedKind::Prosa, kRunAtOnce};
    case 'U': return KindLetter{SavedKind::Boolean, kRunAtOnceAsUpdate};
    default: return std::nullopt;
    }
}

char writtenLetter(SavedKind kind)
{
    switch (kind) {
    case SavedKind::Citation: return 'C';
    case SavedKind::Boolean: return 'B';
    case SavedKind::Quiracite: return 'X';
    // Leaves the switch for the return below, so that every path yields a letter.
    case SavedKind::Prosa: break;
    }
    return 'F';
}

}  // namespace core::saved
