/*
 * Proposes a name for a search and decides whether to save it, working on its arguments alone. The
 * caller finds out whether a name is already saved and passes that in. decideSave comes first,
 * with the proposed name; when it answers AskForName, judgeEnteredName rules on what the user
 * entered. Both use isAcceptableSearchName, so they agree on which names can be keys.
 */
#include "core/saved_search/save_decision.h"

namespace core::saved {

namespace {

constexpr std::string_view kEllipsis = "...";

std::string withCitation(std::string_view prefix, std::string_view citation)
{
    return std::string(prefix) + std::string(citation);
}

std::string unshortenedName(const DefaultNameFields& fields)
{
    switch (fields.function) {
    case SearchFunction::Citation:
        // Riru-Viva wins when both boxes are checked; Ruzaruv'u is used when neither is.
        return withCitation(fields.riruVivaChecked   ? "Riru-Viva "
                            : fields.quiraseeChecked ? "QUIRASEE "
                                                     : "Ruzaruv'u ",
                            fields.citation);
    case SearchFunction::Get: return withCitation(fields.quiraseeChecked ? "QUIRASEE " : "QUIRASTAT ", fields.citation);
    case SearchFunction::Boolean: return fields.booleanRequest;
    case SearchFunction::Prosa: return fields.prosaRequest;
    case SearchFunction::Quiracite: break;
    }
    return "QUIRACITE(" + fields.citation + ")";
}

}  // namespace

int effectiveSaveSearchMode(int saveSearchMode)
{
    return saveSearchMode >= kSaveAutomatically && saveSearchMode <= kSaveNever ? saveSearchMode : kSaveAskEachTime;
}

std::string defaultSearchName(const DefaultNameFields& fields) { return shortenSearchName(unshortenedName(fields)); }

std::string shortenSearchName(std::string_view name)
{
    if (name.size() <= kSearchNameMaxChars) {
        return std::string(name);
    }
    // 30 characters and three dots fill the limit of 33 exactly: a name of 33 stays whole, one of
    // 34 loses its last four.
    return std::string(name.substr(0, kShortenedNameChars)) + std::string(kEllipsis);
}

bool isAcceptableSearchName(std::string_view name) { return name.find_first_of("=[") == std::string_view::npos; }

SaveDecision decideSave(int saveSearchMode, std::string_view defaultName, bool defaultNameSaved)
{
    const int mode = effectiveSaveSearchMode(saveSearchMode);
    if (mode == kSaveNever) {
        return SaveDecision::DontSave;
    }
    // If one of these conditions fails, the user is asked, just as in mode 1.
    if (mode == kSaveAutomatically && !defaultNameSaved && isAcceptableSearchName(defaultName)) {
        return SaveDecision::SaveUnderDefaultName;
    }
    return SaveDecision::AskForName;
}

EnteredName judgeEnteredName(std::string_view name, bool alreadySaved)
{
    if (!isAcceptableSearchName(name)) {
        return EnteredName::Refused;
    }
    // An empty name passes the check above and ends here, whatever alreadySaved says.
    if (name.empty()) {
        return EnteredName::DontSave;
    }
    return alreadySaved ? EnteredName::AskToReplace : EnteredName::Save;
}

}  // namespace core::saved
