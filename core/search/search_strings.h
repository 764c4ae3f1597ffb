// String resources of search composition, by id, and the one way the
// composition reads them.
//
// Every template and message is a string resource of the core library
// (core/resources/quira-vk.rc), so the composition never holds a text
// of its own: it asks a StringResources for the id. The dialog passes one
// that reads the module's string table (LoadString); tests pass one over the
// parsed script.
#pragma once

#include "core/dialogs/checks/check_strings.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"

#define IDS_SEARCH_FIRST_VIEW_ITEM 313        // "CITE" .. 319 "Options Screen"
#define IDS_SEARCH_FIRST_VIEW_COMMAND 326     // ".ci" .. 332 " "
#define IDS_SEARCH_QUIRACITE_TITLE 323        // "(QUIRACITE Search)"
#define IDS_SEARCH_QUIRACITE_TYPE_NAME 325    // "QUIRACITE"
#define IDS_SEARCH_BOOLEAN_TYPE_NAME 373      // "Boolean"
#define IDS_SEARCH_BOOLEAN_TITLE 374          // "(Boolean Search)"
#define IDS_SEARCH_PROSA_TYPE_NAME 377        // "PROSA"
#define IDS_SEARCH_PROSA_TITLE 378            // "(PROSA Search)"
#define IDS_SEARCH_UPDATE_TYPE_NAME 386       // "Update"
#define IDS_SEARCH_UPDATE_TITLE 387           // "(Update)"
#define IDS_SEARCH_QUIRACITE_REQUEST 343      // ".bo;QUIRACITE(%Fs)"
#define IDS_SEARCH_AND_TERMS 371              // " AND %Fs"
#define IDS_SEARCH_BOOLEAN_REQUEST 375        // ".bo;%Fs"
#define IDS_SEARCH_PROSA_REQUEST 376          // ".fr;%Fs"
#define IDS_SEARCH_UPDATE_REQUEST 388         // ".bo;=CU:%Fs:%Fs"
#define IDS_SEARCH_SOURCE_TEMPLATE 384        // "%Fs;%Fs"
#define IDS_SEARCH_PROSA_MANDATORY_TERMS 379  // ";=2;%Fs"
#define IDS_SEARCH_PROSA_DATE_AFTER 380       // ";=3;=1;Aft %Fs"
#define IDS_SEARCH_PROSA_DATE_BEFORE 381      // ";=3;=1;Bef %Fs"
#define IDS_SEARCH_PROSA_DATE_BETWEEN 382     // ";=3;=1;Aft %Fs AND Bef %Fs"
#define IDS_SEARCH_PROSA_MAX_DOCUMENTS 383    // ";=5;%Fs;"
#define IDS_SEARCH_PROSA_DATE_IS 385          // ";=3;=1;Is %Fs;"
#define IDS_SEARCH_BOOLEAN_DATE_BEFORE 390    // " AND DATE < %Fs"
#define IDS_SEARCH_BOOLEAN_DATE_AFTER 391     // " AND DATE > %Fs"
#define IDS_SEARCH_BOOLEAN_DATE_IS 392        // " AND DATE = %Fs"
#define IDS_SEARCH_NEW_SEARCH_COMMAND 370     // "[EXECUTE(.ns;%Fs;%Fs)]"
#define IDS_SEARCH_UPDATE_COMMAND 393         // "[EXECUTE(=CL;%Fs;%Fs)]"
#define IDS_SEARCH_LAST_CONNECTOR 611
#define IDS_SEARCH_DATE_FORMATS 372           // the accepted date forms
#define IDS_SEARCH_VALID_NUMBER 1009          // "Please enter a valid number."
#define IDS_SEARCH_VALID_SEARCH_REQUEST 1205  // "A valid search request must be entered."
#define IDS_SEARCH_PROVIDE_LIBRARY 1206       // "You must provide a Library value."
#define IDS_SEARCH_PROVIDE_FILE 1207          // "You must provide a File value."

#ifndef RC_INVOKED

#include <cstdint>
#include <string>

namespace core::search {

// Reads string resources of the core library.
class StringResources {
public:
    virtual ~StringResources() = default;
    // The text of string resource `id`; "" when the module has no such string.
    virtual std::string load(uint16_t id) const = 0;
};

namespace string_id {

// Placeholders the citation fields show when nothing usable was chosen.
constexpr uint16_t kNoneSelected = IDS_NONE_SELECTED;          // "(none selected)"
constexpr uint16_t kInvalidSelection = IDS_INVALID_SELECTION;  // "(invalid selection)"

constexpr uint16_t kFirstViewItem = IDS_SEARCH_FIRST_VIEW_ITEM;        // "CITE" .. 319 "Options Screen"
constexpr uint16_t kFirstViewCommand = IDS_SEARCH_FIRST_VIEW_COMMAND;  // ".ci" .. 332 " "

constexpr uint16_t kQuiraciteTitle = IDS_SEARCH_QUIRACITE_TITLE;         // "(QUIRACITE Search)"
constexpr uint16_t kQuiraciteTypeName = IDS_SEARCH_QUIRACITE_TYPE_NAME;  // "QUIRACITE"
constexpr uint16_t kBooleanTypeName = IDS_SEARCH_BOOLEAN_TYPE_NAME;      // "Boolean"
constexpr uint16_t kBooleanTitle = IDS_SEARCH_BOOLEAN_TITLE;             // "(Boolean Search)"
constexpr uint16_t kProsaTypeName = IDS_SEARCH_PROSA_TYPE_NAME;          // "PROSA"
constexpr uint16_t kProsaTitle = IDS_SEARCH_PROSA_TITLE;                 // "(PROSA Search)"
constexpr uint16_t kUpdateTypeName = IDS_SEARCH_UPDATE_TYPE_NAME;        // "Update"
constexpr uint16_t kUpdateTitle = IDS_SEARCH_UPDATE_TITLE;               // "(Update)"

constexpr uint16_t kQuiraciteRequest = IDS_SEARCH_QUIRACITE_REQUEST;  // ".bo;QUIRACITE(%Fs)"
constexpr uint16_t kAndTerms = IDS_SEARCH_AND_TERMS;                  // " AND %Fs"
constexpr uint16_t kBooleanRequest = IDS_SEARCH_BOOLEAN_REQUEST;      // ".bo;%Fs"
constexpr uint16_t kProsaRequest = IDS_SEARCH_PROSA_REQUEST;          // ".fr;%Fs"
constexpr uint16_t kUpdateRequest = IDS_SEARCH_UPDATE_REQUEST;        // ".bo;=CU:%Fs:%Fs"
constexpr uint16_t kSourceTemplate = IDS_SEARCH_SOURCE_TEMPLATE;      // "%Fs;%Fs"

constexpr uint16_t kProsaMandatoryTerms = IDS_SEARCH_PROSA_MANDATORY_TERMS;  // ";=2;%Fs"
constexpr uint16_t kProsaDateAfter = IDS_SEARCH_PROSA_DATE_AFTER;            // ";=3;=1;Aft %Fs"
constexpr uint16_t kProsaDateBefore = IDS_SEARCH_PROSA_DATE_BEFORE;          // ";=3;=1;Bef %Fs"
constexpr uint16_t kProsaDateBetween = IDS_SEARCH_PROSA_DATE_BETWEEN;        // ";=3;=1;Aft %Fs AND Bef %Fs"
constexpr uint16_t kProsaMaxDocuments = IDS_SEARCH_PROSA_MAX_DOCUMENTS;      // ";=5;%Fs;"
constexpr uint16_t kProsaDateIs = IDS_SEARCH_PROSA_DATE_IS;                  // ";=3;=1;Is %Fs;"

constexpr uint16_t kBooleanDateBefore = IDS_SEARCH_BOOLEAN_DATE_BEFORE;  // " AND DATE < %Fs"
constexpr uint16_t kBooleanDateAfter = IDS_SEARCH_BOOLEAN_DATE_AFTER;    // " AND DATE > %Fs"
constexpr uint16_t kBooleanDateIs = IDS_SEARCH_BOOLEAN_DATE_IS;          // " AND DATE = %Fs"

constexpr uint16_t kNewSearchCommand = IDS_SEARCH_NEW_SEARCH_COMMAND;  // "[EXECUTE(.ns;%Fs;%Fs)]"
constexpr uint16_t kUpdateCommand = IDS_SEARCH_UPDATE_COMMAND;         // "[EXECUTE(=CL;%Fs;%Fs)]"

constexpr uint16_t kFirstConnector = IDS_FIRST_CONNECTOR;  // "AND " .. 611 "NOT /"
constexpr uint16_t kLastConnector = IDS_SEARCH_LAST_CONNECTOR;

constexpr uint16_t kDateFormats = IDS_SEARCH_DATE_FORMATS;                 // the accepted date forms
constexpr uint16_t kValidCitation = IDS_INVALID_CITATION;                  // "A valid citation must be entered."
constexpr uint16_t kValidNumber = IDS_SEARCH_VALID_NUMBER;                 // "Please enter a valid number."
constexpr uint16_t kValidSearchRequest = IDS_SEARCH_VALID_SEARCH_REQUEST;  // "A valid search request must be entered."
constexpr uint16_t kProvideLibrary = IDS_SEARCH_PROVIDE_LIBRARY;           // "You must provide a Library value."
constexpr uint16_t kProvideFile = IDS_SEARCH_PROVIDE_FILE;                 // "You must provide a File value."

}  // namespace string_id

}  // namespace core::search

#endif
