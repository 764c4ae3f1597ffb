/*
 * Lookup tables in switch form: given a SearchFunction, they answer which controls its page shows,
 * which button runs it, which field Enter falls back to, and its caption and help context. They
 * touch no window and keep no state, so they can be asked before the dialog's controls exist.
 * Update mode changes the answer for Boolean alone. A value outside the five functions drops past
 * the switch to a fallback.
 */
#include "core/dialogs/research/research_controls.h"

namespace core::research {

std::span<const int> functionControls(SearchFunction function)
{
    switch (function) {
    case SearchFunction::Citation: return kCitationControls;
    case SearchFunction::Get: return kGetControls;
    case SearchFunction::Boolean: return kBooleanControls;
    case SearchFunction::Prosa: return kProsaControls;
    case SearchFunction::Quiracite: return kQuiraciteControls;
    }
    // An unknown function gets an empty span, so showing or hiding its controls does nothing.
    return {};
}

int runButtonOf(SearchFunction function)
{
    switch (function) {
    case SearchFunction::Citation:
    // Both pages run with one button, so its enabled state has to be computed for whichever of the
    // two is current.
    case SearchFunction::Get: return id::kRetrieve;
    case SearchFunction::Boolean: return id::kBooleanSearch;
    case SearchFunction::Prosa: return id::kProsaSearch;
    case SearchFunction::Quiracite: return id::kQuiraciteSearch;
    }
    return id::kRetrieve;
}

int enterFieldOf(SearchFunction function)
{
    switch (function) {
    case SearchFunction::Citation:
    case SearchFunction::Get: return id::kCitation;
    case SearchFunction::Boolean: return id::kBooleanRequest;
    case SearchFunction::Prosa: return id::kProsaRequest;
    case SearchFunction::Quiracite: return id::kQuiraciteCitation;
    }
    return id::kCitation;
}

const char* tabCaption(SearchFunction function, bool updateMode)
{
    switch (function) {
    case SearchFunction::Citation: return "&Citation";
    case SearchFunction::Get: return "Ge&t";
    case SearchFunction::Boolean: return updateMode ? "Update Infobase" : "&Boolean";
    case SearchFunction::Prosa: return "&PROSA";
    case SearchFunction::Quiracite: return "QU&IRACITE";
    }
    return "";
}

uint32_t helpContext(SearchFunction function, bool updateMode)
{
    switch (function) {
    case SearchFunction::Citation: return 1100;
    case SearchFunction::Get: return 1150;
    case SearchFunction::Boolean: return updateMode ? 1500 : 1200;
    case SearchFunction::Prosa: return 1300;
    case SearchFunction::Quiracite: return 1400;
    }
    return 1100;
}

}  // namespace core::research
