// How the research dialog opens: the page it starts on and its modes, from
// the opening argument (its low four bits) and the DefaultTab preference.
#pragma once

#include "core/dialogs/research/search_function.h"

#include <cstdint>

namespace core::research {

struct OpeningChoice {
    SearchFunction initialFunction = SearchFunction::Citation;
    bool updateMode = false;         // 6: the Update Infobase form of the Boolean page
    bool openSavedSearches = false;  // 5 and 7: the Search List step runs at the start
    bool replayMode = false;         // 7: the request text is a saved search to apply
    bool closeOnNothing = false;     // 5: closing the saved-search list ends the dialog
};

// The page DefaultTab names. A value outside 0-4 opens Citation, as the
// Options dialog shows such a value.
SearchFunction functionFromDefaultTab(int16_t defaultTab);

// `requestText` may be null; only its first character counts (mode 7).
OpeningChoice chooseOpening(int16_t openingArgument, int16_t defaultTab, const char* requestText);

}  // namespace core::research
