// Which application a download goes to, and which download choices the
// research dialog offers for it. Plain rules, without windows.
#pragma once

#include "core/config/app_type.h"

#include <cstdint>

namespace core::research {

// The target the caller's application name suggests (substrings compared
// case-sensitively, in this order): "Microsoft Word" (Word 2.0 when the name
// also holds "2.0", else Word 6.0), "Bound" (Bound VIEWS), "VIEWS" (Folio
// VIEWS), "WordPerfect" (5.2 when the name holds "5.2"; else 6.1 when the
// table has no WordPerfect 6.0 row; else 6.0), "Lotus Ami Pro", and results
// staying in the research client for anything else.
config::AppType appTypeFromCallerTitle(const char* callerTitle, bool tableHasWordPerfect60);

// The one label the target list shows when the application table is empty.
const char* fallbackTargetLabel(config::AppType appType);

// The string resources of the Create New and Append choices' texts.
struct ChoiceTexts {
    uint16_t createNew;
    uint16_t append;
};
ChoiceTexts choiceTextsFor(config::AppType appType);

// What GetNewAppendFlags of the Folio VIEWS extension answers; all 0 when
// it cannot be asked.
struct NewAppendFlags {
    int16_t newEnabled = 0;
    int16_t newChecked = 0;
    int16_t appendEnabled = 0;
    int16_t appendChecked = 0;
};

struct ChoiceState {
    bool enabled = false;
    bool checked = false;
};

// The download choices before and after a target was chosen.
struct DownloadChoices {
    ChoiceState createNew;
    ChoiceState append;
    ChoiceState insertAtCursor;
    ChoiceState signOff;
    ChoiceState closeClient;
};

// The choices for the chosen target: Folio targets as the extension
// answers, None (results stay in the client) without any, others with Append only for the
// application the dialog was opened from.
DownloadChoices choicesForTarget(config::AppType appType, config::AppType openingAppType, const DownloadChoices& before,
                                 const NewAppendFlags& folio);

}  // namespace core::research
