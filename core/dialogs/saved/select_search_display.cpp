#include "core/dialogs/saved/select_search_display.h"

#include "core/saved_search/boolean_obj.h"
#include "core/saved_search/citation_obj.h"
#include "core/saved_search/prosa_obj.h"
#include "core/saved_search/quiracite_obj.h"
#include "core/dialogs/saved/dialog_controls.h"
#include "core/dialogs/saved/saved_search_ids.h"
#include "platform/user/dialogs/dialog_api.h"

#include <array>

namespace core::saved {

namespace {

struct ServiceBox {
    int id;
    int bit;
};
constexpr std::array<ServiceBox, 4> kServiceBoxes = {{{kRiruVivaBox, kRiruVivaBit},
                                                      {kRuzaruvuBox, kRuzaruvuBit},
                                                      {kQuiraseeBox, kQuiraseeBit},
                                                      {kQuirastatBox, kQuirastatBit}}};

void selectExact(HWND dialog, int id, const std::string& text)
{
    SendDlgItemMessage(dialog, id, CB_SETCURSEL, static_cast<WPARAM>(findExactEntry(dialog, id, text)), 0);
}

void layOutDates(HWND dialog, int choice)
{
    showControl(dialog, kFirstDate, choice != kNoDate);
    showControl(dialog, kAndLabel, choice == kDateBetween);
    showControl(dialog, kSecondDate, choice == kDateBetween);
}

void showServices(HWND dialog, bool shown)
{
    showControl(dialog, kServicesGroup, shown);
    for (const ServiceBox& box : kServiceBoxes)
        showControl(dialog, box.id, shown);
    showControl(dialog, kSourceLabel, !shown);
    showControl(dialog, kSourceChoice, !shown);
}

void showCitation(HINSTANCE module, HWND dialog, const CCitationObj& citation)
{
    showServices(dialog, true);
    setControlText(dialog, kRequestLabel, resourceString(module, kCitationLabel));
    setControlText(dialog, kRequestText, citation.fields().citation);
    for (const ServiceBox& box : kServiceBoxes) {
        enableControl(dialog, box.id, true);
        setChecked(dialog, box.id, (citation.fields().flags & box.bit) != 0);
    }
    applyServiceRules(dialog);
    SendDlgItemMessage(dialog, kDateChoice, CB_SETCURSEL, kNoDate, 0);
    layOutDates(dialog, kNoDate);
    enableControl(dialog, kDateChoice, false);
}

const std::string& requestOf(const CSrchObj& search)
{
    switch (search.kind()) {
    case SavedKind::Boolean: return static_cast<const CBooleanObj&>(search).request();
    case SavedKind::Prosa: return static_cast<const CProsaObj&>(search).request();
    case SavedKind::Quiracite:
    case SavedKind::Citation: break;
    }
    return static_cast<const CQuiraciteObj&>(search).citation();
}

void showSourceSearch(HINSTANCE module, HWND dialog, const CSourceSearchObj& search)
{
    showServices(dialog, false);
    const SourceSearchFields& fields = search.sourceFields();
    selectExact(dialog, kSourceChoice, fields.source);
    setControlText(dialog, kFirstDate, fields.firstDate);
    setControlText(dialog, kSecondDate, fields.secondDate);
    const int choice = shownDateChoice(fields.dateChoice);
    SendDlgItemMessage(dialog, kDateChoice, CB_SETCURSEL, static_cast<WPARAM>(choice), 0);
    layOutDates(dialog, choice);
    enableControl(dialog, kDateChoice, false);
    setControlText(dialog, kRequestLabel, resourceString(module, requestLabelFor(search.kind())));
    setControlText(dialog, kRequestText, requestOf(search));
}

}  // namespace

UINT requestLabelFor(SavedKind kind)
{
    switch (kind) {
    case SavedKind::Citation: return kCitationLabel;
    case SavedKind::Boolean: return kBooleanLabel;
    case SavedKind::Quiracite: return kQuiraciteLabel;
    case SavedKind::Prosa: break;
    }
    return kProsaLabel;
}

int shownDateChoice(int dateChoice) { return dateChoice >= kDateChoiceCount ? kNoDate : dateChoice; }

void showSearch(HINSTANCE module, HWND dialog, const CSrchObj& search)
{
    if (isControlEnabled(dialog, kClientChoice))
        selectExact(dialog, kClientChoice, search.client());
    if (search.kind() == SavedKind::Citation)
        showCitation(module, dialog, static_cast<const CCitationObj&>(search));
    else
        showSourceSearch(module, dialog, static_cast<const CSourceSearchObj&>(search));
}

void applyServiceRules(HWND dialog)
{
    const bool citationService =
        isChecked(dialog, kRiruVivaBox) || isChecked(dialog, kRuzaruvuBox) || isChecked(dialog, kQuiraseeBox);
    if (citationService)
        setChecked(dialog, kQuirastatBox, false);
    enableControl(dialog, kQuirastatBox, !citationService);
    const bool statute = isChecked(dialog, kQuirastatBox);
    for (int id : {kRiruVivaBox, kRuzaruvuBox, kQuiraseeBox}) {
        if (statute)
            setChecked(dialog, id, false);
        enableControl(dialog, id, !statute);
    }
}

int serviceBitsChecked(HWND dialog)
{
    int bits = 0;
    for (const ServiceBox& box : kServiceBoxes)
        if (isChecked(dialog, box.id))
            bits |= box.bit;
    return bits;
}

}  // namespace core::saved
