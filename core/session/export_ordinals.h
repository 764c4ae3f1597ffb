// The ordinals of every export of QUIRA-VK, in one table, including those of
// exports that are not written yet, so no number is ever given twice or
// changed once given.
//
// Two kinds of numbers:
// - numbers callers import by (the launcher imports QUIRADIALOG, the download
//   delivery and QUIRAENDSESSION by number; the macro libraries declare
//   theirs by number): these are fixed from outside and must stay;
// - our own numbers, from 160 up, for the exports nobody imports by number.
//   They were handed out once, in this table, and never change either.
//
// An export joins the library's export table (export_table.cpp) under the
// number it has here; a new export gets the next free number of our own at
// the end of this table.
#pragma once

#include <cstdint>
#include <string_view>

namespace core {

enum class OrdinalOrigin { ImportedByNumber, OurOwn };

struct PlannedExport {
    std::string_view name;
    uint16_t ordinal;
    OrdinalOrigin origin;
};

inline constexpr uint16_t kFirstOwnOrdinal = 160;

inline constexpr PlannedExport kExportPlan[] = {
    // Macro functions.
    {"DWINDIR", 101, OrdinalOrigin::ImportedByNumber},
    {"DDLLVERSION", 102, OrdinalOrigin::ImportedByNumber},
    {"DGETAPPWINDOW", 103, OrdinalOrigin::ImportedByNumber},
    {"CHECKWINDOWNAME", 104, OrdinalOrigin::ImportedByNumber},
    {"DGETINITEXT", 105, OrdinalOrigin::ImportedByNumber},
    {"DSETINITEXT", 106, OrdinalOrigin::ImportedByNumber},
    {"DGETAPPFILE", 107, OrdinalOrigin::ImportedByNumber},
    {"DCHARTYPE", 108, OrdinalOrigin::ImportedByNumber},
    {"DLOBSTER", 109, OrdinalOrigin::ImportedByNumber},
    {"DGETFILES", 123, OrdinalOrigin::ImportedByNumber},
    {"DGETFILENAMES", 124, OrdinalOrigin::ImportedByNumber},
    {"DCOMMDLGBROWSE", 128, OrdinalOrigin::ImportedByNumber},
    {"DCHAR", 137, OrdinalOrigin::ImportedByNumber},
    {"DLASTCHAR", 138, OrdinalOrigin::ImportedByNumber},
    {"DINSTR", 139, OrdinalOrigin::ImportedByNumber},
    // The keystroke sender.
    {"SENDKEYS", 112, OrdinalOrigin::ImportedByNumber},
    {"POSTVIRTUALKEYEVENT", 113, OrdinalOrigin::ImportedByNumber},
    // The WordPerfect bridge.
    {"WPQUIRADIALOG", 145, OrdinalOrigin::ImportedByNumber},
    {"WPDLOBSTER", 146, OrdinalOrigin::ImportedByNumber},
    {"WPDLASTCHAR", 147, OrdinalOrigin::ImportedByNumber},
    {"WPDGETINITEXT", 148, OrdinalOrigin::ImportedByNumber},
    {"WPDGETFILES", 149, OrdinalOrigin::ImportedByNumber},
    {"WPGETMENUSTRING", 150, OrdinalOrigin::ImportedByNumber},
    {"WPQUIRALOADDLL", 151, OrdinalOrigin::ImportedByNumber},
    {"WPQUIRAFREEDLL", 152, OrdinalOrigin::ImportedByNumber},
    // Session entry points the launcher imports by number.
    {"QUIRADIALOG", 114, OrdinalOrigin::ImportedByNumber},
    {"QUIRADOWNLOADTOAPP", 157, OrdinalOrigin::ImportedByNumber},
    {"QUIRAENDSESSION", 159, OrdinalOrigin::ImportedByNumber},

    // Session entry points.
    {"QUIRADATA", 160, OrdinalOrigin::OurOwn},
    {"QUIRAINFO", 161, OrdinalOrigin::OurOwn},
    {"QUIRAGETAPPTYPE", 162, OrdinalOrigin::OurOwn},
    {"QUIRASETOWNERWINDOW", 163, OrdinalOrigin::OurOwn},
    {"QUIRASTATUSDLGBOX", 164, OrdinalOrigin::OurOwn},
    // The research client link.
    {"QUIRAAPPACTIVATE", 165, OrdinalOrigin::OurOwn},
    {"QUIRALOADQUIRA", 166, OrdinalOrigin::OurOwn},
    {"QUIRADDECALLBACK", 167, OrdinalOrigin::OurOwn},
    // Procedures the platform calls back.
    {"QUIRALOGIDDLGBOX", 168, OrdinalOrigin::OurOwn},
    {"QUIRAPAGESDLGBOX", 169, OrdinalOrigin::OurOwn},
    {"QUIRAKEYHOOKPROC", 170, OrdinalOrigin::OurOwn},
    {"QUIRAMOUSEHOOKPROC", 171, OrdinalOrigin::OurOwn},
    {"QUIRASTATKEYHOOKPROC", 172, OrdinalOrigin::OurOwn},
    {"QUIRACLOCKTIMERFUNC", 173, OrdinalOrigin::OurOwn},
    {"GETMSGWNDPROC", 174, OrdinalOrigin::OurOwn},
    {"QUIRAMSGEDITPROC", 175, OrdinalOrigin::OurOwn},
    {"QUIRAMVPDLGBOX", 176, OrdinalOrigin::OurOwn},
    {"QUIRARUZARUVUDLGBOX", 177, OrdinalOrigin::OurOwn},
    {"HELPHOOKDLG", 178, OrdinalOrigin::OurOwn},
    // Dialogs.
    {"QUIRACONFIGOPTIONS", 179, OrdinalOrigin::OurOwn},
    {"DQUIRAABOUT", 180, OrdinalOrigin::OurOwn},
    // Delivery.
    {"QUIRAREGISTERTOOLBAR", 181, OrdinalOrigin::OurOwn},
    {"QUIRASHOWTOOLBAR", 182, OrdinalOrigin::OurOwn},
    {"QUIRAAPPDDECALLBACK", 183, OrdinalOrigin::OurOwn},
    // The check of every citation of a document.
    {"QUIRACHECKCITATIONS", 184, OrdinalOrigin::OurOwn},
};

// The planned number of an export; a name that is not planned does not
// compile where a constant is needed.
consteval uint16_t plannedOrdinal(std::string_view name)
{
    for (const auto& e : kExportPlan)
        if (e.name == name)
            return e.ordinal;
    throw "an export without a planned ordinal: add it to kExportPlan";
}

}  // namespace core
