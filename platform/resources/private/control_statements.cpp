/*
 * Looks up dialog-script words in two fixed tables: one maps a control statement's keyword to its
 * class, default style and argument form, the other recognises predefined class names. Both are
 * scanned in order and compared through equalsIgnoringCase, so the script may write either in any
 * case. The tables are constexpr, so what a lookup returns stays valid for the whole run.
 */
#include "platform/resources/private/control_statements.h"

#include <algorithm>
#include <array>

#include "platform/resources/resource_id.h"

namespace {

// Keywords must stay distinct, because the search stops at the first match.
constexpr auto kStatements = std::to_array<ControlStatement>({
    {"LTEXT", "STATIC", SS_LEFT | WS_GROUP, ControlForm::Text},
    {"RTEXT", "STATIC", SS_RIGHT | WS_GROUP, ControlForm::Text},
    {"CTEXT", "STATIC", SS_CENTER | WS_GROUP, ControlForm::Text},
    {"PUSHBUTTON", "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, ControlForm::Text},
    {"DEFPUSHBUTTON", "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, ControlForm::Text},
    {"CHECKBOX", "BUTTON", BS_CHECKBOX | WS_TABSTOP, ControlForm::Text},
    {"AUTOCHECKBOX", "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, ControlForm::Text},
    {"RADIOBUTTON", "BUTTON", BS_RADIOBUTTON | WS_TABSTOP, ControlForm::Text},
    {"AUTORADIOBUTTON", "BUTTON", BS_AUTORADIOBUTTON | WS_TABSTOP, ControlForm::Text},
    {"GROUPBOX", "BUTTON", BS_GROUPBOX, ControlForm::Text},
    {"EDITTEXT", "EDIT", ES_LEFT | WS_BORDER | WS_TABSTOP, ControlForm::NoText},
    {"LISTBOX", "LISTBOX", LBS_NOTIFY | WS_BORDER, ControlForm::NoText},
    {"COMBOBOX", "COMBOBOX", CBS_SIMPLE | WS_TABSTOP, ControlForm::NoText},
    {"SCROLLBAR", "SCROLLBAR", SBS_HORZ, ControlForm::NoText},
    {"ICON", "STATIC", SS_ICON, ControlForm::Icon},
    {"CONTROL", "", 0, ControlForm::Generic},
});

constexpr std::array<std::string_view, 6> kPredefinedClasses = {"BUTTON",  "EDIT",      "STATIC",
                                                                "LISTBOX", "SCROLLBAR", "COMBOBOX"};

}  // namespace

const ControlStatement* findControlStatement(std::string_view keyword)
{
    auto it = std::find_if(kStatements.begin(), kStatements.end(),
                           [&](const ControlStatement& s) { return equalsIgnoringCase(s.keyword, keyword); });
    // The pointer leads into kStatements, so a caller must not free it; null means the word starts
    // no control statement.
    return it == kStatements.end() ? nullptr : &*it;
}

std::string_view predefinedControlClass(std::string_view name)
{
    // Returns the table's spelling, not the caller's: "button" gives "BUTTON", and the result does
    // not depend on the lifetime of name.
    for (std::string_view known : kPredefinedClasses)
        if (equalsIgnoringCase(known, name))
            return known;
    return {};
}
