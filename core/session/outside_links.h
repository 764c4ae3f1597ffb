// The library's links to outside programs other than the research client:
// SHWIN20.DLL, which the WordPerfect variants store their texts through,
// and the floating toolbar's window.
#pragma once

#include "core/delivery/wordperfect/macro_variables.h"
#include "platform/kernel/types.h"

namespace core {

struct OutsideLinks {
    // From WPQUIRALOADDLL to WPQUIRAFREEDLL.
    wordperfect::Shwin20Link wordPerfect;
    // The floating toolbar's window once it has registered, else 0.
    HWND toolbarWindow = 0;
};

}  // namespace core
