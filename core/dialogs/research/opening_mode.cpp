#include "core/dialogs/research/opening_mode.h"

#include "core/saved_search/saved_kind.h"
#include "core/saved_search/saved_search_parse.h"

namespace core::research {

namespace {

constexpr int kOpenMask = 0x0F;

// The first character of a saved search names its kind.
bool pageOfSavedSearch(char kind, SearchFunction& function)
{
    switch (kind) {
    case 'B':
    case 'b': function = SearchFunction::Boolean; return true;
    case 'C':
    case 'c': function = SearchFunction::Citation; return true;
    case 'F':
    case 'f': function = SearchFunction::Prosa; return true;
    case 'X':
    case 'x': function = SearchFunction::Quiracite; return true;
    default: return false;
    }
}

}  // namespace

SearchFunction functionFromDefaultTab(int16_t defaultTab)
{
    if (defaultTab < 0 || defaultTab > 4)
        return SearchFunction::Citation;
    return static_cast<SearchFunction>(defaultTab);
}

OpeningChoice chooseOpening(int16_t openingArgument, int16_t defaultTab, const char* requestText)
{
    OpeningChoice choice;
    choice.initialFunction = functionFromDefaultTab(defaultTab);
    switch (openingArgument & kOpenMask) {
    case 1: choice.initialFunction = SearchFunction::Citation; break;
    case 2: choice.initialFunction = SearchFunction::Boolean; break;
    case 3: choice.initialFunction = SearchFunction::Prosa; break;
    case 4: choice.initialFunction = SearchFunction::Quiracite; break;
    case 8: choice.initialFunction = SearchFunction::Get; break;
    case 5:
        choice.openSavedSearches = true;
        choice.closeOnNothing = true;
        break;
    case 6:
        choice.updateMode = true;
        choice.initialFunction = SearchFunction::Boolean;
        break;
    case 7:
        // Only a text in the saved-search form is replayed; any other (a
        // request such as "Corrin v Dale") opens as any other value would.
        // The letters the system writes choose the page. The run-at-once
        // letters ("H", "I", "J", "K", "U") open on DefaultTab's page and are
        // replayed all the same: applying the search then switches to its
        // page.
        if (requestText && saved::parseSavedSearch(std::string(saved::kCallerSearchName), requestText,
                                                   saved::SavedTextOrigin::CallerText)) {
            pageOfSavedSearch(requestText[0], choice.initialFunction);
            choice.openSavedSearches = true;
            choice.replayMode = true;
        }
        break;
    default: break;
    }
    return choice;
}

}  // namespace core::research
