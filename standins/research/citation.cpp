/*
 * Brings a citation to one spelling and compares or splits that form. Both sameCitation and
 * splitCitation go through normalCitation, so a change to its rules changes matching and splitting
 * together.
 */
#include "standins/research/citation.h"

#include "platform/kernel/ansi/charset.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace standin::research {

namespace {

bool allDigits(const std::string& s)
{
    // The limit of six digits keeps std::stoi in splitCitation within the range of int.
    if (s.empty() || s.size() > 6)
        return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

}  // namespace

std::string normalCitation(std::string_view citation)
{
    std::string out;
    bool blank = false;
    for (char c : citation) {
        // A stop leaves no blank behind, so "A.B." equals "AB" but not "A. B.".
        if (c == '.')
            continue;
        if (c == ' ' || c == '\t') {
            // The blank is written only before the next kept character, which drops leading and
            // trailing blanks and shrinks a run to one.
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += platform::ansi::toUpper(c);
    }
    return out;
}

bool sameCitation(std::string_view a, std::string_view b) { return normalCitation(a) == normalCitation(b); }

std::optional<CitationParts> splitCitation(std::string_view citation)
{
    std::istringstream in(normalCitation(citation));
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    if (words.size() < 3 || !allDigits(words.front()) || !allDigits(words.back()))
        return std::nullopt;
    CitationParts parts;
    parts.volume = std::stoi(words.front());
    parts.page = std::stoi(words.back());
    // The words between volume and page form the reporter: "12 Ab. Cd 34" gives "AB CD".
    for (size_t i = 1; i + 1 < words.size(); ++i)
        parts.reporter += (i > 1 ? " " : "") + words[i];
    return parts;
}

}  // namespace standin::research
