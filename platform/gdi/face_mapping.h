// The one place where Windows face names meet the faces this machine has.
//
// Windows programs ask for "MS Sans Serif", "MS Dialog", "Helv", "Courier"
// and the like, or for no face at all and only a pitch and family. We have
// Debian's DejaVu faces (package fonts-dejavu-core) and nothing else: every
// request lands on DejaVu Sans, DejaVu Sans Mono or DejaVu Serif, in the
// bold cut from FW_SEMIBOLD on. A face name we do not know is treated as
// no face name: the pitch and family decide, as the Windows font mapper
// falls back when a face is not installed.
#pragma once

#include "platform/gdi/gdi_types.h"

#include <string>

namespace platform::gdi {

enum class StandInFamily { Sans, Mono, Serif };

struct FaceChoice {
    StandInFamily family = StandInFamily::Sans;
    bool bold = false;
    std::string file;        // file name in the font directory, e.g. "DejaVuSans-Bold.ttf"
    std::string faceName;    // what GetTextFace answers, e.g. "DejaVu Sans"
    BYTE windowsFamily = 0;  // FF_SWISS, FF_MODERN or FF_ROMAN, for tmPitchAndFamily
    bool fixedPitch = false;
};

// Where Debian puts the DejaVu faces.
constexpr const char* kDejaVuDirectory = "/usr/share/fonts/truetype/dejavu";

FaceChoice chooseFace(const LOGFONT& request);
FaceChoice faceOf(StandInFamily family, bool bold);

}  // namespace platform::gdi
