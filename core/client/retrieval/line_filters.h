// Which lines of a screen belong to the document and which to the research
// client's frame, per service. Riru-Viva frames its text with a heading,
// a rule and prompts; RUZARUV'U repeats the document's header and column
// headings on every page and ends the page at a rule; QUIRASEE and
// QUIRASTAT keep everything (their running header is a later check).
#pragma once

#include "core/client/service_flow.h"
#include "core/client/services/service_texts.h"
#include "platform/kernel/types.h"

namespace core {

enum class LineVerdict { Keep, Drop, EndScreen };  // EndScreen: dropped, and no more lines are read

class LineFilter {
public:
    // `expectedHeader` is the library's 81-byte text: the RUZARUV'U header
    // looked for, or where QUIRASEE and QUIRASTAT remember line 2 of a
    // document's second screen.
    LineFilter(HINSTANCE module, int16_t service, ServiceFlow& flow, char* expectedHeader);

    // `line` has no trailing blanks; a kept Riru-Viva line may be cut.
    LineVerdict apply(char* line, int lineNumber);

private:
    LineVerdict riruViva(char* line);
    LineVerdict ruzaruvu(char* line);
    LineVerdict findingHeader(const char* line);
    LineVerdict caseOrStatute(const char* line, int lineNumber);

    int16_t service_;
    ServiceFlow& flow_;
    char* expectedHeader_;
    int linesToSkip_ = 0;
    char rule_[kTemplateBytes];  // Riru-Viva: 78 hyphens; RUZARUV'U: 79
    char screenOne_[kTemplateBytes];
    char collateral_[kTemplateBytes];
    char youMayEdit_[kTemplateBytes];
    char pressEnter_[kTemplateBytes];
    char columnRule_[kTemplateBytes];
    char headerMark_[kTemplateBytes];
    char ruzaruvuEnd_[kTemplateBytes];
};

// RUZARUV'U page states.
inline constexpr int16_t kDocumentText = 0;
inline constexpr int16_t kLookingForHeader = 1;
inline constexpr int16_t kSkippingHeadings = 2;

}  // namespace core
