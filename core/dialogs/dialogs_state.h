// What the library's dialogs keep between their openings: the F1 filter of
// the research dialog's task, the one Options dialog and query translation
// at a time, and the dialog bitmaps loaded at the library's start.
#pragma once

#include "core/resources/bitmaps/dialog_bitmaps.h"
#include "platform/kernel/types.h"

#include <array>

namespace core {

struct DialogsState {
    // The F1 message filter of the task running the research dialog, 0 when
    // none is installed.
    HHOOK helpHook = 0;
    // An Options dialog is open (there is only ever one).
    bool optionsOpen = false;
    // A recorded query is being translated (one translation at a time, for
    // every research dialog).
    bool translationBusy = false;
    // The dialogs' bitmaps 200-211, loaded at the library's start.
    std::array<HBITMAP, kDialogBitmapCount> bitmaps{};
};

}  // namespace core
