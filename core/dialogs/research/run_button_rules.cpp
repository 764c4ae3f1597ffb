/*
 * Computes all five button states in one pass from a snapshot of the fields, so the result depends
 * on nothing else. Every button needs a client; the three searches also need a source.
 */
#include "core/dialogs/research/run_button_rules.h"

namespace core::research {

RunButtons runButtonStates(const RunFields& f)
{
    const bool client = !f.client.empty();
    const bool citation = !f.citation.empty();
    const bool source = !f.source.empty();
    RunButtons b;
    b.retrieveCitation = (f.riruViva || f.ruzaruvu || f.quirasee) && client && citation;
    b.retrieveGet = (f.quirastat || f.quirasee) && client && citation;
    b.booleanSearch = client && source && !f.booleanRequest.empty();
    b.prosaSearch = client && source && !f.prosaRequest.empty();
    b.quiraciteSearch = client && source && citation;
    return b;
}

}  // namespace core::research
