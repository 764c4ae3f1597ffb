// The link to the word processor's shared library SHWIN20.DLL, through
// which texts are stored into its macro variables "WPTmpVar1" to
// "WPTmpVar5": its macros cannot see what a library writes into the text
// arguments they passed, so the WordPerfect variants of the exports hand
// those texts back this way.
#pragma once

#include "platform/kernel/types.h"

#include <cstdint>

namespace core::wordperfect {

using ToTwoByteProc = void (*)(const char* ansi, void* out);
using SymbolGetProc = void* (*)(int32_t zero, int16_t kind, const void* name);
using ValueStringInitProc = int16_t (*)(const void* text, int16_t bytes, void* valueField);
using SymbolUnlockProc = int16_t (*)(int32_t zero, int16_t kind, void* record);

struct Shwin20Link {
    HINSTANCE module = 0;
    ToTwoByteProc toTwoByte = nullptr;
    SymbolGetProc symbolGet = nullptr;
    ValueStringInitProc valueStringInit = nullptr;
    SymbolUnlockProc symbolUnlock = nullptr;

    bool loaded() const { return module != 0; }
};

// Loads the library and looks up its four calls: true when all is there.
// A link made already is kept as it is.
bool loadShwin20(Shwin20Link& link);
// Forgets the calls and frees the library, if it was loaded.
void freeShwin20(Shwin20Link& link);

// Stores `text` (null counts as empty) into the macro variable `name`:
// the store's result, or 0 when the link is not loaded or memory for the
// two-byte texts cannot be had (the variable then stays as it was).
int16_t storeMacroVariable(const Shwin20Link& link, const char* name, const char* text);

}  // namespace core::wordperfect
