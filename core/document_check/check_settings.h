// The whole-document citation check's settings, section [CheckCitations]
// of QUIRA-VK.INI, read when a check starts:
//
//   Reporters=ARD,ARD APP,NVR         the reporter abbreviations a citation may name
//   NegativeCodes=m,r,Su,v,c,o,q,Vo,Vp  the history and treatment codes that count as negative
//   SignOffWhenDone=yes               sign the research client off after the check
//   CloseQuiraWhenDone=no             and close it
//
// A missing or empty list takes its default: the sample service's reporters,
// and the codes "&Select Negative" chooses in the RUZARUV'U display
// definition. Codes are case-sensitive, as the research client has them; a
// piece that is no history or treatment code is left out.
#pragma once

#include <string>
#include <vector>

namespace core::check {

inline constexpr const char kCheckSection[] = "CheckCitations";
inline constexpr const char kDefaultReporters[] = "ARD,ARD APP,NVR";

struct CheckSettings {
    std::vector<std::string> reporters;
    std::vector<std::string> negativeCodes;  // in the display definition's order: history, then treatments
    bool signOffWhenDone = true;
    bool closeClientWhenDone = false;
};

// The pieces of a comma-separated list, blanks at their ends dropped,
// empty pieces left out.
std::vector<std::string> splitList(const std::string& list);

// The negative codes of a list, in the display definition's order; the
// default codes when the list names none.
std::vector<std::string> negativeCodesFrom(const std::string& list);

CheckSettings loadCheckSettings(const char* configFile);

}  // namespace core::check
