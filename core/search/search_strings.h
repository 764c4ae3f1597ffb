// String resources of search composition, by id, and the one way the
// composition reads them.
//
// Every template and message is a string resource of the core library
// (core/resources/quira-vk.rc), so the composition never holds a text
// of its own: it asks a StringResources for the id. The dialog passes one
// that reads the module's string table (LoadString); tests pass one over the
// parsed script.
#pragma once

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
constexpr uint16_t kNoneSelected = 112;      // "(none selected)"
constexpr uint16_t kInvalidSelection = 113;  // "(invalid selection)"

constexpr uint16_t kFirstViewItem = 313;     // "CITE" .. 319 "Options Screen"
constexpr uint16_t kFirstViewCommand = 326;  // ".ci" .. 332 " "

constexpr uint16_t kQuiraciteTitle = 323;     // "(QUIRACITE Search)"
constexpr uint16_t kQuiraciteTypeName = 325;  // "QUIRACITE"
constexpr uint16_t kBooleanTypeName = 373;    // "Boolean"
constexpr uint16_t kBooleanTitle = 374;       // "(Boolean Search)"
constexpr uint16_t kProsaTypeName = 377;      // "PROSA"
constexpr uint16_t kProsaTitle = 378;         // "(PROSA Search)"
constexpr uint16_t kUpdateTypeName = 386;     // "Update"
constexpr uint16_t kUpdateTitle = 387;        // "(Update)"

constexpr uint16_t kQuiraciteRequest = 343;  // ".bo;QUIRACITE(%Fs)"
constexpr uint16_t kAndTerms = 371;          // " AND %Fs"
constexpr uint16_t kBooleanRequest = 375;    // ".bo;%Fs"
constexpr uint16_t kProsaRequest = 376;      // ".fr;%Fs"
constexpr uint16_t kUpdateRequest = 388;     // ".bo;=CU:%Fs:%Fs"
constexpr uint16_t kSourceTemplate = 384;    // "%Fs;%Fs"

constexpr uint16_t kProsaMandatoryTerms = 379;  // ";=2;%Fs"
constexpr uint16_t kProsaDateAfter = 380;       // ";=3;=1;Aft %Fs"
constexpr uint16_t kProsaDateBefore = 381;      // ";=3;=1;Bef %Fs"
constexpr uint16_t kProsaDateBetween = 382;     // ";=3;=1;Aft %Fs AND Bef %Fs"
constexpr uint16_t kProsaMaxDocuments = 383;    // ";=5;%Fs;"
constexpr uint16_t kProsaDateIs = 385;          // ";=3;=1;Is %Fs;"

constexpr uint16_t kBooleanDateBefore = 390;  // " AND DATE < %Fs"
constexpr uint16_t kBooleanDateAfter = 391;   // " AND DATE > %Fs"
constexpr uint16_t kBooleanDateIs = 392;      // " AND DATE = %Fs"

constexpr uint16_t kNewSearchCommand = 370;  // "[EXECUTE(.ns;%Fs;%Fs)]"
constexpr uint16_t kUpdateCommand = 393;     // "[EXECUTE(=CL;%Fs;%Fs)]"

constexpr uint16_t kFirstConnector = 600;  // "AND " .. 611 "NOT /"
constexpr uint16_t kLastConnector = 611;

constexpr uint16_t kDateFormats = 372;          // the accepted date forms
constexpr uint16_t kValidCitation = 1008;       // "A valid citation must be entered."
constexpr uint16_t kValidNumber = 1009;         // "Please enter a valid number."
constexpr uint16_t kValidSearchRequest = 1205;  // "A valid search request must be entered."
constexpr uint16_t kProvideLibrary = 1206;      // "You must provide a Library value."
constexpr uint16_t kProvideFile = 1207;         // "You must provide a File value."

}  // namespace string_id

}  // namespace core::search
