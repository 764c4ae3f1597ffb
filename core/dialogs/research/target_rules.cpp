/*
 * Maps a caller's title to a target number and that number to a label, to string ids and to the
 * states of the download choices. Everything is computed from the arguments, so the dialog reads
 * its controls first, asks here and then applies the answer.
 */
#include "core/dialogs/research/target_rules.h"

#include <cstring>

namespace core::research {

namespace {

bool has(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }

constexpr int16_t kFolioViews = 1;
constexpr int16_t kWord6 = 2;
constexpr int16_t kWordPerfect60 = 3;
constexpr int16_t kAmiPro = 4;
constexpr int16_t kStayInClient = 5;
constexpr int16_t kWord2 = 6;
constexpr int16_t kWordPerfect52 = 7;
constexpr int16_t kBoundViews = 8;
constexpr int16_t kWordPerfect61 = 9;

}  // namespace

// A null title is treated as empty and gives 5. The order matters: "Bound VIEWS 3.1" also contains
// "VIEWS", so "Bound" has to be tested first.
int16_t appTypeFromCallerTitle(const char* callerTitle, bool tableHasWordPerfect60)
{
    const char* title = callerTitle ? callerTitle : "";
    if (has(title, "Microsoft Word"))
        return has(title, "2.0") ? kWord2 : kWord6;
    if (has(title, "Bound"))
        return kBoundViews;
    if (has(title, "VIEWS"))
        return kFolioViews;
    if (has(title, "WordPerfect")) {
        if (has(title, "5.2"))
            return kWordPerfect52;
        return tableHasWordPerfect60 ? kWordPerfect60 : kWordPerfect61;
    }
    if (has(title, "Lotus Ami Pro"))
        return kAmiPro;
    return kStayInClient;
}

const char* fallbackTargetLabel(int16_t appType)
{
    // Several numbers share a label, so the label cannot be turned back into a type; the caller
    // keeps the number.
    switch (appType) {
    case kWord6: case kWord2: return "Microsoft Word 6.0";
    case kBoundViews: return "Bound VIEWS 3.1";
    case kFolioViews: return "VIEWS 3.1";
    case kWordPerfect52: case kWordPerfect61: case kWordPerfect60: return "WordPerfect 6.0";
    case kAmiPro: return "Ami Pro 3.0";
    default: return "None - Stay in QUIRA";
    }
}

ChoiceTexts choiceTextsFor(int16_t appType)
{
    if (appType == kFolioViews)
        return {1202, 1203};
    if (appType == kBoundViews)
        return {1208, 1209};
    return {1200, 1201};
}

DownloadChoices choicesForTarget(int16_t appType, int16_t openingAppType, const DownloadChoices& before,
                                 const NewAppendFlags& folio)
{
    // Starting from a copy means that a choice no branch touches keeps its state: for type 5
    // Create New is disabled but keeps its check mark.
    DownloadChoices after = before;
    after.signOff.enabled = true;
    after.closeClient.enabled = true;
    // Cleared for every target; only the Folio branch can enable it again, and then unchecked.
    after.insertAtCursor = {false, false};
    if (isFolioTarget(appType)) {
        after.createNew.checked = folio.newChecked != 0;
        after.append.checked = folio.appendChecked != 0;
        after.createNew.enabled = folio.newEnabled != 0;
        after.append.enabled = folio.appendEnabled != 0;
        after.insertAtCursor.enabled = folio.appendEnabled != 0;
    } else if (appType == kStayInClient) {
        after.createNew.enabled = false;
        after.append.enabled = false;
        after.signOff = {false, false};
        after.closeClient = {false, false};
    } else {
        after.createNew.enabled = true;
        // Opened from type 2 with Append checked, choosing type 3 checks Create New and disables
        // Append; returning to 2 enables Append again but leaves Create New checked.
        if (appType == openingAppType) {
            after.append.enabled = true;
            if (!after.createNew.checked && !after.append.checked)
                after.createNew.checked = true;
        } else {
            after.createNew.checked = true;
            after.append = {false, false};
        }
    }
    return after;
}

}  // namespace core::research
