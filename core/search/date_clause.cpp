/*
 * Turns a date choice and up to two date texts into the date restriction of a request. Both
 * builders take their wording from string resources and insert the dates through fill. The Boolean
 * style joins up to two pieces, while the PROSA style picks a single template and has one of its
 * own for a full range. An empty result means no restriction.
 */
#include "core/search/date_clause.h"

#include "core/search/private/bounded_text.h"
#include "core/search/search_request_block.h"
#include "platform/kernel/ansi/blanks.h"

namespace core::search {

namespace {

constexpr std::size_t kBooleanDateChars = 256;
constexpr std::size_t kProsaDateChars = 127;

std::string fill(const StringResources& strings, uint16_t id, std::initializer_list<std::string_view> texts)
{
    return detail::fillTemplate(strings.load(id), texts, kRequestBytes);
}

}  // namespace

std::string booleanDateClause(DateChoice choice, std::string_view firstDate, std::string_view secondDate,
                              const StringResources& strings)
{
    if (choice == DateChoice::NoSelection || choice == DateChoice::NotApplicable) {
        return {};
    }
    // The cut comes before the stripping, so leading blanks count towards the 256 characters.
    const std::string_view d1 = platform::ansi::trimmed(detail::readField(firstDate, kBooleanDateChars));
    const std::string_view d2 = platform::ansi::trimmed(detail::readField(secondDate, kBooleanDateChars));
    std::string clause;
    if (!d1.empty()) {
        // Between falls through to the After wording here. With "1/1/90" and "12/31/94" it yields
        // the After piece for the first date, and the step below adds the Before piece for the
        // second.
        const uint16_t id = choice == DateChoice::Before ? string_id::kBooleanDateBefore
                            : choice == DateChoice::Is   ? string_id::kBooleanDateIs
                                                         : string_id::kBooleanDateAfter;
        clause += fill(strings, id, {d1});
    }
    if (choice == DateChoice::Between && !d2.empty()) {
        clause += fill(strings, string_id::kBooleanDateBefore, {d2});
    }
    return clause;
}

std::string prosaDateClause(DateChoice choice, std::string_view firstDate, std::string_view secondDate,
                            const StringResources& strings)
{
    const std::string_view d1 = detail::readField(firstDate, kProsaDateChars);
    const std::string_view d2 = detail::readField(secondDate, kProsaDateChars);
    switch (choice) {
    case DateChoice::After: return d1.empty() ? std::string() : fill(strings, string_id::kProsaDateAfter, {d1});
    case DateChoice::Before: return d1.empty() ? std::string() : fill(strings, string_id::kProsaDateBefore, {d1});
    case DateChoice::Is: return d1.empty() ? std::string() : fill(strings, string_id::kProsaDateIs, {d1});
    case DateChoice::Between:
        // A range with one date missing becomes an open one: After with the first date alone,
        // Before with the second alone.
        if (!d1.empty() && !d2.empty()) {
            return fill(strings, string_id::kProsaDateBetween, {d1, d2});
        }
        if (!d1.empty()) {
            return fill(strings, string_id::kProsaDateAfter, {d1});
        }
        if (!d2.empty()) {
            return fill(strings, string_id::kProsaDateBefore, {d2});
        }
        return {};
    // Both are listed instead of using a default, so a compiler can warn when a new choice is not
    // handled.
    case DateChoice::NoSelection:
    case DateChoice::NotApplicable: break;
    }
    return {};
}

}  // namespace core::search
