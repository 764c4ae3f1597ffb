// Finding the citations of a document: a volume, a reporter abbreviation
// from the known list and a page ("214 ARD 771"), with what a brief writes
// around them: a pin page after a comma ("214 ARD 771, 775"), parallel
// citations of the same decision one after another ("214 ARD 771, 38 NVR
// 1045"), and the short forms that stand for a citation given earlier:
// "214 ARD at 775" (volume, reporter, "at" and a page inside that decision)
// and "Id." or "Id. at 775" (the citation just before).
//
// Reporters are matched without regard to case, full stops or the blanks
// between their words, so "Ard. App." is the reporter "ARD APP". A longer
// reporter wins over a shorter one that begins it.
//
// Every full citation belongs to an authority: the decision it names. A
// citation written again later, alone or in another parallel group, is the
// same authority; so is a short form that can be tied to one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core::check {

enum class CitationForm { Full, ShortForm, Id };

struct FoundCitation {
    CitationForm form = CitationForm::Full;
    std::size_t offset = 0;  // where it stands in the text
    std::string asWritten;   // a parallel group whole, with its pin pages
    // Full: the group's citations, volume, reporter as listed and page,
    // in writing order. Short forms: the volume and reporter they name.
    std::vector<std::string> citations;
    int pinPage = 0;     // the page after "at", or after the first citation's comma; 0 none
    int authority = -1;  // index into the scan's authorities; -1 a short form tied to nothing
};

struct Authority {
    std::string asWritten;               // at its first full citation
    std::vector<std::string> citations;  // every citation known to name it; the first is checked
    int occurrences = 0;                 // full citations and short forms tied to it
};

struct CitationScan {
    std::vector<FoundCitation> found;     // in document order
    std::vector<Authority> authorities;   // in the order of their first citation
    std::vector<std::string> unresolved;  // short forms tied to nothing, as written
};

// "214 ARD 771": a citation as the research client is asked for it.
std::string citationKey(int volume, const std::string& reporter, int page);
// A citation the research client wrote ("38 Nvr. 1045") in the same form:
// upper case, no full stops, single blanks.
std::string normalCitationText(std::string_view citation);

CitationScan findCitations(std::string_view text, const std::vector<std::string>& reporters);

}  // namespace core::check
