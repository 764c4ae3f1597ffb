/*
 * Works out the application type from the caller's title and derives what the dialog offers for
 * it: a list label, the ids of two button texts and the download choices. The functions keep no
 * state and touch no window; ResearchDialog passes in what it read from its controls and applies
 * the answer. The type found at opening is also kept as the reference that choicesForTarget
 * compares later choices with.
 */
#include "core/dialogs/research/target_rules.h"

#include <cstring>

namespace core::research {

using config::AppType;

namespace {

bool has(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }

}  // namespace

AppType appTypeFromCallerTitle(const char* callerTitle, bool tableHasWordPerfect60)
{
    const char* title = callerTitle ? callerTitle : "";
    if (has(title, "Microsoft Word"))
        return has(title, "2.0") ? AppType::Word2 : AppType::Word6;
    // Tested before "VIEWS", because a title such as "Bound VIEWS" contains both words and would
    // otherwise count as Folio VIEWS.
    if (has(title, "Bound"))
        return AppType::BoundViews;
    if (has(title, "VIEWS"))
        return AppType::FolioViews;
    if (has(title, "WordPerfect")) {
        if (has(title, "5.2"))
            return AppType::WordPerfect52;
        return tableHasWordPerfect60 ? AppType::WordPerfect60 : AppType::WordPerfect61;
    }
    if (has(title, "Lotus Ami Pro"))
        return AppType::AmiPro;
    return AppType::None;
}

const char* fallbackTargetLabel(AppType appType)
{
    switch (appType) {
    case AppType::Word6:
    case AppType::Word2: return "Microsoft Word 6.0";
    case AppType::BoundViews: return "Bound VIEWS 3.1";
    case AppType::FolioViews: return "VIEWS 3.1";
    case AppType::WordPerfect52:
    case AppType::WordPerfect61:
    case AppType::WordPerfect60: return "WordPerfect 6.0";
    case AppType::AmiPro: return "Ami Pro 3.0";
    default: return "None - Stay in QUIRA";
    }
}

ChoiceTexts choiceTextsFor(AppType appType)
{
    if (appType == AppType::FolioViews)
        return {1202, 1203};
    if (appType == AppType::BoundViews)
        return {1208, 1209};
    return {1200, 1201};
}

DownloadChoices choicesForTarget(AppType appType, AppType openingAppType, const DownloadChoices& before,
                                 const NewAppendFlags& folio)
{
    DownloadChoices after = before;
    after.signOff.enabled = true;
    after.closeClient.enabled = true;
    // Cleared for every target, so an earlier check mark never carries over; only the Folio branch
    // enables it again.
    after.insertAtCursor = {false, false};
    if (config::isFolioViews(appType)) {
        after.createNew.checked = folio.newChecked != 0;
        after.append.checked = folio.appendChecked != 0;
        after.createNew.enabled = folio.newEnabled != 0;
        after.append.enabled = folio.appendEnabled != 0;
        after.insertAtCursor.enabled = folio.appendEnabled != 0;
    } else if (appType == AppType::None) {
        after.createNew.enabled = false;
        after.append.enabled = false;
        after.signOff = {false, false};
        after.closeClient = {false, false};
    } else {
        after.createNew.enabled = true;
        // Append is open only for the application the dialog started with. Opened for Word 6,
        // choosing Ami Pro checks Create New and clears Append; going back enables Append but
        // leaves Create New checked.
        if (appType == openingAppType) {
            after.append.enabled = true;
            // Both can arrive unchecked, for instance after a Folio target whose flags were 0, so
            // Create New becomes the default.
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
