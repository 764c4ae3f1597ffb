/*
 * Turns the research dialog's controls into the data for saving a search, without changing the
 * dialog. defaultNameFieldsFrom gathers what a proposed name is made from;
 * searchFromResearchDialog builds the object of the class that fits the function, taking source,
 * dates and view from sourceFieldsFrom where the function has them. savedDateToday supplies a date
 * in the form the saved search carries.
 */
#include "core/dialogs/saved/research_search_reader.h"

#include "core/saved_search/boolean_obj.h"
#include "core/saved_search/citation_obj.h"
#include "core/saved_search/prosa_obj.h"
#include "core/saved_search/quiracite_obj.h"
#include "core/saved_search/saved_date.h"
#include "core/dialogs/saved/dialog_controls.h"
#include "core/dialogs/research/research_controls.h"
#include "platform/kernel/tasks_api.h"
#include "platform/user/dialogs/dialog_api.h"

#include <ctime>

namespace core::saved {

namespace rc = core::research::id;

namespace {

// The date choice and the view are saved as list positions, -1 when nothing is selected. Both
// dates are read whatever the choice, so text in a hidden date field is saved too.
SourceSearchFields sourceFieldsFrom(HWND dialog)
{
    SourceSearchFields fields;
    fields.source = controlText(dialog, rc::kSource);
    fields.dateChoice = selectedPosition(dialog, rc::kDateList);
    fields.firstDate = controlText(dialog, rc::kFirstDate);
    fields.secondDate = controlText(dialog, rc::kSecondDate);
    fields.view = selectedPosition(dialog, rc::kViewList);
    return fields;
}

int documentsShown(HWND dialog)
{
    BOOL translated = FALSE;
    const auto documents = static_cast<int16_t>(GetDlgItemInt(dialog, rc::kMaxDocuments, &translated, TRUE));
    // An empty field or one that holds no number gives 0. When the search is applied again, 0 lies
    // outside the accepted range and the field is left alone.
    return translated ? documents : 0;
}

}  // namespace

saved::SearchFunction savedFunctionOf(core::SearchFunction function)
{
    // The value is carried over by number, so the two enumerations must keep the same functions at
    // the same values.
    return static_cast<saved::SearchFunction>(static_cast<int>(function));
}

DefaultNameFields defaultNameFieldsFrom(HWND dialog, core::SearchFunction function)
{
    DefaultNameFields fields;
    fields.function = savedFunctionOf(function);
    fields.riruVivaChecked = isChecked(dialog, rc::kRiruViva);
    fields.quiraseeChecked = isChecked(dialog, rc::kQuirasee);
    fields.citation =
        controlText(dialog, function == core::SearchFunction::Quiracite ? rc::kQuiraciteCitation : rc::kCitation);
    fields.booleanRequest = controlText(dialog, rc::kBooleanRequest);
    fields.prosaRequest = controlText(dialog, rc::kProsaRequest);
    return fields;
}

std::unique_ptr<CSrchObj> searchFromResearchDialog(HWND dialog, core::SearchFunction function, uint16_t serviceMask,
                                                   std::string name, std::string date)
{
    // Name and date are moved into the header here, and the header is moved on by the one branch
    // that runs, so none of the three may be read afterwards.
    SavedSearchHeader header{std::move(name), std::move(date), controlText(dialog, rc::kClient)};
    switch (function) {
    case core::SearchFunction::Citation:
    case core::SearchFunction::Get: {
        CCitationObj::Fields fields;
        fields.citation = controlText(dialog, rc::kCitation);
        // Citation and Get share one class. functionOf later tells them apart by the QUIRASTAT bit
        // in these flags.
        fields.flags = citationFlags(serviceMask, isChecked(dialog, rc::kSelectiveDisplay));
        fields.selectiveDisplay = controlText(dialog, rc::kSelectionText);
        // With no target selected the application stays unset, and applying the search then leaves
        // the dialog's target as it is.
        if (selectedPosition(dialog, rc::kTargetApplication) >= 0)
            fields.application = selectedEntry(dialog, rc::kTargetApplication);
        return std::make_unique<CCitationObj>(std::move(header), std::move(fields));
    }
    case core::SearchFunction::Boolean:
        return std::make_unique<CBooleanObj>(std::move(header), sourceFieldsFrom(dialog),
                                             controlText(dialog, rc::kBooleanRequest));
    case core::SearchFunction::Prosa:
        return std::make_unique<CProsaObj>(std::move(header), sourceFieldsFrom(dialog),
                                           controlText(dialog, rc::kProsaRequest),
                                           controlText(dialog, rc::kMandatoryTerms), documentsShown(dialog));
    case core::SearchFunction::Quiracite: break;
    }
    return std::make_unique<CQuiraciteObj>(std::move(header), sourceFieldsFrom(dialog),
                                           controlText(dialog, rc::kQuiraciteCitation),
                                           controlText(dialog, rc::kAdditionalTerms));
}

std::string savedDateToday()
{
    // The machine's clock of day is local time.
    const std::time_t now = crt::time(nullptr);
    std::tm day{};
    // The time is local already, so it is split without a zone conversion; localtime_r would shift
    // it a second time and could give the wrong day near midnight.
    gmtime_r(&now, &day);
    // tm_year counts from 1900 and tm_mon from 0, so 95 and 2 stand for March 1995. A date that
    // cannot be written gives an empty string.
    return savedSearchDate(day.tm_year + 1900, day.tm_mon + 1, day.tm_mday).value_or("");
}

}  // namespace core::saved
