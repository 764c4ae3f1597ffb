// What a search found, shown in the chosen view and paged into screens.
#include "standins/research/search.h"

#include "standins/research/search_index.h"
#include "standins/research/screen.h"

#include "platform/kernel/ansi/charset.h"

#include <algorithm>
#include <map>
#include <set>

namespace standin::research {

namespace {

using platform::ansi::equalsNoCase;
using platform::ansi::toLowerCopy;
using platform::ansi::toUpperCopy;
using query::indexDocument;
using query::IndexedDocument;
using query::wordMatches;

constexpr size_t kRule = 79;

Screen resultHeader(const std::string& request, const std::string& source)
{
    Screen s;
    s.put(1, 1, "QUIRA-MERVA  SEARCH RESULTS");
    if (!source.empty())
        s.put(1, 40, "Source: " + source);
    s.put(2, 1, "Request: " + request);
    return s;
}

std::string citeLine(const Document& d)
{
    std::string line = d.name;
    if (!d.citations.empty())
        line += ", " + d.citations.front();
    return line + " (" + longDate(d.date) + ")";
}

// Wraps at 78 columns. The excerpt views choose among these lines by position, so the order of the
// paragraphs must be kept.
std::vector<std::string> fullTextLines(const Document& d)
{
    std::vector<std::string> out;
    for (auto& p : d.paragraphs)
        for (auto& l : wrap(p, 78))
            out.push_back(l);
    return out;
}

// Cuts the line into words by the same character test as indexDocument, so that both see the same
// words. The words passed in must be lower case, since only the line is lowered here.
bool lineHasWord(const std::string& line, const std::vector<std::string>& words)
{
    std::string current;
    // The added blank ends the last word; without it a match at the end of the line would be
    // missed.
    std::string lower = toLowerCopy(line) + " ";
    for (char c : lower) {
        if (std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80 || c == '\'') {
            current += c;
            continue;
        }
        for (auto& w : words)
            if (!current.empty() && wordMatches(w, current))
                return true;
        current.clear();
    }
    return false;
}

// Puts 20 lines on a page, in rows 3 to 22 under the title. The division rounds up: 41 lines give
// (41 + 19) / 20 = 3 pages. An empty list still gives one page, which the front() call below
// depends on.
PagedDocument pagedLines(const std::string& title, const std::vector<std::string>& lines)
{
    PagedDocument doc;
    constexpr size_t kPerPage = 20;
    size_t pages = std::max<size_t>(1, (lines.size() + kPerPage - 1) / kPerPage);
    for (size_t p = 0; p < pages; ++p) {
        Screen s;
        s.put(1, 1, title);
        s.put(1, 66, "SCREEN " + std::to_string(p + 1) + " OF " + std::to_string(pages));
        int line = 3;
        for (size_t i = p * kPerPage; i < std::min(lines.size(), (p + 1) * kPerPage); ++i)
            s.put(line++, 1, lines[i]);
        doc.pages.push_back(s);
    }
    doc.pageCount = doc.pages.front();
    return doc;
}

}  // namespace

// An unreadable request or an empty result returns early with a message screen and no documents.
// Otherwise the documents are paged first, whatever the view, because the list and word views hand
// them on behind their opening screen.
Display searchDisplay(const SearchOutcome& outcome, const std::string& request, const std::string& source,
                      const std::string& viewIn)
{
    std::string view = toLowerCopy(viewIn);
    Screen end = resultHeader(request, source);
    end.put(4, 1, "QUIRA-MERVA had already displayed the last document of this search.");

    if (!outcome.error.empty()) {
        Screen s = resultHeader(request, source);
        s.put(4, 1, "QUIRA-MERVA cannot read this search request: " + outcome.error + ".");
        s.put(6, 1, "Please edit the search request and try again, or type .ns for a new search.");
        return Display(DisplayKind::Search, s, {}, end);
    }
    if (outcome.documents.empty()) {
        Screen s = resultHeader(request, source);
        s.put(4, 1, "Your search request has found no documents.");
        s.put(6, 1, "Please edit the search request and try again, or type .ns for a new search.");
        s.put(7, 1, "To search a different library or file, type .cl and press the ENTER key.");
        return Display(DisplayKind::Search, s, {}, end);
    }

    size_t n = outcome.documents.size();
    std::string found = "Your search request has found " + std::to_string(n) + (n == 1 ? " document." : " documents.");
    std::vector<PagedDocument> documents;
    bool excerpts = view == ".kw" || view == ".sk";
    // .sk keeps two lines on either side of a match, .kw the matching line alone.
    int context = view == ".sk" ? 2 : 0;
    for (size_t i = 0; i < n; ++i) {
        const Document& d = *outcome.documents[i];
        std::vector<std::string> lines = fullTextLines(d);
        if (excerpts) {
            std::vector<std::string> kept;
            std::set<size_t> chosen;
            for (size_t k = 0; k < lines.size(); ++k)
                if (lineHasWord(lines[k], outcome.words))
                    for (int c = -context; c <= context; ++c)
                        if (static_cast<int>(k) + c >= 0 && static_cast<size_t>(static_cast<int>(k) + c) < lines.size())
                            chosen.insert(static_cast<size_t>(static_cast<int>(k) + c));
            for (size_t k : chosen)
                kept.push_back(lines[k]);
            // fullTextLines holds paragraphs only, while the index also covers name, citations and
            // court, so a found document may have no matching line.
            if (kept.empty())
                kept.push_back("(the words searched for are in the title or citation)");
            lines = kept;
        }
        // Added after the excerpts are chosen, so the citation line heads the document whether or
        // not it holds a match.
        lines.insert(lines.begin(), std::initializer_list<std::string>{citeLine(d), std::string()});
        documents.push_back(pagedLines("DOCUMENT " + std::to_string(i + 1) + " OF " + std::to_string(n), lines));
    }

    if (view == ".fu" || excerpts)
        return Display(DisplayKind::Search, std::nullopt, std::move(documents), end);

    Screen opening = resultHeader(request, source);
    opening.put(3, 1, found);
    opening.put(4, 1, repeated('-', kRule));
    int line = 5;
    if (view == " " || view.empty()) {
        opening.put(line++, 1, "DISPLAY OPTIONS: type .ci for the list, .fu for full text,");
        opening.put(line++, 1, ".kw or .sk for excerpts, .where or .why for the words found.");
    } else if (view == ".where" || view == ".why") {
        // Rows 5 to 22 hold the entries, 18 at most, which leaves row 24 for the prompt.
        for (size_t i = 0; i < n && line < 23; ++i) {
            IndexedDocument idx = indexDocument(outcome.documents[i]);
            // A word gets an entry at its first match, so words that do not occur are left out of
            // the line. The map lists them in sorted order.
            std::map<std::string, int> counts;
            for (auto& w : outcome.words)
                for (auto& x : idx.words)
                    if (wordMatches(w, x.text))
                        ++counts[w];
            std::string text = std::to_string(i + 1) + ". " + outcome.documents[i]->name + ":";
            for (auto& [w, c] : counts)
                text += " " + w + (view == ".why" ? " (" + std::to_string(c) + ")" : "");
            opening.put(line++, 1, text);
        }
    } else {
        // Reached by .ci and by any view not named above.
        for (size_t i = 0; i < n && line < 23; ++i)
            opening.put(line++, 1, std::to_string(i + 1) + ". " + citeLine(*outcome.documents[i]));
    }
    opening.put(24, 1, "Type .fp to read the first document, .nd for the next one.");
    return Display(DisplayKind::Search, opening, std::move(documents), end);
}

}  // namespace standin::research
