// The service's searches over the documents of the chosen library files:
// Boolean requests (terms and connectors, QUIRACITE(citation) and DATE
// clauses) and PROSA requests (plain English, ranked), and the display of
// what they found in the chosen view.
//
// Boolean connectors, tightest first: OR; W/n, PRE/n, /n, W/SENT, W/PARA,
// W/SEG and their NOT forms; AND (or &) and AND NOT. Adjacent words are a
// phrase; "!" ends a word's root, "*" stands for one character. W/SEG is
// taken as the same paragraph, as W/PARA is.
#pragma once

#include "standins/research/corpus.h"
#include "standins/research/display.h"
#include "standins/research/search_dates.h"

#include <optional>
#include <string>
#include <vector>

namespace standin::research {

struct SearchOutcome {
    std::vector<const Document*> documents;
    std::vector<std::string> words;  // the words looked for, for the excerpt views
    std::string error;               // not empty: the request could not be read
};

std::vector<const Document*> documentsIn(const Corpus& corpus, const std::vector<Source>& sources);

SearchOutcome booleanSearch(const std::vector<const Document*>& documents, const std::string& request);

struct ProsaRequest {
    std::string description;
    std::string mandatory;  // terms every document must hold, separated by commas or blanks
    std::string date;       // "AFT d", "BEF d", "AFT d AND BEF d", "IS d", or empty
    int maximum = 25;
};
SearchOutcome prosaSearch(const std::vector<const Document*>& documents, const ProsaRequest& request);

// View commands: ".ci" (the list), ".fu" (full text), ".kw" and ".sk"
// (excerpts), ".where", ".why", " " (the options screen).
Display searchDisplay(const SearchOutcome& outcome, const std::string& request, const std::string& source,
                      const std::string& view);

}  // namespace standin::research
