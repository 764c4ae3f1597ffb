/*
 * Builds the screens of the two citators from the corpus: look up a citation, lay the findings out
 * at fixed lines and columns, and hand back a Display with the pages, a page-count screen and an
 * end screen. Both display functions leave early with one plain screen and no documents when there
 * is nothing to show. The helpers in the unnamed namespace turn corpus entries into body lines and
 * a typed selection into codes. Nothing is kept between calls. Programs read these screens by
 * position, so a changed line or column number breaks them.
 */
#include "standins/research/citators.h"

#include "standins/research/citation.h"
#include "standins/research/service_screens.h"

#include "platform/kernel/ansi/blanks.h"
#include "platform/kernel/ansi/charset.h"

#include <algorithm>
#include <sstream>

namespace standin::research {

namespace {

constexpr size_t kRiruVivaRule = 78;
constexpr size_t kRuzaruvuRule = 79;
constexpr int kRiruFirstBodyLine = 6;
constexpr int kRiruLaterBodyLine = 4;
constexpr int kRiruLastBodyLine = 22;
constexpr int kRuzFirstRefLine = 6;
constexpr int kRuzLastRefLine = 22;
constexpr int kRuzHeaderColumn = 56;

// Codes are compared exactly, so case counts: "Ex" is known and "ex" is not. No code stands in
// both lists, which lets a selection name a code without saying whether it means history or
// treatment.
const char* const kHistoryCodes[] = {"(", "a", "cc", "Dm", "m", "r", "s", "Su", "v"};
const char* const kTreatmentCodes[] = {"c", "d", "e", "Ex", "f", "ha", "j", "L", "Lp", "o", "p", "q", "Va", "Vo", "Vp"};

// The name of the first document, in corpus order, that has the citation among its own; several
// documents may share one citation. Empty when there is none, and the Riru-Viva display then
// leaves its name line blank.
std::string documentName(const Corpus& corpus, const std::string& citation)
{
    for (auto& d : corpus.documents)
        for (auto& c : d.citations)
            if (sameCitation(c, citation))
                return d.name;
    return {};
}

// Splits at commas and trims each piece, so "a, ,d" gives "a" and "d". Empty pieces have to go: an
// empty code would match every reference whose history or treatment is empty.
std::vector<std::string> splitCodes(const std::string& selection)
{
    std::vector<std::string> out;
    std::stringstream in(selection);
    for (std::string piece; std::getline(in, piece, ',');) {
        const std::string code(platform::ansi::trimmed(piece));
        if (!code.empty())
            out.push_back(code);
    }
    return out;
}

// An empty selection counts as "Any", and "Any" is accepted in any case, unlike the codes
// themselves.
bool isAny(const std::string& selection) { return platform::ansi::equalsNoCase(selection, "Any") || selection.empty(); }

// ---- Riru-Viva -------------------------------------------------------------

std::vector<std::string> riruBody(const RiruVivaEntry& entry, bool outline)
{
    std::vector<std::string> body;
    for (auto& group : entry.groups) {
        if (!body.empty())
            body.push_back({});
        if (outline) {
            body.push_back(platform::ansi::toUpperCopy(group.heading));
            for (auto& e : group.entries) {
                // The 5-character prefix and 72 characters of text make at most 77 columns, inside
                // the 78-hyphen rule. Continuation lines are indented to stand under the text, not
                // under the hyphen.
                auto lines = wrap(e, 72);
                for (size_t i = 0; i < lines.size(); ++i)
                    body.push_back((i == 0 ? "   - " : "     ") + lines[i]);
            }
        } else {
            // The whole group becomes one paragraph before it is wrapped, for example "Heading:
            // first; second.", so line breaks may fall inside an entry.
            std::string paragraph = group.heading + ": ";
            for (size_t i = 0; i < group.entries.size(); ++i)
                paragraph += (i ? "; " : "") + group.entries[i];
            for (auto& l : wrap(paragraph + ".", 78))
                body.push_back(l);
        }
    }
    return body;
}

}  // namespace

Display riruVivaDisplay(const Corpus& corpus, const std::string& citation, bool outline)
{
    std::string banner = std::string("RIRU-VIVA (R)  ") + (outline ? "OUTLINE FORMAT" : "PARAGRAPH FORMAT");
    std::string cite = normalCitation(citation);
    // Made before the lookup because the display for an unknown citation needs an end screen too.
    Screen end;
    end.put(1, 1, banner);
    end.put(3, 1, "You have reached the END of the Riru-Viva display for " + cite + ".");
    end.put(5, 1, "To return to QUIRA, type .es and press the ENTER key.");

    const RiruVivaEntry* entry = corpus.riruVivaFor(citation);
    if (!entry) {
        Screen none;
        none.put(1, 1, banner);
        none.put(3, 1, "Riru-Viva has no information for " + cite + ".");
        none.put(5, 1, "Check the citation and type it again, for example .aco 214 ard 771");
        none.put(20, 1, "To return to QUIRA, type .es and press the ENTER key.");
        return Display(DisplayKind::RiruViva, none, {}, end);
    }

    std::vector<std::string> body = riruBody(*entry, outline);
    const std::vector<std::string> trailer = {
        {},
        "You have reached the END of the Riru-Viva display for " + cite + ".",
        "To search for collateral annotations, type .ca and press the ENTER key.",
        "You may edit the above citation and press ENTER to check another one.",
    };

    // Pages: the first holds fewer lines, below its heading; the closing
    // lines stay together on the last screen.
    auto room = [](size_t page) {
        return static_cast<size_t>(kRiruLastBodyLine - (page == 0 ? kRiruFirstBodyLine : kRiruLaterBodyLine) + 1);
    };
    std::vector<std::vector<std::string>> pages;
    for (size_t pos = 0; pos < body.size();) {
        // pages.size() is the index of the page about to be added, so room() sees 0 only for the
        // first. A body of 40 lines is cut into 17, 19 and 4.
        size_t take = std::min(room(pages.size()), body.size() - pos);
        pages.emplace_back(body.begin() + static_cast<long>(pos), body.begin() + static_cast<long>(pos + take));
        pos += take;
    }
    // The trailer is never split. With 15 body lines, 15 + 4 is more than 17, so it moves to a
    // second page of its own; with 13 it still fits on the first. An empty body has no page yet
    // and gets one here, which also makes the back() below valid.
    if (pages.empty() || pages.back().size() + trailer.size() > room(pages.size() - 1))
        pages.emplace_back();
    pages.back().insert(pages.back().end(), trailer.begin(), trailer.end());

    std::string name = documentName(corpus, citation);
    std::string heading = "RIRU-VIVA HISTORY AND TREATMENT OF " + cite;
    std::vector<PagedDocument> documents(1);
    for (size_t p = 0; p < pages.size(); ++p) {
        Screen s;
        s.put(1, 1, banner);
        std::string counter = "Screen " + std::to_string(p + 1) + " of " + std::to_string(pages.size());
        int headingLine = p == 0 ? 4 : 2;
        // Cut to 58 characters, so a long citation can't run into the counter at column 61 and two
        // blanks stay between them.
        s.put(headingLine, 1, (heading + (p == 0 ? ":" : "")).substr(0, kRiruVivaMarkerColumn - 3));
        s.put(headingLine, kRiruVivaMarkerColumn, counter);
        if (p == 0 && !name.empty())
            s.put(2, 1, name);
        int line = p == 0 ? kRiruFirstBodyLine : kRiruLaterBodyLine;
        for (auto& text : pages[p])
            s.put(line++, 1, text);
        s.put(23, 1, repeated('-', kRiruVivaRule));
        s.put(24, 1,
              p + 1 < pages.size() ? "Press ENTER or type .np for the next screen." : "Type .es to end Riru-Viva.");
        documents[0].pages.push_back(s);
    }
    // The first screen already carries "Screen 1 of n", so it serves as the page-count screen as
    // well.
    documents[0].pageCount = documents[0].pages.front();
    return Display(DisplayKind::RiruViva, std::nullopt, std::move(documents), end);
}

// ---- RUZARUV'U -------------------------------------------------------------

std::string unknownSelectionCode(const std::string& selection)
{
    if (isAny(selection))
        return {};
    for (auto& code : splitCodes(selection)) {
        bool known =
            std::any_of(std::begin(kHistoryCodes), std::end(kHistoryCodes), [&](const char* c) { return code == c; }) ||
            std::any_of(std::begin(kTreatmentCodes), std::end(kTreatmentCodes),
                        [&](const char* c) { return code == c; });
        if (!known)
            return code;
    }
    return {};
}

// Filters the references first and paginates afterwards, so document numbers, totals and page
// counts describe what the selection left, not all that the corpus holds.
Display ruzaruvuDisplay(const Corpus& corpus, const std::string& citation, const std::string& selection)
{
    std::string cite = normalCitation(citation);
    std::string title = "RUZARUV'U (R) CITATIONS FOR " + cite;
    std::string shownSelection = isAny(selection) ? std::string("Any") : selection;
    Screen end;
    end.put(1, 1, title);
    end.put(3, 1, "QUIRA had already displayed the last page of the last document.");
    end.put(5, 1, "Type another citation, or .es to end RUZARUV'U.");

    // An empty list means no filter; wanted() then keeps every reference.
    std::vector<std::string> codes = isAny(selection) ? std::vector<std::string>{} : splitCodes(selection);
    auto wanted = [&](const CitingReference& r) {
        if (codes.empty())
            return true;
        // One matching code is enough, in either field: "a,d" keeps a reference with history "a"
        // whatever its treatment, and one with treatment "d" whatever its history.
        return std::any_of(codes.begin(), codes.end(),
                           [&](const std::string& c) { return c == r.history || c == r.treatment; });
    };
    std::vector<std::pair<std::string, std::vector<CitingReference>>> kept;
    if (const RuzaruvuEntry* entry = corpus.ruzaruvuFor(citation))
        for (auto& doc : entry->documents) {
            std::vector<CitingReference> refs;
            for (auto& r : doc.references)
                if (wanted(r))
                    refs.push_back(r);
            // Documents left without references are dropped, so each one in kept fills at least
            // one page.
            if (!refs.empty())
                kept.emplace_back(doc.heading, std::move(refs));
        }

    if (kept.empty()) {
        Screen none;
        none.put(1, 1, title);
        // Looked up again to tell a selection that matched nothing from a citation the corpus has
        // no entry for.
        if (corpus.ruzaruvuFor(citation))
            none.put(3, 1, "No citing references match the selective display " + shownSelection + ".");
        else
            none.put(3, 1, "RUZARUV'U has no citing references for " + cite + ".");
        none.put(5, 1, "Check the citation and type it again, for example .ruz 214 ard 771");
        none.put(20, 1, "To return to QUIRA, type .es and press the ENTER key.");
        return Display(DisplayKind::Ruzaruvu, none, {}, end);
    }

    const size_t perPage = static_cast<size_t>(kRuzLastRefLine - kRuzFirstRefLine + 1);
    std::vector<PagedDocument> documents;
    for (size_t d = 0; d < kept.size(); ++d) {
        std::string header = "- DOCUMENT " + std::to_string(d + 1) + " (OF " + std::to_string(kept.size()) + ")";
        auto& refs = kept[d].second;
        // Rounds up: 17 references give 33 / 17 = 1 page, 18 give 34 / 17 = 2.
        size_t pageCount = (refs.size() + perPage - 1) / perPage;
        PagedDocument doc;
        for (size_t p = 0; p < pageCount; ++p) {
            Screen s;
            // Cut to 54 characters, which keeps column 55 blank before the document header at
            // column 56.
            s.put(1, 1, title.substr(0, kRuzHeaderColumn - 2));
            s.put(1, kRuzHeaderColumn, header);
            s.put(2, 1, "CITATION: " + kept[d].first);
            s.put(3, 1, "SELECTIVE DISPLAY: " + shownSelection);
            s.put(3, 66, "PAGE " + std::to_string(p + 1) + " OF " + std::to_string(pageCount));
            s.put(4, 1, "HIST.  TRT.   CITING REFERENCE");
            s.put(5, 1, "------ ----   " + repeated('-', 40));
            int line = kRuzFirstRefLine;
            // The last page stops at the end of the references: with 20 of them, page 2 shows
            // indexes 17 to 19.
            for (size_t i = p * perPage; i < std::min(refs.size(), (p + 1) * perPage); ++i) {
                s.put(line, 1, refs[i].history);
                s.put(line, 8, refs[i].treatment);
                s.put(line++, 15, refs[i].citation);
            }
            s.put(23, 1, repeated('-', kRuzaruvuRule));
            s.put(24, 1, "Type .np for the next page, .nd for the next document, .es to end.");
            doc.pages.push_back(s);
        }
        Screen count;
        count.put(1, 1, title.substr(0, kRuzHeaderColumn - 2));
        count.put(1, kRuzHeaderColumn, header);
        count.put(3, 1, "CITATION: " + kept[d].first);
        // One page needs its own wording, since programs look for "There is 1 page" as well as
        // "There are n pages".
        count.put(kRuzaruvuCountLine, 1,
                  pageCount == 1
                      ? std::string("There is 1 page in DOCUMENT ") + std::to_string(d + 1) + "."
                      : "There are " + std::to_string(pageCount) + " pages in DOCUMENT " + std::to_string(d + 1) + ".");
        count.put(14, 1, "Type .fp to see the first page.");
        doc.pageCount = count;
        documents.push_back(std::move(doc));
    }
    return Display(DisplayKind::Ruzaruvu, std::nullopt, std::move(documents), end);
}

}  // namespace standin::research
