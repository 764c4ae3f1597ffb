/*
 * Answers a citation with a set of screens: it searches the corpus, cuts the text of what it finds
 * into pages and adds headings, a page-count screen and a closing screen. Cases and statutes take
 * the same path and differ in their fallbacks, a case being also found by a page inside it and a
 * section by the leading words of its citation. Failure is not signalled separately: an unknown
 * citation gives a Display that has an explanatory screen and no documents. The documents found
 * must have at least one citation, because headings are made from the first.
 */
#include "standins/research/case_law.h"

#include "standins/research/citation.h"
#include "standins/research/screen.h"

#include <algorithm>

namespace standin::research {

namespace {

constexpr size_t kTextWidth = 78;
constexpr size_t kRule = 79;
constexpr int kCounterColumn = 66;
constexpr int kRunningHeaderIndent = 7;

// Paragraphs run on directly; no separating line is added here.
std::vector<std::string> textLines(const Document& d)
{
    std::vector<std::string> out;
    for (auto& p : d.paragraphs)
        for (auto& l : wrap(p, kTextWidth))
            out.push_back(l);
    return out;
}

std::string joined(const std::vector<std::string>& parts, const std::string& separator)
{
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? separator : "") + parts[i];
    return out;
}

// Takes a page index from 0: counter(0, 3) gives "SCREEN 1 OF 3".
std::string counter(size_t page, size_t pages)
{
    return "SCREEN " + std::to_string(page + 1) + " OF " + std::to_string(pages);
}

// Splits text lines into pages: `first` lines on the first, `later` after.
std::vector<std::vector<std::string>> paginate(const std::vector<std::string>& lines, size_t first, size_t later)
{
    std::vector<std::vector<std::string>> pages;
    size_t pos = 0;
    // The body runs once even without lines, so there is always at least one page and callers may
    // divide by the page count. `later` must not be 0, or the loop would never advance. With 50
    // lines, 17 and 22 give pages of 17, 22 and 11.
    do {
        size_t room = pages.empty() ? first : later;
        size_t take = std::min(room, lines.size() - pos);
        pages.emplace_back(lines.begin() + static_cast<long>(pos), lines.begin() + static_cast<long>(pos + take));
        pos += take;
    } while (pos < lines.size());
    return pages;
}

// Counts as the service writes them: "1,234".
std::string groupedNumber(size_t n)
{
    std::string digits = std::to_string(n);
    // Works from the right, so the positions still to come are not moved by a comma already
    // inserted: "1234567" becomes "1234,567" and then "1,234,567". Three digits or fewer stay as
    // they are.
    for (size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return digits;
}

std::string screensText(size_t n) { return std::to_string(n) + (n == 1 ? " QUIRA screen." : " QUIRA screens."); }

// ---- QUIRASEE --------------------------------------------------------------

enum class CaseMarker { Single, FirstOfSeveral, LaterOfSeveral };

// Builds the text screens and the separate count screen of one case. The marker affects only the
// wording of the count screen.
PagedDocument casePages(const Document& d, CaseMarker marker, bool linksOn)
{
    const std::string cite = d.citations.front();
    auto pages = paginate(textLines(d), 17, 22);
    PagedDocument out;
    // At least 1, even if the last page lies before the first.
    int span = std::max(1, d.lastPage - d.firstPage + 1);
    for (size_t p = 0; p < pages.size(); ++p) {
        Screen s;
        s.put(1, 1, "QUIRASEE  " + normalCitation(cite) + (linksOn ? "  LINKS ON" : ""));
        s.put(1, kCounterColumn, counter(p, pages.size()));
        int line;
        if (p == 0) {
            s.put(2, 1, "     " + joined(d.citations, ", "));
            s.centre(4, d.name);
            s.centre(5, d.court);
            s.centre(6, longDate(d.date));
            line = 8;
        } else {
            std::string header = repeated(' ', kRunningHeaderIndent) + d.name + ", " + cite;
            // Cut so that one blank column remains before the star page.
            s.put(2, 1, header.substr(0, kStarPagingColumn - 2));
            // Estimates the printed page by spreading the page range evenly over the screens. For
            // pages 771 to 780 on 4 screens, the second to fourth show 773, 776 and 778.
            // Multiplying before dividing keeps the fraction from being lost early, and as p is
            // below the page count the result stays within the range.
            int star = d.firstPage + static_cast<int>(p) * span / static_cast<int>(pages.size());
            s.put(2, kStarPagingColumn, "*" + std::to_string(star));
            line = 3;
        }
        for (auto& text : pages[p])
            s.put(line++, 1, text);
        out.pages.push_back(s);
    }
    Screen& count = out.pageCount;
    count.put(1, 1, "QUIRASEE  " + normalCitation(cite));
    count.put(3, 1, d.name + ", " + cite);
    // A lone case has its count in the sentence itself; with several cases the count goes on the
    // next line, at column 10.
    switch (marker) {
    case CaseMarker::Single:
        count.put(kQuiraseeCountLine, 1, "The CASE displayed contains " + screensText(pages.size()));
        break;
    case CaseMarker::FirstOfSeveral:
        count.put(kQuiraseeCountLine, 1, "The 1ST CASE  contains:");
        count.put(kQuiraseeCountLine + 1, 10, screensText(pages.size()));
        break;
    case CaseMarker::LaterOfSeveral:
        count.put(kQuiraseeCountLine, 1, "The CASE displayed contains:");
        count.put(kQuiraseeCountLine + 1, 10, screensText(pages.size()));
        break;
    }
    count.put(8, 1, "Type .fp to see the first screen.");
    return out;
}

// ---- QUIRASTAT -------------------------------------------------------------

PagedDocument sectionPages(const Document& d)
{
    const std::string cite = normalCitation(d.citations.front());
    auto pages = paginate(textLines(d), 21, 22);
    PagedDocument out;
    for (size_t p = 0; p < pages.size(); ++p) {
        Screen s;
        int line;
        if (p == 0) {
            s.put(1, 1, "QUIRASTAT " + cite);
            // The first screen has this hint where later ones have their counter.
            s.put(1, 26, "To be able to browse neighbouring sections, type .br");
            s.centre(2, d.name);
            line = 4;
        } else {
            s.put(1, 1, "QUIRASTAT " + cite);
            s.put(1, kCounterColumn, counter(p, pages.size()));
            s.put(2, 1, repeated(' ', kRunningHeaderIndent) + cite + "  " + d.name);
            line = 3;
        }
        for (auto& text : pages[p])
            s.put(line++, 1, text);
        out.pages.push_back(s);
    }
    Screen& count = out.pageCount;
    count.put(1, 1, "QUIRASTAT " + cite);
    count.put(3, 1, cite + "  " + d.name);
    count.put(kQuirastatCountLine, 1,
              pages.size() == 1 ? std::string("There is 1 QUIRA screen in this section.")
                                : "There are " + std::to_string(pages.size()) + " QUIRA screens in this section.");
    count.put(14, 1, "Type .fp to see the first screen.");
    return out;
}

// Matches whole leading words: "14 arc" fits "14 arc 201", but "14 arc 20" does not, because the
// next character is a digit and not a space. Equal citations give false, as does an empty prefix.
// The strict size test also keeps the index of that next character in range.
bool citationStartsWith(const std::string& citation, const std::string& prefix)
{
    std::string c = normalCitation(citation);
    std::string p = normalCitation(prefix);
    return !p.empty() && c.size() > p.size() && c.compare(0, p.size(), p) == 0 && c[p.size()] == ' ';
}

}  // namespace

std::string longDate(const Date& date)
{
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    // A month outside 1 to 12 would index past the table, so such a date is shown by its year
    // alone.
    if (date.month < 1 || date.month > 12)
        return std::to_string(date.year);
    return std::string(kMonths[date.month - 1]) + " " + std::to_string(date.day) + ", " + std::to_string(date.year);
}

// Tries in turn a single case with this citation, several such cases, a case whose pages include
// the one asked for, and last the not-found screen. The first that applies decides the Display.
Display quiraseeDisplay(const Corpus& corpus, const std::string& citation, bool linksOn)
{
    std::string cite = normalCitation(citation);
    Screen end;
    end.put(1, 1, "QUIRASEE  " + cite);
    end.put(3, 1, "QUIRASEE had already displayed the last screen of this case.");
    end.put(5, 1, "Type another citation, or .es to end QUIRASEE.");

    std::vector<const Document*> found;
    for (auto& d : corpus.documents)
        if (d.kind == DocumentKind::Case)
            for (auto& c : d.citations)
                if (sameCitation(c, citation)) {
                    // The break keeps a case from being listed twice when more than one of its
                    // citations matches. The pointers refer into the corpus and are used only
                    // during this call.
                    found.push_back(&d);
                    break;
                }

    if (found.size() == 1)
        return Display(DisplayKind::Quirasee, std::nullopt, {casePages(*found[0], CaseMarker::Single, linksOn)}, end);

    if (found.size() > 1) {
        Screen list;
        list.put(1, 1, "QUIRASEE has found " + groupedNumber(found.size()) + " documents for " + cite + ".");
        int line = 2;
        std::vector<PagedDocument> docs;
        for (size_t i = 0; i < found.size(); ++i) {
            if (line < 20)
                list.put(line++, 3,
                         std::to_string(i + 1) + ". " + found[i]->name + " (" + longDate(found[i]->date) + ")");
            docs.push_back(
                casePages(*found[i], i == 0 ? CaseMarker::FirstOfSeveral : CaseMarker::LaterOfSeveral, linksOn));
        }
        list.put(line++, 1, repeated('-', kRule));
        list.put(line, 1, "Type P for the size of the first case and .fp to read it; .nd moves on.");
        return Display(DisplayKind::Quirasee, list, std::move(docs), end);
    }

    // A page inside a case: the case that holds it.
    if (auto wanted = splitCitation(citation))
        for (auto& d : corpus.documents) {
            if (d.kind != DocumentKind::Case)
                continue;
            // Only the first citation is compared, and volume and reporter must agree before the
            // page is tested. A case at 214 ard 771 with pages 771 to 780 thus answers a request
            // for 214 ard 775. If several cases share the page, the first in corpus order is
            // shown.
            auto own = splitCitation(d.citations.front());
            if (own && own->volume == wanted->volume && own->reporter == wanted->reporter &&
                wanted->page >= d.firstPage && wanted->page <= d.lastPage) {
                Screen note;
                note.put(1, 1, "QUIRASEE has found no document at " + cite + ".");
                note.put(2, 3,
                         "The case containing page " + std::to_string(wanted->page) + ": " + d.name + ", " +
                             d.citations.front() + ".");
                note.put(3, 1, repeated('-', kRule));
                note.put(4, 1, "Type P for the size of the case and .fp to read it.");
                return Display(DisplayKind::Quirasee, note, {casePages(d, CaseMarker::Single, linksOn)}, end);
            }
        }

    Screen none;
    none.put(1, 1, "QUIRASEE could not find a case at " + cite + ".");
    none.put(3, 1, "Check the citation and type it again, for example .quirasee 214 ard 771");
    none.put(5, 1, "(The use of the PAGES key in response to this screen shows nothing more.)");
    none.put(19, 1, "To see a different case, type .quirasee and its citation.");
    none.put(20, 1, "To see examples of citation formats, type .ex and press the ENTER key.");
    return Display(DisplayKind::Quirasee, none, {}, end);
}

// An exact match wins over sections that merely begin with the citation, and among several exact
// matches the first in corpus order is shown. The list appears only when there is no exact match
// and at least two sections fit.
Display quirastatDisplay(const Corpus& corpus, const std::string& citation)
{
    std::string cite = normalCitation(citation);
    Screen end;
    end.put(1, 1, "QUIRASTAT " + cite);
    end.put(3, 1, "QRSTAT had already displayed the last screen of this section.");
    end.put(5, 1, "Type another citation, or .es to end QUIRASTAT.");

    std::vector<const Document*> exact, within;
    for (auto& d : corpus.documents) {
        if (d.kind != DocumentKind::Statute)
            continue;
        // The first citation that fits decides which group the document joins, so it is never in
        // both.
        for (auto& c : d.citations) {
            if (sameCitation(c, citation)) {
                exact.push_back(&d);
                break;
            }
            if (citationStartsWith(c, citation)) {
                within.push_back(&d);
                break;
            }
        }
    }
    // A prefix that leads to a single section opens it directly, without a list of one.
    if (exact.empty() && within.size() == 1)
        exact = within;
    if (!exact.empty())
        return Display(DisplayKind::Quirastat, std::nullopt, {sectionPages(*exact.front())}, end);

    if (!within.empty()) {
        Screen list;
        list.put(1, 1, "QRSTAT has found " + std::to_string(within.size()) + " sections for " + cite + ".");
        int line = 3;
        std::vector<PagedDocument> docs;
        for (size_t i = 0; i < within.size(); ++i) {
            if (line < 20)
                list.put(line++, 3,
                         std::to_string(i + 1) + ". " + normalCitation(within[i]->citations.front()) + "  " +
                             within[i]->name);
            docs.push_back(sectionPages(*within[i]));
        }
        list.put(line + 1, 1, "To be able to browse these sections in order, type .fp and then .nd.");
        return Display(DisplayKind::Quirastat, list, std::move(docs), end);
    }

    Screen none;
    none.put(1, 1, "QUIRASTAT could not find " + cite + ".");
    none.put(3, 1, "Check the citation and type it again, for example .quirastat 14 arc 201");
    none.put(20, 1, "To see a list of the titles of the Code, type .ti and press the ENTER key.");
    return Display(DisplayKind::Quirastat, none, {}, end);
}

}  // namespace standin::research
