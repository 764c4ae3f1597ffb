// A research dialog of the tests' own, since the saved-search steps are
// tested before (and apart from) the real one: template 600 of the library
// SAVETEST carries the controls the steps read and write with the research
// dialog's ids, the tab switcher (1001) and its border (1000). Its
// procedure does around the steps what the research dialog does: it runs
// the save step before a run (not in replay), stores the service mask
// first, runs the Search List step from its button and at opening, runs
// the current page's search on Enter, refills the view list on a page
// change, and records what it saw.
#pragma once

#include "core/dialogs/research/search_function.h"
#include "core/dialogs/saved/saved_search_steps.h"
#include "core/session/library_state.h"
#include "platform/kernel/installation.h"

#include <string>
#include <vector>

namespace core::tests {

inline constexpr WORD kResearchStandinDialog = 600;
inline constexpr int kSearchListButton = 1003;

enum class StandinOpening { Plain, SavedSearchesAtStart, Replay };

struct ResearchStandinSetup {
    LibraryState* state = nullptr;
    SessionRecord* session = nullptr;
    SearchFunction initialFunction = SearchFunction::Citation;
    StandinOpening opening = StandinOpening::Plain;
    std::string client = "client one";
    std::string application = "Microsoft Word 6.0";  // selected at opening

    // What happened, in order: "page n" for each page change, "saved? no"
    // when the save step cancelled, "ran <function>", "update mode",
    // "application <name>", "list <outcome>".
    std::vector<std::string> events;
    SearchFunction current = SearchFunction::Citation;
    bool replay = false;
};

platform::Manifest researchStandinManifest();

// Opens the stand-in modally; its result (3 a search ran, 4 a citation
// ran, 0 cancelled).
int openResearchStandin(ResearchStandinSetup& setup, HWND owner);

std::string functionName(SearchFunction function);

}  // namespace core::tests
