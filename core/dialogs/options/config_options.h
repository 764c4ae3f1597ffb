// QUIRACONFIGOPTIONS: the Options dialog as word-processor macros and the
// Folio VIEWS extension open it ("QUIRAConfigOptions").
#pragma once

#include "platform/kernel/types.h"

#include <cstdint>

extern "C" {
// Fourteen 16-bit words the caller passes and the entry ignores: a far
// text, three numbers, three far texts, a number, a far text. 1 after OK,
// 2 after Cancel or when an Options dialog is open already, -1 when the
// dialog cannot be made.
int16_t QUIRACONFIGOPTIONS(const char* text1, int16_t number1, int16_t number2, int16_t number3, const char* text2,
                           const char* text3, const char* text4, int16_t number4, const char* text5);
}
