/*
 * Turns the finished results of a check into two texts, plain lines for the word processor and an
 * HTML page, and leaves the writing of files to the caller. Both grow by appending in the same
 * order: title, summary, legend, numbered rows, then the short forms tied to nothing. They share
 * the helpers that word the summary, legend and negatives, so the two agree. A row's flag is taken
 * as it stands, so it has to be set before either text is built.
 */
#include "core/document_check/check_report.h"

#include "core/dialogs/ruzaruvu/selection_text.h"
#include "platform/kernel/ansi/charset.h"

#include <algorithm>

namespace core::check {

namespace {

constexpr const char kCrLf[] = "\r\n";
constexpr const char kTitle[] = "QUIRA-MERVA citation check";
constexpr const char kHtmlExtension[] = ".HTM";

// Compares contents with regard to case, so codes that differ in case alone are different codes.
bool isHistoryCode(const std::string& code)
{
    return std::any_of(kHistoryCodes.begin(), kHistoryCodes.end(), [&](const char* c) { return code == c; });
}

// A row with r twice and v once gives "r 2, v 1". The still empty `out` marks the first piece,
// which gets no separator.
std::string negativesText(const ReportRow& row)
{
    if (row.negatives.empty())
        return "none";
    std::string out;
    for (const auto& [code, count] : row.negatives)
        out += (out.empty() ? "" : ", ") + code + " " + std::to_string(count);
    return out;
}

std::string legendText(const Report& report)
{
    std::string out;
    for (const auto& c : report.negativeCodes)
        out += (out.empty() ? "" : ", ") + c.code + " " + c.name;
    return out;
}

// With 12 citations, 5 authorities, 3 rows and a cancelled check: "12 citations of 5 authorities
// found; 3 checked before the check was cancelled."
std::string summaryText(const Report& report)
{
    std::string out = std::to_string(report.citationsFound) + " citation" + (report.citationsFound == 1 ? "" : "s") +
                      " of " + std::to_string(report.authorities) + " authorit" +
                      (report.authorities == 1 ? "y" : "ies") + " found; " + std::to_string(report.rows.size()) +
                      " checked";
    if (report.ending == Report::Ending::Cancelled)
        out += " before the check was cancelled";
    else if (report.ending == Report::Ending::Failed)
        out += " before the research client failed";
    return out + ".";
}

// Looks at each source character once, so the ampersand of an entity just written is not escaped
// again. Other bytes pass unchanged and rely on the charset named in the page's head.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

// These names must match the style rules in reportHtml; "good" has no rule there and shows as
// plain text.
const char* flagClass(Flag flag)
{
    switch (flag) {
    case Flag::NegativeHistory: return "history";
    case Flag::NegativeTreatment: return "treatment";
    case Flag::NotFound: return "unknown";
    case Flag::NoNegative: break;
    }
    return "good";
}

}  // namespace

std::string reportHtmlPath(const std::string& documentPath)
{
    const std::size_t folder = documentPath.find_last_of("\\:");
    const std::size_t dot = documentPath.rfind('.');
    // A dot starts an extension only when it stands after the last backslash or colon:
    // "C:\DOCS.OLD\BRIEF" has none and becomes "C:\DOCS.OLD\BRIEF.HTM".
    const bool extension = dot != std::string::npos && (folder == std::string::npos || dot > folder);
    const std::string html = (extension ? documentPath.substr(0, dot) : documentPath) + kHtmlExtension;
    // The page must not take the document's own path, or one would overwrite the other:
    // "BRIEF.htm" gives "BRIEF.HTML".
    return platform::ansi::equalsNoCase(html, documentPath) ? html + "L" : html;
}

// One history code decides, whatever its place or count. NotFound is not among the answers; a
// caller that got no decision has to set it itself.
Flag flagFor(const std::vector<std::pair<std::string, int>>& negatives)
{
    if (negatives.empty())
        return Flag::NoNegative;
    const bool history =
        std::any_of(negatives.begin(), negatives.end(), [](const auto& n) { return isHistoryCode(n.first); });
    return history ? Flag::NegativeHistory : Flag::NegativeTreatment;
}

const char* flagText(Flag flag)
{
    switch (flag) {
    case Flag::NegativeHistory: return "NEGATIVE HISTORY";
    case Flag::NegativeTreatment: return "NEGATIVE TREATMENT";
    case Flag::NotFound: return "NOT FOUND";
    case Flag::NoNegative: break;
    }
    return "NO NEGATIVE TREATMENT";
}

std::string reportDocumentText(const Report& report)
{
    std::string out = std::string(kTitle) + kCrLf;
    out += "Checked " + report.checkedAt + kCrLf;
    out += summaryText(report) + kCrLf;
    out += "Negative codes: " + legendText(report) + kCrLf + kCrLf;
    int n = 0;
    for (const auto& row : report.rows) {
        out += std::to_string(++n) + ". " + row.asWritten + "  [" + flagText(row.flag) + "]" + kCrLf;
        if (!row.caseName.empty())
            out += "    " + row.caseName + kCrLf;
        if (row.flag == Flag::NotFound) {
            // The std::string is needed: two character arrays cannot be joined with +.
            out += "    The service knows no decision at this citation." + std::string(kCrLf);
        } else {
            out += "    Citing references: " + std::to_string(row.citingReferences) +
                   "; negative: " + negativesText(row) + kCrLf;
        }
        if (row.occurrences > 1)
            out += "    Cited " + std::to_string(row.occurrences) + " times in the document." + kCrLf;
        out += kCrLf;
    }
    if (!report.unresolved.empty()) {
        out += "Short forms without an earlier citation:";
        for (const auto& s : report.unresolved)
            out += " " + s + ";";
        // The loop above ran at least once, so the last character is its semicolon, which becomes
        // the closing full stop.
        out.back() = '.';
        out += kCrLf;
    }
    return out;
}

std::string reportHtml(const Report& report)
{
    std::string out = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"windows-1252\">\n<title>";
    out += std::string(kTitle) + "</title>\n";
    out += "<style>table{border-collapse:collapse}td,th{border:1px solid #888;padding:2px 6px;text-align:left}"
           "td.n{text-align:right}.history{color:#a00;font-weight:bold}.treatment{color:#a60;font-weight:bold}"
           ".unknown{color:#666}</style>\n</head>\n<body>\n";
    out += "<h1>" + std::string(kTitle) + "</h1>\n";
    out += "<p>Checked " + escaped(report.checkedAt) + ". " + escaped(summaryText(report)) + "</p>\n";
    out += "<p>Negative codes: " + escaped(legendText(report)) + "</p>\n";
    out += "<table>\n<tr><th>#</th><th>Citation</th><th>Case name</th><th>Cited</th><th>Citing references</th>"
           "<th>Negative treatment</th><th>Flag</th></tr>\n";
    int n = 0;
    for (const auto& row : report.rows) {
        // An unknown citation leaves both result cells blank, since 0 and "none" would read as
        // findings; the cells are still written to keep the row at seven columns.
        const bool known = row.flag != Flag::NotFound;
        out += "<tr class=\"" + std::string(flagClass(row.flag)) + "\"><td class=\"n\">" + std::to_string(++n) +
               "</td><td>" + escaped(row.asWritten) + "</td><td>" + escaped(row.caseName) + "</td><td class=\"n\">" +
               std::to_string(row.occurrences) + "</td><td class=\"n\">" +
               (known ? std::to_string(row.citingReferences) : "") + "</td><td>" +
               (known ? escaped(negativesText(row)) : "") + "</td><td class=\"" + flagClass(row.flag) + "\">" +
               flagText(row.flag) + "</td></tr>\n";
    }
    out += "</table>\n";
    if (!report.unresolved.empty()) {
        out += "<p>Short forms without an earlier citation:";
        for (const auto& s : report.unresolved)
            out += " " + escaped(s) + ";";
        out.back() = '.';
        out += "</p>\n";
    }
    out += "</body>\n</html>\n";
    return out;
}

}  // namespace core::check
