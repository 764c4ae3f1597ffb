/*
 * Finds the known name closest to a misspelt one and words it as a hint to append to an error
 * message. Both names are lowered and compared by edit distance, and a candidate counts only
 * within a limit that grows with the length of the misspelt name.
 */
#include "host/lua/name_suggestion.h"

#include <algorithm>
#include <cctype>

namespace host {

namespace {

std::string lower(const std::string& s)
{
    std::string out = s;
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Edits from a to b, where swapping two neighbouring letters is one edit.
size_t editDistance(const std::string& a, const std::string& b)
{
    // d[i][j] is the distance between the first i letters of a and the first j of b.
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i)
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // A swap costs one edit: "hte" to "the" is 1, not 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

}  // namespace

std::optional<std::string> closestName(const std::string& wrong, const std::vector<std::string>& known)
{
    const std::string target = lower(wrong);
    // Short names are near only one edit away, or every short name would be.
    const size_t allowed = target.size() <= 4 ? 1 : target.size() <= 8 ? 2 : 3;
    std::optional<std::string> best;
    // Starting one above the limit lets the first near name win.
    size_t bestDistance = allowed + 1;
    for (const std::string& name : known) {
        // Only an exact match is skipped; "winwait" still finds "WinWait" at distance 0.
        if (name == wrong)
            continue;
        size_t distance = editDistance(target, lower(name));
        // Ties go to the name that sorts first, whatever the list's order.
        if (distance < bestDistance || (distance == bestDistance && best && name < *best)) {
            best = name;
            bestDistance = distance;
        }
    }
    if (bestDistance > allowed)
        return std::nullopt;
    return best;
}

std::string didYouMean(const std::string& wrong, const std::vector<std::string>& known)
{
    auto near = closestName(wrong, known);
    return near ? "; did you mean " + *near + "?" : std::string();
}

}  // namespace host
