// SHWIN20.DLL, the word processor's shared library as a stand-in: just the
// macro-variable calls a library uses to hand texts to a running macro.
//
// Texts here are the word processor's two-byte form: each character is a
// 16-bit unit (the ANSI code in the low byte, character set 0 in the high
// byte), ended by a zero unit, so n characters take 2n+2 bytes.
//
//   W6azTowz(ansi, out)                    ANSI text into the two-byte form
//   WmacSymbolGet(0, 3, name)              finds or makes the variable of
//                                          that (two-byte) name, locks it and
//                                          answers its symbol record
//   WmacValueStringInit(text, bytes, v)    sets the value at v, the record's
//                                          value field (record + 6): 1 when
//                                          set, 0 when v is no locked
//                                          record's field or the text is bad
//   WmacSymbolUnlock(0, 3, record)         releases the record
//
// A macro reads its variables itself; for tests and scripts, which play the
// macro, the library also answers WmacVariableText(name): the value of an
// ANSI-named variable as ANSI text, or null when it has none.
#pragma once

#include "platform/kernel/image.h"
#include "platform/kernel/installation.h"

#include <cstddef>
#include <cstdint>

namespace standin::shwin20 {

inline constexpr const char kModuleName[] = "SHWIN20";
inline constexpr const char kLibraryPath[] = "C:\\WINDOWS\\SYSTEM\\SHWIN20.DLL";

// The symbol record: its value field stands at offset 6.
struct SymbolRecord {
    uint16_t locks = 0;
    uint16_t kind = 0;
    uint16_t reserved = 0;
    uint16_t valueField = 0;
};
static_assert(offsetof(SymbolRecord, valueField) == 6);

const platform::Image& shwin20Image();
platform::Manifest shwin20Manifest();

}  // namespace standin::shwin20

extern "C" {
void W6azTowz(const char* ansi, void* out);
void* WmacSymbolGet(int32_t zero, int16_t kind, const void* name);
int16_t WmacValueStringInit(const void* text, int16_t bytes, void* valueField);
int16_t WmacSymbolUnlock(int32_t zero, int16_t kind, void* record);
const char* WmacVariableText(const char* name);
}
