/*
 * Finds documents in two ways: by a Boolean request, parsed into a tree that accepts or rejects
 * each document, and by a description in plain words, scored by how often they occur. documentsIn
 * first narrows the corpus to the chosen sources, and both searches take such a list. They report
 * a bad request in the outcome's error text, and pass their hits to ranked as pairs of sort key
 * and document.
 */
#include "standins/research/search.h"

#include "standins/research/search_dates.h"
#include "standins/research/search_index.h"
#include "standins/research/search_nodes.h"
#include "standins/research/search_parser.h"
#include "standins/research/search_ranking.h"
#include "standins/research/search_tokens.h"

#include "platform/kernel/ansi/charset.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

namespace standin::research {

namespace {

using platform::ansi::equalsNoCase;
using platform::ansi::toLowerCopy;
using platform::ansi::toUpperCopy;
using namespace query;

}  // namespace

// The pointers lead into the corpus, which must outlive them. A document held in several chosen
// sources appears once; no sources give no documents.
std::vector<const Document*> documentsIn(const Corpus& corpus, const std::vector<Source>& sources)
{
    std::vector<const Document*> out;
    for (auto& d : corpus.documents) {
        bool in = std::any_of(d.sources.begin(), d.sources.end(), [&](const Source& s) {
            return std::any_of(sources.begin(), sources.end(), [&](const Source& w) {
                return equalsNoCase(w.library, s.library) && equalsNoCase(w.file, s.file);
            });
        });
        if (in)
            out.push_back(&d);
    }
    return out;
}

SearchOutcome booleanSearch(const std::vector<const Document*>& documents, const std::string& request)
{
    SearchOutcome out;
    try {
        // A Failure thrown while parsing or evaluating ends the search with its message and no
        // documents.
        NodePtr tree = parseBooleanRequest(tokenize(request));
        tree->collectWords(out.words);
        std::vector<std::pair<int, const Document*>> found;
        for (const Document* d : documents)
            if (tree->eval(indexDocument(d)))
                found.push_back({d->date.year * 10000 + d->date.month * 100 + d->date.day, d});
        out.documents = ranked(std::move(found), kWholeDocument);  // newest first
    } catch (const Failure& f) {
        out.error = f.message;
    }
    return out;
}

// A document must pass the date restriction, hold every mandatory word and contain at least one
// description word. Mandatory words only filter: they add nothing to the score and are not among
// the words returned.
SearchOutcome prosaSearch(const std::vector<const Document*>& documents, const ProsaRequest& request)
{
    static const std::set<std::string> kStopWords = {
        "a",  "an", "and", "are", "as",   "at",  "be",   "by",   "for",   "in",    "is",  "it", "of",
        "on", "or", "the", "to",  "with", "was", "what", "when", "where", "which", "who", "how"};
    SearchOutcome out;
    std::vector<std::string> words;
    std::istringstream in(toLowerCopy(request.description));
    for (std::string w; in >> w;) {
        // Stripping comes before the stop-word test, so "the," is dropped too, and "plaintiff's"
        // becomes "plaintiffs". A word typed twice stays twice and counts double.
        w.erase(std::remove_if(w.begin(), w.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
                w.end());
        if (!w.empty() && !kStopWords.count(w))
            words.push_back(w);
    }
    if (words.empty()) {
        out.error = "the description holds no word to search for";
        return out;
    }
    std::vector<std::string> mandatory;
    std::string m = toLowerCopy(request.mandatory);
    // Commas and blanks both separate mandatory words; unlike the description's, they keep their
    // other punctuation and are not checked against the stop words.
    std::replace(m.begin(), m.end(), ',', ' ');
    std::istringstream min(m);
    for (std::string w; min >> w;)
        mandatory.push_back(w);

    std::optional<std::pair<Date, int>> after, before, on;
    if (!request.date.empty()) {
        std::string d = toUpperCopy(request.date);
        // False only when the keyword is there but its date cannot be read; a missing keyword
        // leaves the slot empty. In "AFT 1990 AND BEF 1995" the first date runs from position 4 up
        // to the " AND " at 8, giving "1990".
        auto take = [&](const std::string& keyword, std::optional<std::pair<Date, int>>& slot) {
            size_t at = d.find(keyword + " ");
            if (at == std::string::npos)
                return true;
            size_t end = d.find(" AND ", at);
            slot = readDate(d.substr(at + keyword.size() + 1,
                                     end == std::string::npos ? std::string::npos : end - at - keyword.size() - 1));
            return slot.has_value();
        };
        if (!take("AFT", after) || !take("BEF", before) || !take("IS", on) || (!after && !before && !on)) {
            out.error = "'" + request.date + "' is not a date restriction";
            return out;
        }
    }
    auto inRange = [&](const Date& date) {
        // Reduces the document's date to the precision of the restriction. When ref.second is 1, 5
        // June 1990 becomes year 1990 with month and day 0, so it is compared by year alone.
        auto cut = [](Date a, const std::pair<Date, int>& ref) {
            if (ref.second < 3)
                a.day = 0;
            if (ref.second < 2)
                a.month = 0;
            return a;
        };
        return (!after || cut(date, *after) > after->first) && (!before || cut(date, *before) < before->first) &&
               (!on || cut(date, *on) == on->first);
    };

    std::vector<std::pair<int, const Document*>> scored;
    for (const Document* d : documents) {
        IndexedDocument idx = indexDocument(d);
        // Counts the word itself and the same word with one "s" added: "court" finds "courts" but
        // not "courtyard", and "courts" does not find "court".
        auto count = [&](const std::string& w) {
            return static_cast<int>(std::count_if(idx.words.begin(), idx.words.end(), [&](const Word& x) {
                return x.text == w ||
                       (x.text.size() == w.size() + 1 && x.text.back() == 's' && x.text.compare(0, w.size(), w) == 0);
            }));
        };
        if (!inRange(d->date))
            continue;
        if (!std::all_of(mandatory.begin(), mandatory.end(), [&](const std::string& w) { return count(w) > 0; }))
            continue;
        int score = 0;
        // Three times "court" and twice "lease" score 5.
        for (auto& w : words)
            score += count(w);
        if (score > 0)
            scored.push_back({score, d});
    }
    out.words = words;
    // The number of documents asked for is held to 1-99: 0 becomes 1 and 250 becomes 99.
    out.documents = ranked(std::move(scored), std::clamp(request.maximum, 1, 99));
    return out;
}

}  // namespace standin::research
