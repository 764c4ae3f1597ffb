/*
 * Turns a font request into one of three DejaVu families and a regular or bold file. A known face
 * name decides the family; failing that, the pitch and family bits do. The chosen family then
 * fills in the file name, the reported face name and the Windows family bits, which the font
 * engine uses to load the file and report metrics.
 */
#include "platform/gdi/face_mapping.h"

#include "platform/gdi/gdi_constants.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <optional>
#include <string_view>

namespace platform::gdi {

namespace {

struct KnownFace {
    std::string_view windowsName;
    StandInFamily family;
};

// Names compare without regard to case. "MS Dialog" and "MS Dialog Light"
// live in DIALOG.FON, which no machine here has; should a program ask for
// them by name anyway, they are the sans faces they resemble.
constexpr std::array kKnownFaces{
    KnownFace{"MS Sans Serif", StandInFamily::Sans},    KnownFace{"MS Dialog", StandInFamily::Sans},
    KnownFace{"MS Dialog Light", StandInFamily::Sans},  KnownFace{"Helv", StandInFamily::Sans},
    KnownFace{"Helvetica", StandInFamily::Sans},        KnownFace{"Arial", StandInFamily::Sans},
    KnownFace{"System", StandInFamily::Sans},           KnownFace{"Small Fonts", StandInFamily::Sans},
    KnownFace{"DejaVu Sans", StandInFamily::Sans},      KnownFace{"Courier", StandInFamily::Mono},
    KnownFace{"Courier New", StandInFamily::Mono},      KnownFace{"Fixedsys", StandInFamily::Mono},
    KnownFace{"Terminal", StandInFamily::Mono},         KnownFace{"DejaVu Sans Mono", StandInFamily::Mono},
    KnownFace{"Times New Roman", StandInFamily::Serif}, KnownFace{"Tms Rmn", StandInFamily::Serif},
    KnownFace{"MS Serif", StandInFamily::Serif},        KnownFace{"Times", StandInFamily::Serif},
    KnownFace{"DejaVu Serif", StandInFamily::Serif},
};

// The casts to unsigned char matter: std::tolower is undefined for negative values, which a plain
// char above 0x7F can be.
bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<StandInFamily> familyByName(const LOGFONT& request)
{
    // A name may fill the whole array without a terminating zero, so the length is bounded by
    // LF_FACESIZE.
    std::string_view name(request.lfFaceName, strnlen(request.lfFaceName, LF_FACESIZE));
    for (auto& known : kKnownFaces)
        if (sameName(name, known.windowsName))
            return known.family;
    return std::nullopt;
}

StandInFamily familyByPitchAndFamily(BYTE pitchAndFamily)
{
    // Fixed pitch is tested before the family, so a fixed-pitch request with FF_ROMAN still lands
    // on Mono and keeps its columns aligned.
    if ((pitchAndFamily & 0x03) == FIXED_PITCH)
        return StandInFamily::Mono;
    switch (pitchAndFamily & 0xF0) {
    case FF_MODERN: return StandInFamily::Mono;
    case FF_ROMAN: return StandInFamily::Serif;
    default: return StandInFamily::Sans;  // FF_SWISS, FF_DONTCARE, and script and decorative faces we lack
    }
}

}  // namespace

// The file name is relative to the font directory and also identifies the face in the font
// engine's caches, so regular and bold need different names.
FaceChoice faceOf(StandInFamily family, bool bold)
{
    FaceChoice c;
    c.family = family;
    c.bold = bold;
    switch (family) {
    case StandInFamily::Sans:
        c.file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
        c.faceName = "DejaVu Sans";
        c.windowsFamily = FF_SWISS;
        break;
    case StandInFamily::Mono:
        c.file = bold ? "DejaVuSansMono-Bold.ttf" : "DejaVuSansMono.ttf";
        c.faceName = "DejaVu Sans Mono";
        c.windowsFamily = FF_MODERN;
        c.fixedPitch = true;
        break;
    case StandInFamily::Serif:
        c.file = bold ? "DejaVuSerif-Bold.ttf" : "DejaVuSerif.ttf";
        c.faceName = "DejaVu Serif";
        c.windowsFamily = FF_ROMAN;
        break;
    }
    return c;
}

FaceChoice chooseFace(const LOGFONT& request)
{
    // The name outranks the bits: "Courier New" asked for with FF_SWISS still gives Mono.
    StandInFamily family = familyByName(request).value_or(familyByPitchAndFamily(request.lfPitchAndFamily));
    // There are only two cuts: a weight of 500 gets the regular file, 600 the bold one.
    return faceOf(family, request.lfWeight >= FW_SEMIBOLD);
}

}  // namespace platform::gdi
