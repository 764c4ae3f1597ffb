// The report of a whole-document citation check: one row per authority in
// the order the document first cites it (the citation as written, the case
// name, how often the document cites it, the citing references, the
// negative treatments with their counts, a flag), written twice: as the
// text of a word-processor document and as a small HTML page.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace core::check {

enum class Flag { NegativeHistory, NegativeTreatment, NoNegative, NotFound };

struct ReportRow {
    std::string asWritten;
    std::string caseName;  // empty when not asked for or not known
    int occurrences = 0;
    int citingReferences = 0;
    std::vector<std::pair<std::string, int>> negatives;  // code and count, in the display definition's order
    Flag flag = Flag::NoNegative;
};

struct NegativeCode {
    std::string code;
    std::string name;  // "Overruled"
};

struct Report {
    std::string checkedAt;                // "January 4, 2027 03:10"
    int citationsFound = 0;               // full citations and short forms
    int authorities = 0;                  // distinct authorities found
    std::vector<ReportRow> rows;          // the authorities checked
    std::vector<std::string> unresolved;  // short forms tied to no citation
    std::vector<NegativeCode> negativeCodes;
    // Every authority was checked, or the user cancelled, or the research
    // client failed, after the rows there are.
    enum class Ending { Complete, Cancelled, Failed } ending = Ending::Complete;
};

// The flag of a checked authority: a negative history code counts before a
// negative treatment.
Flag flagFor(const std::vector<std::pair<std::string, int>>& negatives);
const char* flagText(Flag flag);

// The HTML page's file beside the report document: the document's path
// with the extension ".HTM" ("C:\DOCS\BRIEF.CHK" gives "C:\DOCS\BRIEF.HTM");
// a document that is itself named .HTM leaves the page ".HTML".
std::string reportHtmlPath(const std::string& documentPath);

// CR LF line ends, for the word processor.
std::string reportDocumentText(const Report& report);
std::string reportHtml(const Report& report);

}  // namespace core::check
