/*
 * Maps a date choice to the date fields it needs; no selection and "N/A" share the final return,
 * which shows neither.
 */
#include "core/search/search_fields.h"

namespace core::search {

DateFieldsShown dateFieldsShown(DateChoice choice)
{
    switch (choice) {
    case DateChoice::After:
    case DateChoice::Before:
    case DateChoice::Is: return {true, false};
    case DateChoice::Between: return {true, true};
    case DateChoice::NoSelection:
    case DateChoice::NotApplicable: break;
    }
    return {false, false};
}

}  // namespace core::search
