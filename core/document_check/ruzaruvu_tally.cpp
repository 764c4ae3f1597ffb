/*
 * Turns fixed-column text into counts. addText cuts a piece into lines and offers each to
 * parseReferenceRow, which fills a row or refuses the line; accepted rows go to addRow, which
 * keeps parallel citations apart and counts the rest. Totals carry over from call to call, so text
 * may come in several pieces, as long as no line is split between two of them.
 */
#include "core/document_check/ruzaruvu_tally.h"

#include "core/dialogs/ruzaruvu/selection_text.h"

#include <algorithm>

namespace core::check {

namespace {

// Columns of a reference row, counted from 0.
constexpr std::size_t kHistoryColumn = 0;
constexpr std::size_t kHistoryWidth = 6;
constexpr std::size_t kTreatmentColumn = 7;
constexpr std::size_t kTreatmentWidth = 6;
constexpr std::size_t kCitationColumn = 14;
constexpr char kParallelCode[] = "(";

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

template <std::size_t N>
bool knownCode(std::string_view code, const std::array<const char*, N>& codes)
{
    return code.empty() || std::any_of(codes.begin(), codes.end(), [&](const char* c) { return code == c; });
}

// "214 ARD 771, 775" names the citation "214 ARD 771".
std::string withoutPin(std::string_view citation)
{
    return std::string(citation.substr(0, std::min(citation.find(','), citation.size())));
}

}  // namespace

bool parseReferenceRow(std::string_view line, ReferenceRow& row)
{
    line = line.substr(0, std::min(line.find_first_of("\r\n"), line.size()));
    // The length test comes first so that both column reads are in range: a row has at least 15
    // characters, with blanks at indexes 6 and 13. "CITATION: 214 ARD 771" fails here, having "O"
    // at index 6.
    if (line.size() <= kCitationColumn || line[kTreatmentColumn - 1] != ' ' || line[kCitationColumn - 1] != ' ')
        return false;
    const std::string_view history = trimmed(line.substr(kHistoryColumn, kHistoryWidth));
    const std::string_view treatment = trimmed(line.substr(kTreatmentColumn, kTreatmentWidth));
    const std::string_view citation = trimmed(line.substr(kCitationColumn));
    if (!knownCode(history, kHistoryCodes) || !knownCode(treatment, kTreatmentCodes))
        return false;
    if (citation.empty() || citation.front() < '0' || citation.front() > '9')
        return false;
    // Written only after every test has passed, so a refused line leaves the caller's row as it
    // was.
    row.history = std::string(history);
    row.treatment = std::string(treatment);
    row.citation = std::string(citation);
    return true;
}

void RuzaruvuTally::addText(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        ReferenceRow row;
        if (parseReferenceRow(text.substr(0, end), row))
            addRow(row);
        // On a last line without a newline, end is already text.size(); the min stops end + 1 from
        // running past the end, and the loop finishes.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

void RuzaruvuTally::addRow(const ReferenceRow& row)
{
    // Returns before any counting, so a parallel citation raises neither citingReferences_ nor a
    // code's count, even if it carries a treatment code.
    if (row.history == kParallelCode) {
        parallels_.push_back(withoutPin(row.citation));
        return;
    }
    ++citingReferences_;
    if (!row.history.empty())
        ++codes_[row.history];
    if (!row.treatment.empty())
        ++codes_[row.treatment];
}

int RuzaruvuTally::count(const std::string& code) const
{
    auto it = codes_.find(code);
    return it == codes_.end() ? 0 : it->second;
}

}  // namespace core::check
