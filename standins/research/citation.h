// Citations as the service compares them: without regard to case, full
// stops or the number of blanks, so "214 Ard. 771" finds "214 ARD 771".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace standin::research {

std::string normalCitation(std::string_view citation);
bool sameCitation(std::string_view a, std::string_view b);

// "<volume> <reporter> <page>": the parts of a case or statute citation.
struct CitationParts {
    int volume = 0;
    std::string reporter;  // normalised
    int page = 0;
};
std::optional<CitationParts> splitCitation(std::string_view citation);

}  // namespace standin::research
