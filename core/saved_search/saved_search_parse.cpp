/*
 * Turns a plain value into an object of the class its letter names. An empty object is made first,
 * then its parse() reads the fields through the virtual functions of its class. If a step fails
 * the object is dropped, so callers never get a half-filled one.
 */
#include "core/saved_search/saved_search_parse.h"

#include "core/saved_search/boolean_obj.h"
#include "core/saved_search/citation_obj.h"
#include "core/saved_search/prosa_obj.h"
#include "core/saved_search/quiracite_obj.h"

namespace core::saved {

namespace {

std::unique_ptr<CSrchObj> emptyObjectOf(SavedKind kind)
{
    switch (kind) {
    case SavedKind::Citation: return std::make_unique<CCitationObj>();
    case SavedKind::Boolean: return std::make_unique<CBooleanObj>();
    case SavedKind::Quiracite: return std::make_unique<CQuiraciteObj>();
    case SavedKind::Prosa: break;
    }
    return std::make_unique<CProsaObj>();
}

}  // namespace

std::optional<ParsedSavedSearch> parseSavedSearch(std::string name, std::string_view value, SavedTextOrigin origin)
{
    // Must come first, since value[0] and value[1] are read unchecked.
    if (value.size() < 2 || value[1] != '|') {
        return std::nullopt;
    }
    const std::optional<KindLetter> letter = readKindLetter(value[0]);
    if (!letter) {
        return std::nullopt;
    }
    std::unique_ptr<CSrchObj> search = emptyObjectOf(letter->kind);
    // The name is the entry's key, not part of the value, so parse() does not set it.
    search->setName(std::move(name));
    if (!search->parse(value.substr(2))) {
        return std::nullopt;
    }
    // "H|..." from the saved list gives a citation with both marks false.
    const SavedSearchMarks marks = origin == SavedTextOrigin::CallerText ? letter->marks : SavedSearchMarks{};
    return ParsedSavedSearch{std::move(search), marks};
}

}  // namespace core::saved
