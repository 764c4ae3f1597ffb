// The source catalogue ("Select Sources", dialog 128): the user picks a
// library and files of the research service from a three-level catalogue
// (category type, category, source) kept in quirasrc.ini, or types one.
//
// The research dialog opens it without a title (its More Sources...
// button); the Options dialog opens it titled "Add Sources" to add a
// favourite. The last selection is remembered in QUIRA-VK.INI (LastSrc);
// opened without a title, the dialog also shows and keeps AutoAddSource.
#pragma once

#include "core/resources/dialog_ids.h"
#include "core/session/library_state.h"

#include <string>

namespace core::catalogue {

inline constexpr WORD kSourceCatalogueDialog = IDD_SOURCE_CATALOGUE;

// The catalogue: only read, named without a directory so the profile
// functions find it in the Windows directory.
inline constexpr const char kCatalogueFile[] = "quirasrc.ini";
inline constexpr const char kCategoryTypeSection[] = "Category Type";

namespace control {
inline constexpr int kSourceText = IDC_CATALOGUE_SOURCE;
inline constexpr int kAddToFavourites = IDC_CATALOGUE_ADD_TO_FAVOURITES;
inline constexpr int kCategoryTypes = IDC_CATALOGUE_CATEGORY_TYPES;
inline constexpr int kCategories = IDC_CATALOGUE_CATEGORIES;
inline constexpr int kSources = IDC_CATALOGUE_SOURCES;
inline constexpr int kSourceHint = IDC_CATALOGUE_SOURCE_HINT;
inline constexpr int kListsHint = IDC_CATALOGUE_LISTS_HINT;
inline constexpr int kCatalogueNote = IDC_CATALOGUE_NOTE;
}  // namespace control

// The title the Options dialog gives the catalogue.
inline constexpr const char kAddSourcesTitle[] = "Add Sources";
inline constexpr const char kMessageCaption[] = "QUIRA-MERVA Tessaline";
inline constexpr const char kSpaceInSource[] = "You cannot have space in the Source field!";

// The note under the sources: what choosing does, or why a list is empty.
inline constexpr const char kNoteChoosing[] = "Choosing a source puts it into the Source field; you can also type one.";
inline constexpr const char kNoteNoCatalogue[] =
    "The source catalogue QUIRASRC.INI is missing or lists no category types. Type the source instead.";
inline constexpr const char kNoteNoCategories[] = "The catalogue lists no categories for this category type.";
inline constexpr const char kNoteNoSources[] = "The catalogue lists no sources in this category.";

}  // namespace core::catalogue

namespace core::help {
inline constexpr DWORD kSelectSources = 5000;
inline constexpr DWORD kAddSources = 5100;
}  // namespace core::help

namespace core::catalogue {

// Runs the catalogue modal to `owner`. `title` empty: the research dialog's
// catalogue (caption "Select Sources", AutoAddSource shown and kept); any
// other title becomes the caption and AutoAddSource is left alone.
// `source` is the Source field's first text; on IDOK it is the chosen
// source, followed by a tab and its description when the catalogue entry
// has one. IDCANCEL leaves it as it was; so does -1 (the dialog could not
// be made).
int chooseSource(LibraryState& state, HWND owner, const std::string& title, std::string& source);

}  // namespace core::catalogue
