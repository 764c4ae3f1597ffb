/*
 * Sorts scored documents and cuts the list to a maximum.
 */
#include "standins/research/search_ranking.h"

#include <algorithm>

namespace standin::research::query {

// Scores 3, 5 and 3 with a maximum of 2 give the 5 and the first 3; a maximum of 0 or less gives
// an empty list.
std::vector<const Document*> ranked(std::vector<std::pair<int, const Document*>> scored, int maximum)
{
    std::stable_sort(scored.begin(), scored.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<const Document*> out;
    for (auto& [score, d] : scored)
        if (static_cast<int>(out.size()) < maximum)
            out.push_back(d);
    return out;
}

}  // namespace standin::research::query
