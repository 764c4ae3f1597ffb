// The Options dialog's favourites page, "&Add...": the source catalogue
// titled "Add Sources", whose choice joins the page's favourites list. The
// list is saved with the rest of the Options dialog on its OK.
#pragma once

#include "core/session/library_state.h"

namespace core::catalogue {

inline constexpr const char kFavouritesFullForAdding[] =
    "You already have 125 favorite sources, please delete some before adding new ones!";
inline constexpr const char kNoAddingInWordPerfect61[] =
    "Sorry, you cannot add sources in WordPerfect 6.1! Please do it from QUIRA-MERVA Office Toolbar.";

// Refuses with a message (caption "QUIRA-MERVA Tessaline", OK) when the
// list holds 125 entries or more, or when the session's target is
// WordPerfect 6.1; else runs the catalogue over `owner` and on OK adds the
// chosen source (with its tab and description) to `favourites`, a list
// box that keeps itself sorted; duplicates are not looked for. True when
// an entry was added.
bool addSourceFromCatalogue(LibraryState& state, HWND owner, HWND favourites);

}  // namespace core::catalogue
